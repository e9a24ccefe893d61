-- Deep space, where a scout holds off the drones that pour from a mothership's launch tubes.

local ATLAS = "world_starwars_atlas_"
local world = gameLogic.gameWorld

-- Everything down to `createWorld` carries over from the last world, so every world sets all of it.
gameLogic.enemy_path1_z = -53
gameLogic.enemy_path2_z = 53
gameLogic.enemy_path3_z = 159

gameLogic.player_skin_pivot_x = 0
gameLogic.player_skin_pivot_y = 36
gameLogic.player_flashR_pivot_x = 64
gameLogic.player_flashR_pivot_y = 29
gameLogic.player_flashL_pivot_x = 64
gameLogic.player_flashL_pivot_y = 27
gameLogic.player_bulletR_pivot_x = 64
gameLogic.player_bulletR_pivot_y = 29
gameLogic.player_bulletL_pivot_x = 64
gameLogic.player_bulletL_pivot_y = 27
gameLogic.player_ignoreFireAnimation = true
gameLogic.player_ignoreMoveAnimation = false

gameLogic.enemy_pivot_x = 0
gameLogic.enemy_pivot_y = 36
gameLogic.pig_pivot_x = 0
gameLogic.pig_pivot_y = 36
gameLogic.pig_coin_x = -6
gameLogic.pig_coin_y = -56

-- The ground is a clear sheet of far stars.
world.cameraX = 0
world.cameraY = -45
world.backgroundName = ATLAS .. "background"
world.baseTileName = ATLAS .. "stars"
world.baseTile2Name = ""
world.baseTile2Mode = 0
world.pathTileName = ATLAS .. "lane"
world.baseTileWidth = 360
world.baseTileHeight = 260
world.baseTilePivotX = 0
world.baseTilePivotY = 0
world.moveSpeed = 0.25

gameLogic:createWorld()

local BEHIND, BEFORE = -1, 1 -- layer modes: under every drone, and over them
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

drift(BEHIND, "galaxy", -220, -325, 0.0625, 1400, 112)
drift(BEHIND, "twinkles", STRIP / 2, -290, 0.5, STRIP, STRIP)
drift(BEHIND, "twinkles", 200, 0, 0.75, STRIP, STRIP)
drift(BEHIND, "ringed_planet", 210, -205, 0.125, 1400, 256)
drift(BEHIND, "lava_planet", -520, -235, 0.1875, 1500, 92)
drift(BEHIND, "ocean_planet", -190, -232, 0.25, 1300, 72)
drift(BEHIND, "moon", -135, -256, 0.25, 1300, 28)
drift(BEHIND, "comet", -300, -262, 1.75, 3100, 144)
drift(BEHIND, "diner", -400, -200, 0.75, 2100, 152)
drift(BEHIND, "satellite", -900, -190, 1, 2500, 72)
drift(BEHIND, "far_rocks", STRIP / 2, -152, 1.5, STRIP, STRIP)
for lane, y in ipairs {-53, 53, 159} do
    drift(BEHIND, "guides", STRIP / 2, y, 3 + lane, STRIP, STRIP)
    world:createDecal(ATLAS .. "throat", -253, y - 40, 0, 0, 0, 0, BEHIND)
end
world:createDecal(ATLAS .. "mothership", -387, -31, 0, 0, 0, 0, BEFORE)
drift(BEFORE, "near_rocks", STRIP / 2, 200, 7, STRIP, STRIP)
