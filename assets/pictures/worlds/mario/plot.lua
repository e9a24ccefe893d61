-- What stands behind and between the paths: the fence, the greenhouse, the beds and the gardener's things.

local scene = require "world.scene"
local P = require "palette"
local produce = require "produce"

local plot = {}
local function add(name, image) plot[name] = scene.standing(name, image) end
local panel = scene.panelMaker(P.k)

--- Adds a piece above a ground shadow that is `reach` pixels to either side.
local function addGrounded(name, image, reach)
    add(name, image:pad(0, 0, 0, 2):shadow(image.w / 2 + 1, image.h - 1, reach, 2.5, P.shade))
end

local fence = canvas(96, 20):rect(0, 7, 96, 2, P.g):rect(0, 14, 96, 2, P.g)
for x = 0, fence.w - 1, 6 do fence:rect(x + 1, 2, 4, 17, P.w):rect(x + 2, 1, 2, 1, P.w):rect(x + 4, 2, 1, 17, P.g) end
fence:behind(function(c)
    for x = 0, c.w, 16 do scene.ball(c, x, 14, 11, 9 + x % 3, {P.grassDark, 0x589058, 0x487C54}) end
end)
add("fence", fence:rect(0, 18, fence.w, 2, P.grassDark))

local function tomatoPlant(seed)
    local plant = produce.leafy(canvas(18, 24):ellipse(9, 13, 5, 9, P.f), seed):outline(P.F)
    return plant:stamp(produce.tomato, 3, 8 + seed % 3):stamp(produce.tomato, 9, 14):stamp(produce.tomato, 9, 4)
end

addGrounded("greenhouse", scene.inked(88, 62, function(c)
    local GLASS, GLINT = 0x9CD4D0, alpha(P.w, 0.45)
    c:polygon({3, 26, 44, 5, 85, 26, 85, 61, 3, 61}, GLASS):rect(3, 26, 82, 24, 0x7CBCB8)
    for i, x in ipairs {3, 17, 53, 67} do c:stamp(tomatoPlant(i), x, 29) end
    c:line(44, 8, 44, 14, P.e):ellipse(44, 17, 7, 3, P.l):ellipse(44, 20, 5, 3, P.u):dots({40, 16, 47, 15, 44, 17}, P.r)
    c:inside(function(glass)
        for _, x in ipairs {4, 28, 60} do glass:line(x, 44, x + 26, 8, GLINT, 3) end
        for _, x in ipairs {3, 18, 34, 52, 68, 83} do glass:rect(x, 0, 2, 50, P.w):rect(x + 1, 27, 1, 23, P.g) end
    end)
    c:rect(3, 25, 82, 2, P.w):rect(3, 50, 82, 11, pattern(grid("Aaaaaab aaaaaab bbbbbbb aabAaaa aabaaaa bbbbbbb", P)))
    c:rect(2, 49, 84, 2, P.M):rect(35, 27, 18, 34, P.c):frame(35, 27, 18, 34, P.d):rect(38, 30, 12, 15, GLASS)
    c:line(39, 40, 46, 31, P.w):frame(38, 49, 12, 9, P.d):rect(36, 28, 1, 32, P.C):rect(49, 46, 2, 2, P.y)
    c:lines({2, 25, 43, 4, 85, 25}, P.w, 2):rect(43, 1, 2, 4, P.w)
end), 43)

local tree = panel(canvas(72, 84), "M31 40H41Q39 70 46 82H26Q33 70 31 40Z", P.WOOD, 4)
local crown = canvas(72, 58):ellipse(36, 21, 22, 17, P.f):ellipse(21, 36, 17, 15, P.f):ellipse(50, 37, 17, 15, P.f)
tree:stamp(produce.leafy(crown, 3):outline(P.F))
for _, apple in ipairs {{22, 16}, {42, 11}, {33, 28}, {12, 35}, {52, 27}, {24, 42}, {46, 42}, {59, 38}, {52, 79}} do
    tree:stamp(produce.tomato, apple[1], apple[2])
end
addGrounded("apple_tree", tree, 24)

-- Runner beans, each wound round its own cane.
local poles = scene.inked(40, 50, function(c)
    for x = 6, 34, 13 do c:rect(x, 1, 1, 48, P.Y) end
    c:rect(1, 5, 38, 1, P.W)
end, P.v)
local BEAN_LEAF = grid(".FFF FLLlF FLllfF .FlfF ..FF", P)
local BEAN_POD = grid(".F FLF FLF FLF FlF .FlF ..F", P)
for cane, top in ipairs {12, 7, 17} do
    local x = cane * 13 - 7
    for y = 42, top, -5 do
        local left = y % 2 == 0
        poles:line(x - 1, y + 4, x + 1, y + 2, P.l):stamp(BEAN_LEAF, left and x - 6 or x + 1, y, {flipX = left})
    end
    poles:stamp(BEAN_POD, x + 2, 21 + cane % 2 * 10):rect(x - 3, top + 7, 2, 2, P.r)
