-- A vegetable garden, where the gardener slings seeds at the beetles while the moles look on.

local ATLAS = "world_mario_atlas_"
local world = gameLogic.gameWorld

-- Everything down to `createWorld` carries over from the last world, so every world sets all of it.
gameLogic.enemy_path1_z = -53
gameLogic.enemy_path2_z = 53
gameLogic.enemy_path3_z = 159

-- A pivot is how far to the left of and above the feet a picture's centre lies.
gameLogic.player_skin_pivot_x = 0
gameLogic.player_skin_pivot_y = 36
gameLogic.player_flashR_pivot_x = 40
gameLogic.player_flashR_pivot_y = 38
gameLogic.player_flashL_pivot_x = 40
gameLogic.player_flashL_pivot_y = 38
gameLogic.player_bulletR_pivot_x = 40
gameLogic.player_bulletR_pivot_y = 38
gameLogic.player_bulletL_pivot_x = 40
gameLogic.player_bulletL_pivot_y = 38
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
local FAR, PLOT, BEFORE_LANE1, BEFORE_LANE2, FRONT = 0, 1, 3, 5, 7

--- Stands a picture's bottom middle on x, y. The scene picks the layer by y, so the pivot makes up the difference.
local function place(layer, name, x, y)
    local layerY = (layer - 3) * world.baseTileHeight
    world:createDecal(ATLAS .. name, x, layerY, 0, layerY - y, 0, 0, layer == FRONT and 1 or 0)
end

local function placeAll(layer, pieces)
    for _, piece in ipairs(pieces) do place(layer, table.unpack(piece)) end
end

placeAll(FAR, {
    {"cloud", -251, -239}, {"cloud", 171, -319}, {"cloud", 421, -245}, {"cloud", -511, -251}, {"cloud", -121, -335},
    {"swallows", -281, -311}, {"hills", -285, -155}, {"hills", 285, -155},
    {"cottage", 101, -199},
})
for x = -479, 481, 192 do place(FAR, "fence", x, -133) end

placeAll(PLOT, {
    {"apple_tree", -463, -119}, {"apple_tree", 391, -115}, {"sunflowers", -243, -115}, {"bean_poles", -171, -119},
    {"scarecrow", -97, -113}, {"greenhouse", 225, -111}, {"bean_poles", 491, -113}, {"bean_poles", 569, -119},
    {"cabbages", -5, -107}, {"carrots", 377, -91}, {"red_cabbages", 487, -89}, {"watering_can", 301, -97},
    {"seedlings", -141, 13}, {"daisies", -19, 5}, {"seedlings_short", 91, 11}, {"daisies", 221, 13},
    {"daisies", -191, 115}, {"seedlings_short", -71, 119}, {"daisies", 41, 111}, {"seedlings", 171, 117},
    {"daisies", -121, 207}, {"daisies", 251, 205}, {"barrow", 79, -95}, {"pumpkins", 141, -91},
})

place(BEFORE_LANE1, "shed", -423, -33)
place(BEFORE_LANE2, "hedge", -423, 75)
place(FRONT, "compost", -423, 185)

-- The two animations differ in length, so the moles seldom show together.
local function placeMole(animation, x, y)
    local layerY = (PLOT - 3) * world.baseTileHeight
    world:createFrameClip("world_mario_pipe_" .. animation, x, layerY, 0, layerY - y)
end

placeMole("idle1", 105, -107)
placeMole("idle2", -205, -101)
