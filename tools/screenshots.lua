-- screenshots.lua FOLDER: the menu, a busy moment in each world, and the page after a run.
local arena = require "lib.arena"
local bot = require "lib.bot"
local game = require "lib.game"

local function shoot(name)
    screenshot(arg[1] .. "/" .. name .. ".png")
end

game.waitForMenu()
shoot("menu")

for number, theme in ipairs({table.unpack(logic().levelTitleArr)}) do
    arena.load(theme)
    game.beginRun()
    bot.playToKills(40 + 7 * number)
    repeat -- The buttons cover the hero in the outer lanes.
        local kills = logic().killCount
        bot.playUntil(function() return logic().killCount > kills end, -20)
    until bot.lane() == 2
    shoot(("world%02d"):format(number))
    if number == 1 then
        game.failRun()
        step(60)
        shoot("results")
    end
end
