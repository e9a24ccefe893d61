-- A sunny stadium in the cup final's last minute, where the striker shoots at the defenders who rush him.

local ATLAS = "world_football_atlas_"
local world = gameLogic.gameWorld

-- Everything down to `createWorld` carries over from the last world, so every world sets all of it.
gameLogic.enemy_path1_z = -53
gameLogic.enemy_path2_z = 53
gameLogic.enemy_path3_z = 159

-- A pivot is how far to the left of and above the feet a picture's centre lies.
gameLogic.player_skin_pivot_x = 0
gameLogic.player_skin_pivot_y = 36
gameLogic.player_flashR_pivot_x = 32
gameLogic.player_flashR_pivot_y = 28
gameLogic.player_flashL_pivot_x = 32
gameLogic.player_flashL_pivot_y = 28
gameLogic.player_bulletR_pivot_x = 32
gameLogic.player_bulletR_pivot_y = 28
gameLogic.player_bulletL_pivot_x = 32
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
world.baseTile2Mode = 1
world.pathTileName = ATLAS .. "lane"
world.baseTileWidth = 126
world.baseTileHeight = 53
world.baseTilePivotX = 0
world.baseTilePivotY = -9
world.moveSpeed = 0

gameLogic:createWorld()

-- Depth layers. The enemies of the three lanes are drawn in layers 2, 4 and 6.
local FAR, PITCH, BEFORE_LANE1, BEFORE_LANE2, FRONT = 0, 1, 3, 5, 7

--- Stands a picture's bottom middle on x, y. The scene picks the layer by y, so the pivot makes up the difference.
local function place(layer, name, x, y)
    local layerY = (layer - 3) * world.baseTileHeight
    world:createDecal(ATLAS .. name, x, layerY, 0, layerY - y, 0, 0, layer == FRONT and 1 or 0)
end

local function placeAll(layer, pieces)
    for _, piece in ipairs(pieces) do place(layer, table.unpack(piece)) end
end

placeAll(FAR, {
    {"sun", -251, -239}, {"cloud", -361, -249}, {"cloud", 121, -253}, {"cloud", 521, -271}, {"cloud", -91, -331},
    {"cloud", 291, -339}, {"blimp", -217, -309}, {"town", -381, -201}, {"town", -1, -195}, {"town", 379, -201},
    {"floodlight", -341, -157}, {"floodlight", 371, -157}, {"floodlight", -541, -157},
})

-- The stands lie in the farthest layer, in front of the skyline.
local STANDS_Y, BLOCK_WIDTH = -135, 160
for x = -481, 479, BLOCK_WIDTH do
    world:createFrameClip("world_football_building_goal", x, STANDS_Y, 0, 0, 0, 0, -1)
end

placeAll(PITCH, {
    {"away_fans", -321, STANDS_Y}, {"flag", -91, -187}, {"flag", 331, -165}, {"flag", 521, -195},
    {"banner_reds", -161, -151}, {"banner_mum", 201, -171}, {"banner_reds", 459, -151},
    {"hoardings1", -481, -115}, {"hoardings2", -161, -115}, {"hoardings1", 159, -115}, {"hoardings2", 479, -115},
    {"touchline", -429, -103}, {"touchline", -109, -103}, {"touchline", 161, -103},
    {"touchline", -429, 205}, {"touchline", -109, 205}, {"touchline", 211, 205}, {"touchline", 271, 205},
    {"halfway", -101, 205}, {"penalty_area", 259, 205}, {"goal", 399, 113}, {"corner_flag", 331, -103},
    {"skid", 41, 9}, {"skid", -191, 115}, {"daisies", -221, 3}, {"daisies", 71, 111},
    {"photographer", 401, -71}, {"photographer", 61, -73}, {"trophy", -251, -79},
    {"cone", -301, -81}, {"cone", -207, -83},
})

place(BEFORE_LANE1, "tunnel", -423, -31)
place(BEFORE_LANE2, "bus", -423, 75)
place(FRONT, "dugout", -423, 193)

local SIGNAL = "world_football_judge_goal"
local judge = world:createFrameClip(SIGNAL, 121, -105, 0, 36, 0, 0, 0)

gameLogic.callback_onEnemyDeath = function()
    judge:playAnimation(SIGNAL)
end
