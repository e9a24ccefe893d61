-- Ruins in the jungle, where an explorer has woken the wind-up bombs that guard the temple.

local ATLAS = "world_serioussam_atlas_"
local world = gameLogic.gameWorld

-- Everything down to `createWorld` carries over from the last world, so every world sets all of it.
gameLogic.enemy_path1_z = -53
gameLogic.enemy_path2_z = 53
gameLogic.enemy_path3_z = 159

-- A pivot is how far to the left of and above the feet a picture's centre lies.
gameLogic.player_skin_pivot_x = 0
gameLogic.player_skin_pivot_y = 36
gameLogic.player_flashR_pivot_x = 40
gameLogic.player_flashR_pivot_y = 28
gameLogic.player_flashL_pivot_x = 40
gameLogic.player_flashL_pivot_y = 28
gameLogic.player_bulletR_pivot_x = 40
gameLogic.player_bulletR_pivot_y = 28
gameLogic.player_bulletL_pivot_x = 40
gameLogic.player_bulletL_pivot_y = 28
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
world.baseTileName = ATLAS .. "ground1"
world.baseTile2Name = ATLAS .. "ground2"
world.baseTile2Mode = 0
world.pathTileName = ATLAS .. "lane"
world.baseTileWidth = 252
world.baseTileHeight = 53
world.baseTilePivotX = 0
world.baseTilePivotY = -9
world.moveSpeed = 0

gameLogic:createWorld()

-- Depth layers. The enemies of the three lanes are drawn in layers 2, 4 and 6.
local FAR, RUINS, BEFORE_LANE1, BEFORE_LANE2, FRONT = 0, 1, 3, 5, 7

--- Stands a picture's bottom middle on x, y. The scene picks the layer by y, so the pivot makes up the difference.
local function place(layer, name, x, y)
    local layerY = (layer - 3) * world.baseTileHeight
    world:createDecal(ATLAS .. name, x, layerY, 0, layerY - y, 0, 0, layer == FRONT and 1 or 0)
end

local function placeAll(layer, pieces)
    for _, piece in ipairs(pieces) do place(layer, table.unpack(piece)) end
end

placeAll(FAR, {
    {"cloud", -301, -301}, {"cloud", 61, -345}, {"cloud", 351, -291}, {"cloud", -101, -255},
    {"peaks", -401, -175}, {"peaks", -1, -165}, {"peaks", 399, -181},
    {"canopy", -385, -145}, {"canopy", -1, -145}, {"canopy", 383, -145},
    {"falls", -179, -131}, {"pyramid", 215, -127},
    {"thicket", -385, -109}, {"thicket", -1, -109}, {"thicket", 383, -109},
})

placeAll(RUINS, {
    {"tree", -451, -109}, {"tree", 451, -107}, {"palm", -275, -109}, {"palm", 41, -113},
    {"arch", -71, -103}, {"head", 101, -101}, {"altar", 215, -101}, {"pillar", -223, -103}, {"bush", 11, -101},
    {"rubble", -171, -99}, {"camp", 385, -97}, {"bush", 529, -95},
    {"moss", -121, -31}, {"moss", 151, 45}, {"moss", -41, 181}, {"moss", 431, 75},
    {"flowers", -181, 11}, {"flowers", 11, 15}, {"flowers", 201, 3}, {"pond", -111, 127}, {"flowers", 91, 115},
    {"flowers", 241, 201}, {"bracken", 441, 19},
})

place(BEFORE_LANE1, "shrine", -403, -27)
place(BEFORE_LANE2, "clockwork", -403, 79)
placeAll(FRONT, {{"rampart", -403, 185}, {"bracken", -171, 227}, {"bush", 441, 221}, {"bracken", 121, 231}})
