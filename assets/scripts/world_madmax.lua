-- A broken highway at sunset, where a buggy chases the lorries of a gang of bikers.

local ATLAS = "world_madmax_atlas_"
local ROAD_SPEED = 5
local world = gameLogic.gameWorld

-- Everything down to `createWorld` carries over from the last world, so every world sets all of it.
gameLogic.enemy_path1_z = -53
gameLogic.enemy_path2_z = 53
gameLogic.enemy_path3_z = 159

gameLogic.player_skin_pivot_x = 0
gameLogic.player_skin_pivot_y = 36
gameLogic.player_flashR_pivot_x = 58
gameLogic.player_flashR_pivot_y = 41
gameLogic.player_flashL_pivot_x = 58
gameLogic.player_flashL_pivot_y = 41
gameLogic.player_bulletR_pivot_x = 58
gameLogic.player_bulletR_pivot_y = 41
gameLogic.player_bulletL_pivot_x = 58
gameLogic.player_bulletL_pivot_y = 41
gameLogic.player_ignoreFireAnimation = false
gameLogic.player_ignoreMoveAnimation = false

gameLogic.enemy_pivot_x = 0
gameLogic.enemy_pivot_y = 36
gameLogic.pig_pivot_x = 0
gameLogic.pig_pivot_y = 36
gameLogic.pig_coin_x = -6
gameLogic.pig_coin_y = -56

-- Rows of worn asphalt, the lanes, alternate with rows that carry the painted lines.
world.cameraX = 0
world.cameraY = -45
world.backgroundName = ATLAS .. "background"
world.baseTileName = ATLAS .. "line"
world.baseTile2Name = ATLAS .. "lane"
world.baseTile2Mode = 2
world.pathTileName = ""
world.baseTileWidth = 320
world.baseTileHeight = 53
world.baseTilePivotX = 0
world.baseTilePivotY = -9
world.moveSpeed = ROAD_SPEED

gameLogic:createWorld()

-- Depth layers. The enemies of the three lanes are drawn in layers 2, 4 and 6.
local BEHIND, BEFORE_LANE1, BEFORE_LANE2, FRONT = 0, 3, 5, 7
local VIEW = 560 -- half of the widest screen
local STRIP = 576 -- the width of a picture that repeats end to end

--- Stands a picture's bottom middle on x, y. The scene picks the layer by y, so the pivot makes up the difference.
local function place(layer, name, x, y, speed, period)
    local layerY = (layer - 3) * world.baseTileHeight
    world:createDecal(ATLAS .. name, x, layerY, 0, layerY - y, speed or 0, period or 0, layer == FRONT and 1 or 0)
end

--- Lets a picture `width` wide pass every `period` points. When a copy jumps back it takes the place of the one behind
--- it, so no jump shows.
local function drift(name, x, y, speed, period, width)
    local reach = VIEW + width / 2
    for copy = math.floor((-reach - 2 * speed - x) / period), math.ceil((reach - x) / period) - 1 do
        place(BEHIND, name, x + copy * period, y, speed, period)
    end
end

place(BEHIND, "sun", 235, -117)
drift("smog", -100, -255, 0.125, 1400, 240)
drift("smog", 240, -325, 0.25, 1400, 240)
drift("city", STRIP / 2, -151, 0.25, STRIP, STRIP)
drift("works", -250, -167, 0.5, 1500, 192)
drift("plain", STRIP / 2, -119, 1, STRIP, STRIP)
drift("flyover", 400, -157, 1, 1900, 300)
drift("pylon", -10, -149, 1.5, 1300, 80)
drift("verge", STRIP / 2, -83, ROAD_SPEED, STRIP, STRIP)

-- All that stands on the verge comes round together, so that no two things ever overlap.
local LAP = 6 * STRIP
for _, piece in ipairs {
    {"station", -200, -115, 232}, {"billboard", -1000, -119, 148}, {"pile", -1500, -111, 140},
    {"wreck", -680, -105, 120}, {"drums", -1260, -105, 80}, {"tree", -1800, -117, 80}, {"sign", -2100, -103, 52},
    {"barrier", -2480, -95, 220}, {"wreck", -2760, -109, 120}, {"tree", -3000, -113, 80},
    {"barrier", -3230, -95, 220},
} do
    local name, x, y, width = table.unpack(piece)
    drift(name, x, y, ROAD_SPEED, LAP, width)
end
drift("crack", 40, 35, ROAD_SPEED, 1300, 128)
drift("crack", -700, 151, ROAD_SPEED, 1500, 128)
drift("pothole", -730, 129, ROAD_SPEED, 1900, 104)
drift("crack", -300, 197, ROAD_SPEED, 1100, 128)
drift("pothole", 260, -63, ROAD_SPEED, 2300, 104)
drift("skid", -740, -15, ROAD_SPEED, 1700, 180)

place(BEFORE_LANE1, "hauler", -399, -27)
place(BEFORE_LANE2, "tanker", -399, 79)
place(FRONT, "bus", -399, 185)
