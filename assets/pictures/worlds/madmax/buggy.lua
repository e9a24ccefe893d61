-- The courier in her yellow buggy, with a cannon on the bonnet.

local scene = require "world.scene"
local P = require "palette"
local parts = require "parts"

local WIDTH, HEIGHT = 68, scene.ACTOR_HEIGHT

local HEAD = grid([[
    ....kkkkkkkk
    ..kkRRRRRrrrkk
    .kRRRRrrrrrrrqk
    kkkkkkkkkkrrrqk
    kwCckkwCcmkkkkkk
    kCcdkkCcdmhHHhhk
    .kkkrrkkkkkkkkkk
    .krSSrSSSrrrrqqk
    .kSkkSSkkkSrrqqk
    .kSkwSSkwwSrstqk
    kSSkwSSkwSssstk
    kSSSSSSSSssstqk
    .kSSSSSkssstkk
    ..kSkkksssttk
    ..kkSSsssttkk
    .kCCkkkkkkccdk
    .kcCCCCcccddk
    ..kkccddddkk
]], P)
local PONYTAILS = {
    grid("..kkkk...kk .kRRRrkkkRk kRrrrrrRrqk krqqkqqqqk .kkk.kkkk", P),
    grid("..kkk .kRRrkk.kkk kRrrrRRkRrrk krqqqrrrqkk .kkkkqqqk .....kkk", P),
}
local CANNON = grid([[
    ...........kkkkkkk
    kkkkkkkkkkkMMMMmmek
    kMkMMMMMMMkMmkmkmek
    kmkmemememkmmkmkeek
    kkkkkkkkkkkeeeeeeek
    ...........kkyoykk
    ............kyoyk
]], P)
local ENGINE = grid([[
    ....kk..kk
    ...kMk.kMk
    ..kMmkkMmk
    .kkmekkmek
    kMMMMMMmmek
    kmkmkmkmkek
    kmkmkmkmkek
    keeeeeeeeek
]], P)
local EXHAUST = {grid("...RR .RyyyR.R yYwYyRR .RyyR", P), grid(".RR yYyR .RyR.R", P)}

local function buggy(frame)
    local body = canvas(WIDTH, HEIGHT)
    parts.tube(body, {47, 26, 44, 12, 41, 12}, P.m, 1)
    parts.panel(body, "M28 21H39L41 30H27Z", P.LEATHER, 2)
    body:stamp(PONYTAILS[frame], 39, 6):stamp(HEAD, 25, 4):stamp(ENGINE, 48, 18):stamp(EXHAUST[frame], 58, 16)
    parts.tube(body, {35, 24, 30, 25, 26, 23}, P.s, 2)
    body:rect(12, 24, 3, 3, P.k):stamp(CANNON, 5, 19)
    parts.panel(body, "M5 31L12 26H25L29 28H39L43 24H58L60 29L50 37H8Z", P.YELLOW, 2, function(c)
        c:polygon({24, 37, 29, 28, 32, 28, 27, 37}, P.r):polygon({29, 37, 34, 28, 36, 28, 31, 37}, P.r)
        c:rect(9, 28, 3, 2, P.w):rect(38, 31, 3, 2, P.u):dots({20, 28, 23, 28, 46, 26, 50, 26, 54, 26}, P.u)
    end)
    parts.tube(body, {7, 29, 3, 32, 4, 35, 8, 36}, P.M, 1)
    local image = body:shift(0, 1 - frame)
    parts.wheel(image, 16, 36, 6, frame / 2, P.STEEL)
    return parts.wheel(image, 51, 35, 7.5, frame / 2, P.STEEL)
end

for frame = 1, 2 do
    actor("hero_madmax_run" .. frame, buggy(frame), {shadow = {33, scene.FEET, 29, 3}, wos = frame == 1})
end

-- The flash and the bullet are placed by the muzzle.
local flash = canvas(22, 13):polygon({0, 6.5, 11, 4, 8, 0, 16, 3, 19, 0, 22, 6.5, 19, 13, 16, 10, 8, 13, 11, 9}, P.R)
flash:polygon({5, 6.5, 18, 2.5, 22, 6.5, 18, 10.5}, P.y):ellipse(17, 6.5, 5, 1.6, P.w)
sprite("hero_madmax_fire", flash, {origin = {22, 6.5}})

local tracer = canvas(60, 5):rect(4, 1, 34, 3, gradient({P.y, P.R, alpha(P.r, 0.6)}, 4, 0, 38, 0))
tracer:rect(4, 2, 56, 1, gradient({P.w, P.Y, P.y, alpha(P.R, 0.6)}, 4, 0, 60, 0))
sprite("bullet", tracer:stamp(grid("...kkkkk .kkMMMyk kMMMmmyk .kkmmeok ...kkkkk", P)), {origin = {60, 2.5}})
