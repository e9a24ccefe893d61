-- What the spirits come out from behind. All three are as wide, and a spirit appears behind their column 138.

local scene = require "world.scene"
local P = require "palette"
local carpentry = require "carpentry"
local garden = require "garden"

local WIDTH = 168
local beam = carpentry.beam

local function add(name, c)
    scene.standing(name, c:behind(function(ground) ground:roundRect(-8, c.h - 12, WIDTH + 8, 12, 5, P.gloom) end))
end

local WISP = grid([[
    ...b
    ..ba
    ..aab
    .baGa.b
    baGGGab
    baGwGab
    .baGab
    ..bbb
]], P)

local function wisp(c, x, y) return carpentry.glow(c, x + 3.5, y + 5, 8, P.a):stamp(WISP, x, y) end

local CHARM = grid("YYY YrY YrY YYY YrY yyy", P)

--- The shrine that held the spirits: its seals are torn, and its doors stand ajar.
local function shrine()
    local c = scene.inked(WIDTH, 84, function(s)
        s:rect(0, 46, 104, 28, function(x) return x % 4 == 0 and P.j or P.h end)
        for x = 6, 90, 28 do
            beam(s, x, 46, 3, 28, P.LACQUER)
            s:rect(x + 8, 54, 15, 10, function(i, j) return (i % 3 == 0 or j % 3 == 0) and P.j or P.b end)
        end
        s:rect(104, 24, 59, 50, function(x) return x % 5 == 0 and P.j or P.h end)
        s:rect(118, 42, 32, 32, function(x, y) return (x % 3 == 0 or y % 3 == 0) and P.H or P.j end)
        s:frame(117, 41, 34, 34, P.k):rect(129, 42, 10, 32, gradient({P.b, P.a, P.G, P.a, P.b}, 129, 0, 139, 0))
        s:rect(128, 42, 1, 32, P.k):rect(139, 42, 1, 32, P.k):dots({131, 55, 132, 56, 135, 56, 136, 55}, P.k)
        for _, x in ipairs {103, 159} do beam(s, x, 24, 5, 50, P.LACQUER) end
        beam(s, 101, 33, 65, 3, P.LACQUER)
        for _, at in ipairs {{111, 52}, {122, 55}, {143, 51}, {153, 58}, {112, 63}} do s:stamp(CHARM, at[1], at[2]) end
        carpentry.footing(s, 0, 73, 166, 8)
        for step = 0, 2 do beam(s, 122 - step * 2, 73 + step * 3, 24 + step * 4, 3, P.STONE) end
        s:rect(128, 73, 12, 9, alpha(P.a, 0.35))
    end, P.k)
    c:stamp(carpentry.roof(140, 20, 16, P.SLATE), -36, 30):stamp(carpentry.roof(78, 27, 19, P.SLATE), 90, 5)
    c:rect(110, 22, 53, 12, function(x, y) return not c:get(x, y) and P.j or nil end)
    carpentry.rope(c, 107, 159, 37)
    add("shrine", wisp(wisp(c, 92, 56), 86, 16))
end

local function thicket()
    local c = canvas(WIDTH, 68)
    local clumps = {}
    for x = 8, 152, 16 do clumps[#clumps + 1] = {x, 20 + x % 3 * 2, 15} end
    c:rect(0, 18, 163, 44, P.d):stamp(garden.foliage(WIDTH, 68, clumps, {P.f, P.f, P.d, P.d}):outline(P.k))
    c:rect(114, 11, 48, 12, P.d):stamp(garden.bamboo(WIDTH + 6, 62, 7, 5, 0.55), -2, 0)
    c:stamp(garden.bamboo(WIDTH + 10, 62, 11, 9, 0.1), -7, 0)
    c:stamp(scene.inked(WIDTH, 68, function(fence)
        for x = 0, 162, 3 do beam(fence, x, 47 + x % 2, 3, 17, {0xB8A888, 0x8C7C70, 0x54485C}) end
        for _, y in ipairs {51, 59} do beam(fence, 0, y, 166, 2, P.TIMBER) end
    end, P.k))
    for x = 42, 154, 28 do carpentry.lantern(c, x, 40) end
    add("thicket", c)
end

local FOX = grid([[
    ..........k...k
    .........kMk.kmk
    .........kMekkmk
    .........kMMMmmmk
    ..kk.....kMmmkmmmkk
    .kMmk....kMmmmmmmmmk
    kMMmek...kmmmmeeekk
    kMmmek...kRrrrrkk
    kMmmek..kMRrrrrqk
    kMmmek..kMmrrrqk
    .kMmek.kMmmmrqek
    .kMmekkMMmmmmmek
    ..kmekMMmmmemmek
    ..kmekMmmmmekmek
    ...kekMmmmeekmek
    ....kkmmmmmekmmek
    ..kkkkkkkkkkkkkkkk
    ..kMMMMMMMMMMMMMmk
    ..kmmmmmmmmmmmmeek
    ...kkkkkkkkkkkkkk
    ...kMmmmmmmmmmeek
    ...kMmmeeeeemmeek
    ...kMlmmmmmmmmeek
    ..kkLllmmmmmmmeekk
    ..kMllmmmmmmmmeeek
    ..kkkkkkkkkkkkkkkk
]], P)

local function rockery()
    local c = canvas(WIDTH, 70):rect(112, 22, 50, 44, P.d)
    local hedge = {}
    for x = 6, 110, 17 do hedge[#hedge + 1] = {x, 38 + x % 3 * 3, 16} end
    for _, clump in ipairs {{122, 42, 14}, {152, 40, 13}, {152, 54, 13}} do hedge[#hedge + 1] = clump end
    c:rect(0, 42, 120, 22, P.d):stamp(garden.foliage(WIDTH, 70, hedge, P.LEAVES):outline(P.k))
    c:stamp(scene.inked(WIDTH, 70, function(wood)
        wood:lines({130, 63, 132, 52, 129, 40, 132, 30}, P.h, 5):lines({130, 33, 121, 28, 117, 20}, P.h, 2)
        return wood:lines({131, 31, 144, 28, 152, 20}, P.h, 2):light{ramps = {[P.h] = {P.H, P.j}}}
    end, P.k))
    -- A maple, whose leaves stay calm under the fire button where blossom would not. They hang low enough to hide
    -- where the trunk forks, which would read as a letter in the button.
    local crown = {{136, 15, 14}, {117, 20, 13}, {153, 20, 12}, {135, 25, 12}, {121, 33, 10}, {145, 33, 10}}
    c:stamp(garden.foliage(WIDTH, 70, crown, P.LEAVES):outline(P.k))
    scene.arrange(c, {
        {garden.rock(36, 28), 18, 68}, {garden.rock(24, 16), 44, 69}, {garden.rock(34, 32), 98, 67},
        {garden.rock(20, 12), 68, 69}, {garden.rock(22, 15), 116, 69}, {FOX, 152, 69},
    })
    -- No lantern here: the fire button stands over the rockery at every width, and its glow read as part of it.
    add("rockery", c)
end

shrine()
thicket()
rockery()
