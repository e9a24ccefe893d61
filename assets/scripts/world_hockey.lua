-- An open-air rink on a winter night, where the shooter's pucks stop the visiting team's charge.

local ATLAS = "world_hockey_atlas_"
local world = gameLogic.gameWorld

-- Everything down to `createWorld` carries over from the last world, so every world sets all of it.
gameLogic.enemy_path1_z = -53
gameLogic.enemy_path2_z = 53
gameLogic.enemy_path3_z = 159

-- A pivot is how far to the left of and above the feet a picture's centre lies.
gameLogic.player_skin_pivot_x = 0
gameLogic.player_skin_pivot_y = 36
gameLogic.player_flashR_pivot_x = 36
gameLogic.player_flashR_pivot_y = 18
gameLogic.player_flashL_pivot_x = 36
gameLogic.player_flashL_pivot_y = 18
gameLogic.player_bulletR_pivot_x = 36
gameLogic.player_bulletR_pivot_y = 18
gameLogic.player_bulletL_pivot_x = 36
gameLogic.player_bulletL_pivot_y = 18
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
local FAR, NEAR, BEFORE_LANE1, BEFORE_LANE2, FRONT = 0, 1, 3, 5, 7

--- Stands a picture's bottom middle on x, y. The scene picks the layer by y, so the pivot makes up the difference.
local function place(layer, name, x, y)
    local layerY = (layer - 3) * world.baseTileHeight
    world:createDecal(ATLAS .. name, x, layerY, 0, layerY - y, 0, 0, layer == FRONT and 1 or 0)
end

local function placeAll(layer, pieces)
    for _, piece in ipairs(pieces) do place(layer, table.unpack(piece)) end
end

placeAll(FAR, {
    {"aurora", -381, -199}, {"aurora", -1, -199}, {"aurora", 379, -199},
    {"peaks", -401, -169}, {"peaks", -41, -169}, {"peaks", 381, -169},
    {"forest", -385, -135}, {"forest", -1, -135}, {"forest", 383, -135},
    {"pine", -521, -151}, {"pine", -441, -159}, {"pine", -301, -157}, {"pine", -101, -145}, {"pine", 441, -147},
    {"pine", 491, -155}, {"pine", 541, -145}, {"stand", 191, -143}, {"stall", 361, -149},
    {"red_line", -1, 217}, {"blue_line", -171, 217}, {"blue_line", 169, 217}, {"centre", -1, 113},
    {"face_off", 251, -27}, {"face_off", 251, 185}, {"face_off", 491, -27}, {"face_off", 491, 185},
    {"skate_marks", -91, -33}, {"skate_marks", 91, 177}, {"skate_marks", 231, 71}, {"skate_marks", -201, 177},
})

placeAll(NEAR, {{"boards2", -385, -111}, {"boards1", -1, -111}, {"boards2", 383, -111}, {"goal", 399, 75}})

place(BEFORE_LANE1, "cabin", -421, -29)
place(BEFORE_LANE2, "ice_machine", -421, 75)
place(FRONT, "snow_fort", -419, 201)

local judge = world:createFrameClip("world_hockey_judge_goal", 71, -101, 0, 36)
gameLogic.callback_onEnemyDeath = function() judge:playAnimation("world_hockey_judge_goal") end