end
addGrounded("bean_poles", poles, 18)

-- The crow is not impressed.
local scarecrow = panel(canvas(44, 54), "M21 30H24V53H21Z", P.WOOD, 1)
panel(scarecrow, "M1 22L8 23H36L43 22L40 25L43 29L36 27H8L1 29L4 25Z", P.STRAW, 1)
panel(scarecrow, "M15 36H30L31 44L26 41L22 44L19 41L14 44Z", P.STRAW, 1)
panel(scarecrow, "M7 22L22 20L37 22L36 29L28 27L31 39L26 37L23 40L19 37L14 39L17 27L8 29Z", P.PLUM, 2, function(c)
    c:rect(10, 23, 4, 3, P.C):rect(14, 32, 17, 1, P.W):line(22, 22, 22, 38, P.n):dots({24, 26, 24, 30, 24, 34}, P.y)
end)
scarecrow:stamp(produce.pumpkin(8), 13, 5):stamp(grid("kk...kk kk...kk . k.....k .kkkkk", P), 18, 12)
panel(scarecrow, "M17 2H26L28 9H15Z", P.ZINC, 2)
addGrounded("scarecrow", scarecrow:stamp(grid("..kkk yykwk ..kkkkk ..kenkkkk ...kkkk.kk ....o.o", P), 31, 14), 9)

local sunflowers = canvas(44, 50):stamp(produce.sunflower(50), 12, 0):stamp(produce.sunflower(38), 0, 12)
addGrounded("sunflowers", sunflowers:stamp(produce.sunflower(34), 25, 16), 17)

--- A raised bed with a row of `crop` and a label at its end.
local function bed(crop, count, step)
    local width = count * step + 12
    local image = scene.inked(width, 19, function(c)
        c:rect(1, 7, width - 2, 7, P.soil):rect(1, 7, width - 2, 1, P.u):rect(1, 14, width - 2, 4, P.u)
        c:rect(1, 14, width - 2, 1, P.W):dots({3, 16, width - 4, 16, width // 2, 15, width // 2, 16}, P.v)
        c:rect(4, 5, 1, 7, P.W):rect(2, 2, 5, 4, P.w):rect(3, 3, 3, 1, P.e)
    end, P.v)
    for i = 0, count - 1 do image:stamp(crop, 9 + i * step, 13 - crop.h - i % 2, {flipX = i % 3 == 1}) end
    return image
end
add("cabbages", bed(produce.cabbage, 4, 15))
add("red_cabbages", bed(produce.redCabbage, 3, 15))
add("carrots", bed(produce.carrot, 5, 8))

--- A strip of dug earth with seedlings, low enough to lie between two paths.
local function seedlings(count)
    local image = canvas(count * 9 + 6, 9)
    local earth = mix(P.soilLight, P.grassDark, 0.25)
    image:roundRect(0, 4, image.w, 5, 2, earth):rect(2, 8, image.w - 4, 1, darker(earth, 0.15))
    for i = 0, count - 1 do image:stamp(grid("LL.Ll Lllll .flf ..f ..f", P), 5 + i * 9, 1 + i % 2) end
    return image
end
add("seedlings", seedlings(6))
add("seedlings_short", seedlings(3))
add("daisies", canvas(20, 8):stamp(produce.daisy, 0, 2):stamp(produce.daisy, 7, 4):stamp(produce.daisy, 15, 0))

addGrounded("watering_can", grid([[
    .........kkkk
    kk......kM..mk
    kMk....kkkkkkkkkk
    kmMk...kMMmmmek..k
    .kkMk..kMmmmmek..k
    ...kMk.kMccccdk..k
    ....kmkkMmmmmek.k
    .....kmmMmmmmekk
    ......kkMmmmeek
    .......kkkkkkkk
]], P), 8)

local barrow = canvas(46, 30):stamp(produce.pumpkin(8), 8, 0):stamp(produce.cabbage, 22, 6)
panel(barrow, "M9 22L44 13V15L32 19V28H30V20L9 24Z", P.WOOD, 1)
panel(barrow, "M4 13H37L32 22H12Z", P.TEAL, 2)
addGrounded("barrow", barrow:circle(10, 25, 5, P.k):circle(10, 25, 3, P.m):circle(10, 25, 1, P.e), 18)

addGrounded("pumpkins", canvas(40, 23):stamp(produce.pumpkin(12)):stamp(produce.pumpkin(7), 22, 8), 19)

return plot
