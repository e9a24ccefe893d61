-- The menu's card and the scout's portrait.

local scene = require "world.scene"
local P = require "palette"
local sky = require "sky"
local scenery = require "scenery"
local drone = require "drone"
local scout = require "scout"

local view = sky.scatter(sky.nebula(165, 100), 70, {P.m, P.M, P.g}, 2):stamp(sky.twinkles(165, 100, 33, 9))
view:stamp(scenery.ringed_planet, 70, -8):stamp(scenery.comet, 8, 0):stamp(scenery.ocean_planet, 126, 60)
view:stamp(scenery.asteroid, 104, 82):stamp(scenery.moon, 50, 18)
card(view:stamp(drone, 0, 12):stamp(drone, 2, 54):stamp(scout.bullet, 50, 71))

local WIDTH, HEIGHT = 75, 85

local PILOT = grid([[
    ...........kkkk
    ..........kyyOk..kkk
    .......kkkkyOOkkkyOok
    .....kkyyyyOOOOOOOookk
    ....kyyYYyOOOOOOOOOGGokk
    ...kyYYyOOOOOOOOOOOwGgook
    ..kyyyOOOOOOOOOOOOOOwgoook
    ..kyOOOOOOOOOOOOOOOOwgoook
    .kyOOOOoOOOOOoOOOOOOwgooook
    .kOOOOosoOOOosoOOOOOwgooook
    .kOOOosSsoOOsSSsoOOkkkkoook
    .kOOokkSSSoOSkkkkoOkwwGkook
    .kOosSSSSSSoSSSSSskwwGGgkok
    ..kokkkkSSSSSkkkkkkwGccgkok
    ..kkSdkwSSSSSdkwwSkwGcdgkok
    ...kSkkwSSSSSkkdwSkGGGggkok
    ...kSddwSSSSSdddwSkkgggkook
    ...kSSSSSSsSSSSSSSskkkkoook
    ...kRRSSSSssSSSRRSsskMkoook
    ...kSSSSSSSSSSSqSsskMkooook
    ....kSSSqqqqqqqSsskMkoookok
    ....kSSSSqwwwqSkkkMkkoook.k
    .....kkSSSqqqSkccMkkoookk
    .......kkSSSsskkkk.kkkk
    .....kkkkkkkkkkkkkkk
    ...kkwwkccccccddddkGkkk
    ..kwwwwwkkkkkkkkkkGGGggk
    .kwwOOwwwwwMwwGGGGGOOgggk
    .kwwOOwwwwwMwwGGGGGOogggk
]], P)

local function shape(path, tones, depth) return scene.shape(WIDTH, HEIGHT, path, tones, depth) end

local ORANGE, ENAMEL = {P.y, P.O, P.o}, {P.w, P.G, P.g}

local function booster(image, x, y)
    image:stamp(scene.inked(WIDTH, HEIGHT, function(c)
        c:line(x + 9, y - 3, x + 19, y - 7, P.g, 7):line(x + 9, y - 4, x + 19, y - 8, P.G, 5)
        c:line(x + 9, y - 6, x + 18, y - 10, P.w):line(x + 14, y - 8, x + 16, y - 4, P.O, 2)
        scene.ball(c, x + 8, y - 2, 4, 4, ORANGE)
    end, P.k))
end

local function cannon(image, x, y)
    return image:stamp(scene.inked(WIDTH, HEIGHT, function(c)
        c:line(x, y, x + 7, y - 3, P.m, 3):line(x, y - 1, x + 7, y - 4, P.M):circle(x, y + 1, 2.6, P.c)
        c:rect(x - 1, y, 2, 2, P.w)
    end, P.k))
end

-- The ship comes towards us, so that the bubble and the pilot are large.
local image = canvas(WIDTH, HEIGHT)
for i, colour in ipairs {P.d, P.c, P.C, P.w} do
    image:polygon({58, 35 + 2 * i, 66, 31 + 2 * i, 76 - i, 27 + 3 * i, 75 - 1.5 * i, 43, 67, 54 - 2 * i}, colour)
end
image:stamp(shape("M46 40Q52 16 67 9L70 11Q64 26 63 44Z", ORANGE, 3):inside(function(c)
    c:polygon({48, 23, 72, 18, 72, 22, 48, 27}, P.G)
end):outline(P.k))
image:stamp(shape("M22 42L2 43L1 48L16 58Z", ORANGE, 2):outline(P.k))
image:stamp(shape("M54 38Q64 34 68 44Q70 54 60 58Z", {P.M, P.m, P.e}, 3):outline(P.k))
image:stamp(shape("M4 68Q4 52 20 44Q40 34 56 38Q66 42 64 54Q60 68 36 75Q8 82 4 68Z", ENAMEL, 5):inside(function(c)
    c:lines({22, 66, 38, 63, 52, 57, 64, 47}, P.d, 4):lines({22, 65, 38, 62, 52, 56, 64, 46}, P.c, 2)
    c:ellipse(10, 69, 15, 14, P.k)
    scene.ball(c, 10, 69, 14, 13, ORANGE)
    c:rect(9, 62, 4, 2, P.Y):dots({28, 60, 28, 71, 34, 69, 58, 44}, P.M)
end):outline(P.k))
image:stamp(scene.inked(WIDTH, HEIGHT, function(c) scene.ball(c, 34, 47, 22, 9, {P.g, P.M, P.m}) end, P.k))
image:stamp(scene.inked(WIDTH, HEIGHT, function(c)
    c:ellipse(34, 33, 22, 22, P.c):ellipse(34.5, 33.5, 20.6, 20.8, P.d):ellipse(37, 38, 17, 16, P.b)
    c:stamp(PILOT, 22, 20):rect(23, 49, 24, 3, P.G)
    c:lines({15, 30, 17, 23, 21, 18, 27, 14}, P.w, 2):rect(15, 34, 2, 3, P.C)
    c:lines({53, 34, 52, 41, 50, 44}, P.c)
    return c:map(function(_, x, y) return y > 52 - (x - 34) ^ 2 / 60 and CLEAR or nil end)
end, P.k))
image:stamp(shape("M38 65L56 57L72 72L56 78Z", ORANGE, 2):outline(P.k))
booster(image, 48, 80)
portrait(cannon(image, 4, 73):shift(0, -5))
