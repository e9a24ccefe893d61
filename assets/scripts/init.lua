-- The worlds, in menu order, each with the colour of the menu behind its card.
-- The first is free; the others are bought with coins.

gameLogic:clearLevelSequence()

gameLogic:addLevel("world_cowboy", 0xE8913F)
gameLogic:addLevel("world_starwars", 0x4A3F9E)
gameLogic:addLevel("world_madmax", 0xC4562F)
gameLogic:addLevel("world_ninja", 0x2F6F86)
gameLogic:addLevel("world_mafia", 0x7A4272)
gameLogic:addLevel("world_hockey", 0x4F9FD8)
gameLogic:addLevel("world_mario", 0x7DB843)
gameLogic:addLevel("world_football", 0x2B9464)
gameLogic:addLevel("world_air", 0x58B9DE)
gameLogic:addLevel("world_serioussam", 0x3F7D4E)
