-- A desert town's main street, where the sheriff stops the powder kegs that roll out of the powder store.

local ATLAS = "world_cowboy_atlas_"
local world = gameLogic.gameWorld

-- Everything down to `createWorld` carries over from the last world, so every world sets all of it.
gameLogic.enemy_path1_z = -53
gameLogic.enemy_path2_z = 53
gameLogic.enemy_path3_z = 159

-- A pivot is how far to the left of and above the feet a picture's centre lies.
gameLogic.player_skin_pivot_x = 0
gameLogic.player_skin_pivot_y = 36
gameLogic.player_flashR_pivot_x = 54
gameLogic.player_flashR_pivot_y = 33
gameLogic.player_flashL_pivot_x = 44
gameLogic.player_flashL_pivot_y = 25
gameLogic.player_bulletR_pivot_x = 54
gameLogic.player_bulletR_pivot_y = 33
gameLogic.player_bulletL_pivot_x = 44
gameLogic.player_bulletL_pivot_y = 25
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
world.baseTileWidth = 126
world.baseTileHeight = 53
world.baseTilePivotX = 0
world.baseTilePivotY = -9
world.moveSpeed = 0

gameLogic:createWorld()

-- Depth layers. The enemies of the three lanes are drawn in layers 2, 4 and 6.
local FAR, TOWN, BEFORE_LANE1, BEFORE_LANE2, FRONT = 0, 1, 3, 5, 7

--- Stands a picture's bottom middle on x, y. The scene picks the layer by y, so the pivot makes up the difference.
local function place(layer, name, x, y)
    local layerY = (layer - 3) * world.baseTileHeight
    world:createDecal(ATLAS .. name, x, layerY, 0, layerY - y, 0, 0, layer == FRONT and 1 or 0)
end

local function placeAll(layer, pieces)
    for _, piece in ipairs(pieces) do place(layer, table.unpack(piece)) end
end

placeAll(FAR, {
    {"sun", -231, -229}, {"cloud_long", -301, -243}, {"cloud_tall", 191, -321}, {"cloud_long", 461, -251},
    {"cloud_tall", -561, -245}, {"cloud_long", -91, -333}, {"vultures", -271, -311},
    {"range", -381, -153}, {"range", -1, -153}, {"range", 379, -153},
    {"mesa", -49, -171}, {"butte", 87, -171}, {"mesa", 521, -171}, {"butte", -551, -171},
    {"train", 1, -159},
})

placeAll(TOWN, {
    {"water_tower", -381, -111}, {"fence", -63, -123}, {"fence", 61, -123},
    {"store", -187, -111}, {"saloon", 205, -111}, {"jail", 355, -111}, {"bank", 495, -111},
    {"saguaro", 589, -105}, {"saguaro_small", -93, -117}, {"horse", 61, -105}, {"hens", -41, -103},
    {"tufts", -171, 5}, {"hoofprints", -41, -5}, {"pebbles", 71, 15}, {"tufts", 193, -7}, {"horseshoe", 253, 13},
    {"pebbles", -199, 101}, {"steer_skull", -91, 115}, {"tufts", 21, 103}, {"hoofprints", 161, 113},
    {"pebbles", 281, 197}, {"tufts", -151, 199}, {"tufts", 111, 201}, {"pebbles", 501, 109},
    {"prickly_pear", 385, 5}, {"saguaro_small", 519, 15},
})

place(BEFORE_LANE1, "powder_store", -423, -33)
place(BEFORE_LANE2, "wagons", -423, 75)
place(FRONT, "freight", -423, 185)
place(FRONT, "prickly_pear", 455, 207)
