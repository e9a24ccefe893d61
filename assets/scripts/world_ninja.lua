-- A temple yard under the full moon, where the ninja stops the spirits that have broken out of their shrine.

local ATLAS = "world_ninja_atlas_"
local world = gameLogic.gameWorld

-- Everything down to `createWorld` carries over from the last world, so every world sets all of it.
gameLogic.enemy_path1_z = -53
gameLogic.enemy_path2_z = 53
gameLogic.enemy_path3_z = 159

-- A pivot is how far to the left of and above the feet a picture's centre lies.
gameLogic.player_skin_pivot_x = 0
gameLogic.player_skin_pivot_y = 36
gameLogic.player_flashR_pivot_x = 48
gameLogic.player_flashR_pivot_y = 31
gameLogic.player_flashL_pivot_x = 42
gameLogic.player_flashL_pivot_y = 21
gameLogic.player_bulletR_pivot_x = 48
gameLogic.player_bulletR_pivot_y = 31
gameLogic.player_bulletL_pivot_x = 42
gameLogic.player_bulletL_pivot_y = 21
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
world.baseTileName = ATLAS .. "gravel"
world.baseTile2Name = ""
world.baseTile2Mode = 0
world.pathTileName = ATLAS .. "lane"
world.baseTileWidth = 126
world.baseTileHeight = 53
world.baseTilePivotX = 0
world.baseTilePivotY = -9
world.moveSpeed = 0

gameLogic:createWorld()

-- Depth layers. The enemies of the three lanes are drawn in layers 2, 4 and 6.
local FAR, YARD, BEFORE_LANE1, BEFORE_LANE2, FRONT = 0, 1, 3, 5, 7

--- Stands a picture's bottom middle on x, y. The scene picks the layer by y, so the pivot makes up the difference.
local function place(layer, name, x, y)
    local layerY = (layer - 3) * world.baseTileHeight
    world:createDecal(ATLAS .. name, x, layerY, 0, layerY - y, 0, 0, layer == FRONT and 1 or 0)
end

local function placeAll(layer, pieces)
    for _, piece in ipairs(pieces) do place(layer, table.unpack(piece)) end
end

placeAll(FAR, {
    {"stars", -381, -191}, {"stars", -1, -181}, {"stars", 379, -201}, {"moon", -211, -145},
    {"cloud", -291, -223}, {"cloud", 151, -251}, {"cloud", 471, -271}, {"cloud", -221, -341}, {"cloud", 291, -351},
    {"mountain", 11, -153}, {"hills", -381, -141}, {"hills", -1, -141}, {"hills", 379, -141},
    {"pagoda", -147, -115}, {"grove", -471, -141}, {"grove", 441, -141}, {"grove", 541, -137},
})

placeAll(YARD, {
    {"wall", -383, -111}, {"wall", 1, -111}, {"wall", 385, -111}, {"gate", -1, -109}, {"cat", -219, -167},
    {"lantern_string", -161, -115}, {"hall", 311, -103}, {"cherry_tree", 149, -101},
    {"bell_tower", 507, -103}, {"stone_lantern", -71, -95}, {"stone_lantern", 71, -95},
    {"petals", 151, -71}, {"more_petals", 61, -31}, {"petals", -171, 21}, {"more_petals", 231, 21},
    {"petals", 121, 125}, {"more_petals", -201, 185}, {"petals", 341, 211}, {"more_petals", -191, 121},
    {"island", -41, 21}, {"island", 231, 127}, {"pond", 131, 31},
    {"island", 531, 127}, {"fireflies", -211, -75}, {"fireflies", 471, -11},
})

place(BEFORE_LANE1, "shrine", -423, -33)
place(BEFORE_LANE2, "thicket", -423, 75)
place(FRONT, "rockery", -423, 185)
