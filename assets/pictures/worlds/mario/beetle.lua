-- The enemy: a hungry beetle with a striped shell and pincers.

local scene = require "world.scene"
local P = require "palette"

local WIDTH, HEIGHT = 48, scene.ACTOR_HEIGHT
local panel = scene.panelMaker(P.k)

local HEAD = grid([[
    ....kkkkkkk
    ..kkVVVVpppkk
    .kVkkVpppppkkk
    .kVwkkkppkkkwk
    kVwwwwkkpkwwwk
    kVwwwrkppkwrkk
    kpwwwkkppkwkkk
    kppwwwppppwwnk
    kpppppppppppnk
    knppkkkkkkkknk
    .knpkwkwkwkwk
    .knnnkbrrbkk
    ..kknnkkkk
    ....kkk
]], P)
local PINCER = grid([[
    ..kkkk
    kkwwwwkk
    kwYYyywwk
    kkkkkkyYwk
    ......kywk
    .......kk
]], P)
-- Each leg is its hip, knee and foot; the far three come first.
local GAITS = {
    stay = {{14, 33, 11, 36, 12, 39}, {21, 33, 24, 36, 24, 39}, {29, 33, 31, 36, 30, 39},
        {11, 32, 5, 35, 3, 40}, {19, 33, 16, 36, 17, 40}, {27, 32, 33, 36, 36, 40}},
    run = {{12, 32, 7, 35, 4, 37}, {21, 32, 18, 36, 16, 39}, {29, 32, 35, 35, 38, 38},
        {11, 31, 8, 35, 10, 40}, {19, 32, 22, 35, 23, 40}, {27, 31, 29, 35, 28, 40}},
}

local function legs(gait, first, colour)
    return scene.inked(WIDTH, HEIGHT, function(c)
        for i = first, first + 2 do c:lines(gait[i], colour):set(gait[i][5] + 1, gait[i][6], colour) end
    end)
end

local function shell()
    return panel(canvas(WIDTH, HEIGHT), "M3 31C1 19 9 12 18 12C26 12 31 17 31 25L29 32Q15 36 3 31Z", P.STRAW, 3,
        function(c)
            c:lines({5, 25, 8, 19, 13, 16, 19, 15, 26, 16}, P.n, 2)
            c:lines({6, 30, 10, 24, 15, 21, 21, 20, 28, 21}, P.n, 2)
            c:lines({12, 31, 16, 27, 21, 25, 28, 26}, P.n, 2):line(20, 31, 27, 30, P.n, 2)
            c:line(10, 18, 13, 16, P.V):line(14, 16, 17, 15, P.V):line(12, 20, 16, 18, P.w):line(17, 18, 19, 18, P.w)
        end)
end

--- `gape` opens the pincers and `sweep` bends the feelers back, both in pixels.
local function beetle(gait, bob, gape, sweep)
    local body = shell()
    panel(body, "M24 25Q23 15 31 15Q37 16 37 24Q37 33 30 33Q24 32 24 25Z", P.CLAY, 2, function(c)
        c:rect(27, 19, 2, 2, P.k):rect(26, 25, 1, 2, P.k)
    end)
    for _, x in ipairs {34, 39} do
        body:lines({x, 19, x - sweep // 2, 14, x + 3 - sweep, 10}, P.k)
        body:stamp(grid(".kk kAak kabk .kk", P), x + 2 - sweep, 8)
    end
    body:stamp(PINCER, 38, 25 - gape):stamp(HEAD, 29, 18):stamp(PINCER, 37, 28 + gape, {flipY = true})
    return legs(gait, 1, P.n):stamp(body, 0, bob):stamp(legs(gait, 4, P.p))
end

local SHADOW = {22, scene.FEET - 1, 19, 3}

actor("enemy_stay", beetle(GAITS.stay, 0, 0, 0), {shadow = SHADOW})
return actor("enemy_run", beetle(GAITS.run, -1, 2, 3), {shadow = SHADOW, wos = true, hit = "enemy_hit"})
