-- The menu's card and the aviator's portrait.

local scene = require "world.scene"
local P = require "palette"
local clouds = require "clouds"
local scenery = require "scenery"
local pirate = require "pirate"
local biplane = require "biplane"

local view = scene.backdrop(P.sky, 62, P.sea):stamp(scenery.sun, 92, -18)
view:stamp(scenery.peaks, 28, 8):stamp(clouds.horizon, -20, 34):stamp(scenery.island, 100, 72)
view:stamp(clouds.streets[1], 0, 82):stamp(scenery.balloon, 131, 5)
card(view:stamp(pirate[1]:crop(0, 0, 48, 41), 4, 2):stamp(pirate[2], 0, 48):stamp(biplane.bullet, 50, 70))

local WIDTH, HEIGHT = 75, 85

local PILOT = grid([[
    .........kkkkkkkkk
    ......kkkHHHHHjHhhkkk
    .....kHHHHHHHHjHhhhhhk
    ...kkkkkkHHkkkkkkhhhhhk
    ..kyYYyyokkyYYYyyokhhhjk
    .kyCwwCcoyyyCwwCccokhhhjk
    .kyCwCccokkyCwCcccoeeeeek
    .kyCcccdokkyCccccdoemmeek
    ..kooooookkkooooookhhhhjk
    ...kkkkkkjjjkkkkkkhhhhhjk
    ...kjjSSSjSSSSjjjskHHhhjk
    ...kSkkkSSSSkkkkSskHHHhjk
    ...kSSSSSSSSSSSSSskHyHhjk
    ...kSkkwSSSSkkwwSskHoHhjk
    ...kSkjwSSSSkjwwSskHHhhjk
    ..kSSkjwSsSSkjwSSskhhhhjk
    ..kSRSSSssSSSSSRRskhhhjk
    ..kSSSSSSSSSSSkSSskhhhjk
    ...kSSkkkkkkkkkSsskhhjk
    ...kSSSkwwwwwkSSsskhjk
    ....kSSSkqqqkSSsskhhjk
    .....kkSSkkkSssskkhjk
    ....kwwkkkkkkkkkwwkkgk
    ...kwwwwwwwwwwwwwwwgggk
    ...kwwwgggwwwwwggggggk
    ..kHkkggggggggggkkkkhjk
    .kHHHGGkkkkkkkkGGghhhhjk
    .kHHHHGGGHhjhGGGghhhhhjk
]], P)

local function part(draw) return scene.inked(WIDTH, HEIGHT, draw, P.k) end

local function shape(path, tones, depth) return scene.shape(WIDTH, HEIGHT, path, tones, depth) end

local RED, YELLOW = {P.R, P.r, P.q}, {P.Y, P.y, P.o}

local function wing(y)
    return shape(("M2 %dq-2 -6 6 -7l56 3q10 1 9 7q-1 3 -8 3l-58 -4Z"):format(y), RED, 2):inside(function(c)
        for x = 19, 55, 6 do c:line(x + 2, y - 5 + x // 20, x, y - 1 + x // 20, P.q) end
        c:polygon({11, y - 8, 16, y - 8, 12, y + 4, 7, y + 4}, P.G)
        c:polygon({63, y - 5, 68, y - 5, 64, y + 7, 59, y + 7}, P.G)
    end):outline(P.k)
end

local function wheel(image, x, y)
    image:stamp(part(function(c) c:lines({x - 2, y - 14, x, y, x + 7, y - 13}, P.m, 2) end))
    image:stamp(part(function(c)
        scene.ball(c, x, y, 5, 6.5, {P.m, P.e, P.e})
        c:ellipse(x, y, 2.8, 3.2, P.G):rect(x - 1, y - 1, 2, 2, P.r)
    end))
end

-- The plane comes towards us, with the aviator between its wings.
local image = shape("M58 46Q60 28 69 28Q75 30 72 48Z", RED, 2):inside(function(c) c:rect(66, 26, 3, 24, P.G) end)
image = image:outline(P.k)
wheel(image, 19, 71)
wheel(image, 45, 72)
for _, strut in ipairs {{7, 8, 8, 60}, {66, 12, 66, 64}} do
    image:stamp(part(function(c) c:lines(strut, P.H, 2) end))
end
image:line(9, 12, 22, 42, P.e):line(9, 44, 26, 12, P.e):stamp(wing(63))
local scarf = shape("M48 35Q54 30 58 25Q62 18 73 19L69 22L73 25Q64 23 61 30Q57 38 48 40Z", {P.w, P.w, P.g}, 2)
image:stamp(scarf:outline(P.k))
image:stamp(shape("M22 42Q44 36 71 43Q72 48 64 54Q48 68 28 69Z", YELLOW, 4):inside(function(c)
    c:lines({38, 56, 54, 52, 70, 45}, P.r, 2):ellipse(54, 52, 4.5, 5, P.d):ellipse(54, 52, 2.6, 3, P.w)
    c:ellipse(41, 41, 15, 5, P.k):ellipse(41, 40.5, 14, 4.5, P.h)
end):outline(P.k))
image:stamp(PILOT, 28, 15):stamp(wing(8))
image:stamp(part(function(c)
    scene.ball(c, 25, 55, 15, 14.5, RED)
    c:circle(22, 56, 10, P.k):circle(22, 56, 9, P.e)
    for i = 0, 6 do
        local dx, dy = math.cos(i * math.pi / 3.5), math.sin(i * math.pi / 3.5)
        c:line(21.5, 55.5, 21.5 + 7 * dx, 55.5 + 7 * dy, P.m, 2):set(22 + 7 * dx, 56 + 7 * dy, P.M)
    end
end))
image:lines({9, 40, 14, 38, 20, 37}, P.w)
image:stamp(shape("M20 57Q6 53 5 42Q16 42 20 57Q34 61 35 72Q24 72 20 57Z", {P.S, P.H, P.h}, 2):outline(P.k))
portrait(image:stamp(part(function(c) scene.ball(c, 20, 57, 4, 4, {P.w, P.M, P.m}) end)))
