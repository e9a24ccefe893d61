-- A city street after rain, where the detective stops the gangsters who pour out of their casino.

local ATLAS = "world_mafia_atlas_"
local world = gameLogic.gameWorld

-- Everything down to `createWorld` carries over from the last world, so every world sets all of it.
gameLogic.enemy_path1_z = -53
gameLogic.enemy_path2_z = 53
gameLogic.enemy_path3_z = 159

-- A pivot is how far to the left of and above the feet a picture's centre lies.
gameLogic.player_skin_pivot_x = 0
gameLogic.player_skin_pivot_y = 36
gameLogic.player_flashR_pivot_x = 52
gameLogic.player_flashR_pivot_y = 33
gameLogic.player_flashL_pivot_x = 48
gameLogic.player_flashL_pivot_y = 27
gameLogic.player_bulletR_pivot_x = 52
gameLogic.player_bulletR_pivot_y = 33
gameLogic.player_bulletL_pivot_x = 48
gameLogic.player_bulletL_pivot_y = 27
gameLogic.player_ignoreFireAnimation = false
gameLogic.player_ignoreMoveAnimation = false

gameLogic.enemy_pivot_x = 0
gameLogic.enemy_pivot_y = 36
gameLogic.pig_pivot_x = 0
gameLogic.pig_pivot_y = 36
gameLogic.pig_coin_x = -6
gameLogic.pig_coin_y = -56

world.cameraX = 0
world.cameraY = -45
world.backgroundName = ATLAS .. "background"
world.baseTileName = ATLAS .. "asphalt1"
world.baseTile2Name = ATLAS .. "asphalt2"
world.baseTile2Mode = 0
world.pathTileName = ATLAS .. "lane"
world.baseTileWidth = 126
world.baseTileHeight = 53
world.baseTilePivotX = 0
world.baseTilePivotY = -9
world.moveSpeed = 0

gameLogic:createWorld()

-- Depth layers. The enemies of the three lanes are drawn in layers 2, 4 and 6.
local FAR, STREET, BEFORE_LANE1, BEFORE_LANE2, FRONT = 0, 1, 3, 5, 7

--- Stands a picture's bottom middle on x, y. The scene picks the layer by y, so the pivot makes up the difference.
local function place(layer, name, x, y)
    local layerY = (layer - 3) * world.baseTileHeight
    world:createDecal(ATLAS .. name, x, layerY, 0, layerY - y, 0, 0, layer == FRONT and 1 or 0)
end

local function placeAll(layer, pieces)
    for _, piece in ipairs(pieces) do place(layer, table.unpack(piece)) end
end

placeAll(FAR, {
    {"searchlights", 9, -171}, {"airship", 221, -311},
    {"far_towers", -381, -141}, {"far_towers", -1, -141}, {"far_towers", 379, -141},
    {"near_towers", -391, -121}, {"near_towers", -11, -121}, {"near_towers", 369, -121}, {"railway", 9, -125},
})

placeAll(STREET, {
    {"pavement", -383, -89}, {"pavement", 1, -89}, {"pavement", 385, -89},
    {"alley", -101, -119}, {"alley", 447, -119}, {"hotel", -171, -117}, {"diner", 19, -117},
    {"club", 205, -117}, {"office", 367, -117}, {"pawnshop", 549, -117},
    {"pink_reflection", 211, 37}, {"mint_reflection", 11, 13}, {"pink_reflection", 531, 37},
    {"lamp_reflection", -229, 81}, {"lamp_reflection", 119, 81}, {"lamp_reflection", 431, 81},
    {"lamp", -229, -89}, {"lamp", 119, -89}, {"lamp", 431, -89}, {"hydrant", -121, -99}, {"saloon", 521, -63},
    {"pink_puddle", -171, 131}, {"amber_puddle", 121, 135}, {"pink_puddle", 391, 25}, {"amber_puddle", -31, 209},
    {"amber_puddle", 471, 133}, {"manhole", -121, 19}, {"manhole", 261, 131}, {"playing_cards", -21, 121},
    {"playing_cards", 381, 197},
})

place(BEFORE_LANE1, "casino", -423, -33)
place(BEFORE_LANE2, "tram", -423, 75)
place(FRONT, "van", -423, 185)
