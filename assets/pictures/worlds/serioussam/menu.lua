-- The menu's card, and the explorer's portrait, with his blunderbuss level and a parrot on his pack.

local scene = require "world.scene"
local P = require "palette"
local bomb = require "bomb"
local distance = require "distance"
local ground = require "ground"
local masonry = require "masonry"
local plants = require "plants"
local ruins = require "ruins"

local view = scene.arrange(scene.backdrop(P.sky, 50, P.grass), {
    {distance.peaks, 100, 72}, {distance.canopy, 82, 72}, {distance.pyramid, 36, 78}, {distance.thicket, 82, 84},
})
view:stamp(ground.lane, 0, 80):stamp(ground.lane, ground.lane.w, 80)
card(scene.arrange(view, {{plants.palm, 152, 80}, {ruins.head, 143, 92}, {bomb, 22, 98}, {plants.bracken, 160, 106}}))

local EYES = grid([[
    .kkkk.....kkkkk
    kwkdw....kwkdwwk
    .wkkw.....wkkww
    ..ww.......www
]], P)
local PARROT = grid([[
    ...kkkkk
    ..kRRRrrk
    .kkwwwRrrk
    kAAkkwrrrk
    kAakwwrrqk
    kakkrrrrrqk
    .k.kRrrYyyk
    ...kRryyyok
    ...kRrccccdk
    ...krrcCccdk
    ....krqccddk
    .....kqqdddk
    ....kykykrqk
    .........krqk
    .........krqk
    ..........kk
]], P)

local figure = canvas(75, 79)
local function part(...) masonry.carve(figure, ...) end
local BEARD, SHELL = {0xFFAC60, P.R, P.r}, {P.w, P.A, P.a}

part("M50 42H64Q67 52 64 62H50Z", P.LEATHER, 2, function(c) c:rect(50, 50, 16, 1, P.k):rect(60, 49, 2, 4, P.y) end)
part("M50 36H64Q69 39 64 44H50Z", P.RED, 2, function(c) c:rect(58, 36, 2, 8, P.h) end)
for _, x in ipairs {29, 44} do
    part(("M%d 64h7v8h-7Z"):format(x), P.SKIN, 2, function(c) c:rect(0, 69, 75, 3, P.w) end)
    part(("M%d 72h8v5h-13q0 -4 5 -4Z"):format(x), P.LEATHER, 2)
end
part("M28 57H52L54 66H42L40 63L38 66H26Z", {P.a, P.b, P.H}, 2)
part("M29 38H51L53 60H27Z", P.KHAKI, 3, function(c) c:rect(0, 57, 75, 3, P.h):rect(35, 57, 5, 3, P.y) end)
part("M25 17H51V34H25Z", P.SKIN, 2, function(c)
    c:rect(0, 17, 75, 4, P.t):ellipse(34, 27, 8, 5, P.S):stamp(EYES, 27, 24)
    c:rect(26, 22, 6, 1, P.r):line(37, 22, 43, 21, P.r)
end)
part("M25 30Q36 33 45 29L47 20H52V33Q52 43 44 45L41 44L36 49L33 46L29 46Q22 40 25 30Z", BEARD, 2, function(c)
    c:stamp(grid("kkkkkkkkk .kwwwwwk ..kkkkk", P), 30, 36):line(31, 41, 32, 44, P.r):line(43, 38, 41, 42, P.r)
end)
part("M33 31Q26 29 22 33L19 31Q20 37 27 36L33 34Q44 39 47 31L43 33Q39 29 33 31Z", BEARD, 1)
part("M51 24Q56 22 55 27L51 30Z", P.SKIN, 1)
scene.ball(figure:ellipse(32.5, 30, 4, 3.2, P.t), 32.5, 29.5, 3.2, 2.6, P.SKIN)
part("M36 1H42V4H36Z", SHELL, 1)
part("M24 16Q24 3 39 3Q54 3 54 17Z", SHELL, 4, function(c)
    c:lines({38, 4, 34, 7, 33, 11}, P.a):lines({41, 4, 45, 7, 46, 11}, P.a)
    c:rect(0, 11, 75, 4, P.c):rect(0, 14, 75, 2, P.d):rect(27, 11, 9, 1, P.C)
end)
part("M16 20Q20 15 28 15H52Q58 17 62 23Q54 21 48 19H28Z", SHELL, 1)
part("M20 53H36L52 52L54 59L38 56H20Z", P.LEATHER, 1)
part("M3 43Q8 49 16 49H38V53H16Q8 53 3 59Z", P.BRASS, 2, function(c)
    c:rect(18, 48, 2, 6, P.h):rect(30, 48, 2, 6, P.h):rect(33, 49, 5, 4, P.M):line(7, 49, 15, 50, P.w)
end)
figure:ellipse(3.5, 51, 3.5, 9.5, P.k):ellipse(3.5, 51, 2.5, 8.5, P.Y):ellipse(3.5, 51, 1.5, 6, P.h)
part("M22 53H28V58H23Z", P.SKIN, 1)
part("M50 49H56Q56 57 48 57H39V52H49Z", P.SKIN, 2, function(c) c:dots({40, 54, 41, 54}, P.t) end)
part("M48 46Q50 42 54 43Q58 45 57 50H48Z", P.KHAKI, 2)
portrait(figure:stamp(PARROT, 58, 23):shadow(39, 76, 22, 3):pad(0, 0, 0, 6))
