-- High over the sea, where a biplane meets the sky pirates who burst from a thunderhead.

local ATLAS = "world_air_atlas_"
local SEA_SPEED = 0.5
local world = gameLogic.gameWorld

-- Everything down to `createWorld` carries over from the last world, so every world sets all of it.
gameLogic.enemy_path1_z = -53
gameLogic.enemy_path2_z = 53
gameLogic.enemy_path3_z = 159

gameLogic.player_skin_pivot_x = 0
gameLogic.player_skin_pivot_y = 36
gameLogic.player_flashR_pivot_x = 46
gameLogic.player_flashR_pivot_y = 49
gameLogic.player_flashL_pivot_x = 46
gameLogic.player_flashL_pivot_y = 49
gameLogic.player_bulletR_pivot_x = 46
gameLogic.player_bulletR_pivot_y = 49
gameLogic.player_bulletL_pivot_x = 46
gameLogic.player_bulletL_pivot_y = 49
gameLogic.player_ignoreFireAnimation = false
gameLogic.player_ignoreMoveAnimation = false

gameLogic.enemy_pivot_x = 0
gameLogic.enemy_pivot_y = 36
gameLogic.pig_pivot_x = 0
gameLogic.pig_pivot_y = 36
gameLogic.pig_coin_x = -6
gameLogic.pig_coin_y = -56

-- The ground is the sea, far below; streets of cloud mark the lanes.
world.cameraX = 0
world.cameraY = -45
world.backgroundName = ATLAS .. "background"
world.baseTileName = ATLAS .. "sea1"
world.baseTile2Name = ATLAS .. "sea2"
world.baseTile2Mode = 2
world.pathTileName = ""
world.baseTileWidth = 358
world.baseTileHeight = 53
world.baseTilePivotX = 0
world.baseTilePivotY = -9
world.moveSpeed = SEA_SPEED

gameLogic:createWorld()

local BEHIND, BEFORE = -1, 1 -- layer modes: under every plane, and over them
local VIEW = 560 -- half of the widest screen
local STRIP = 576 -- the width of a picture that repeats end to end

--- Lets a picture `width` wide pass every `period` points, starting with its middle at x, y. When a copy jumps back
--- it takes the place of the one behind it, so no jump shows.
local function drift(layer, name, x, y, speed, period, width)
    local reach = VIEW + width / 2
    for copy = math.floor((-reach - 2 * speed - x) / period), math.ceil((reach - x) / period) - 1 do
        world:createDecal(ATLAS .. name, x + copy * period, y, 0, 0, speed, period, layer)
    end
end

world:createDecal(ATLAS .. "sun", 320, -245, 0, 0, 0, 0, BEHIND)
drift(BEHIND, "cloud", 60, -335, 0.25, 700, 120)
drift(BEHIND, "tower", 20, -225, 0.125, 1400, 208)
drift(BEHIND, "peaks", 190, -215, 0.25, 1380, 248)
drift(BEHIND, "island", 130, 14, SEA_SPEED, 1500, 152)
drift(BEHIND, "islets", -110, 112, SEA_SPEED, 1300, 152)
drift(BEHIND, "whale", -60, -98, SEA_SPEED, 1200, 28)
drift(BEHIND, "horizon", STRIP / 2, -176, 0.375, STRIP, STRIP)
drift(BEHIND, "balloon_far", 120, -235, 0.5, 1300, 36)
drift(BEHIND, "mill", -110, -208, 0.75, 1900, 144)
drift(BEHIND, "bank", STRIP / 2, -152, 1, STRIP, STRIP)
drift(BEHIND, "geese", -700, -240, 1, 1900, 96)
drift(BEHIND, "balloon", 370, -205, 1.25, 1800, 60)
for lane, y in ipairs {-53, 53, 159} do
    drift(BEHIND, "street" .. lane, STRIP / 2, y + 2, 1.5 + lane, STRIP, STRIP)
    drift(BEHIND, "gust", -680, y - 44, 21 - 2 * lane, 1300 + 300 * lane, 128)
end
world:createDecal(ATLAS .. "storm", -387, -31, 0, 0, 0, 0, BEFORE)
