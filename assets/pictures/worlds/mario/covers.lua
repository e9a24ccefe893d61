-- What the beetles come out from: the potting shed, the berry hedge and the compost bin.

local scene = require "world.scene"
local P = require "palette"
local produce = require "produce"

local WIDTH = 160
local panel = scene.panelMaker(P.k)

local function add(name, image)
    scene.standing(name, image:behind(function(c) c:roundRect(0, c.h - 8, WIDTH, 8, 3, P.shade) end))
end

local function sign(image, text, x, y)
    local letters = lettering(text, P.v)
    local left = x - letters.w // 2
    image:rect(left - 3, y, letters.w + 6, 11, P.Y):frame(left - 3, y, letters.w + 6, 11, P.k)
    return image:stamp(letters, left, y + 3)
end

--- Level boards `height` pixels apart.
local function boards(image, x, y, w, h, tones, height)
    image:rect(x, y, w, h, tones[2])
    for top = y, y + h - height, height do
        image:rect(x, top, w, 1, tones[1]):rect(x, top + height - 1, w, 1, tones[3])
        image:rect(x + top * 37 % (w - 8), top + 2, 6, 1, mix(tones[2], tones[3], 0.5))
    end
    return image:frame(x - 1, y - 1, w + 2, h + 2, P.k)
end

local function shed()
    local c = canvas(WIDTH, 92)
    boards(c, 1, 46, 90, 42, P.WOOD, 6)
    panel(c, "M0 34H92V47H0Z", P.ZINC, 1, function(roof) roof:rect(0, 35, 92, 11, pattern(grid("Mmme", P))) end)
    for x = 10, 60, 24 do c:rect(x, 52, 14, 12, P.d):frame(x, 52, 14, 12, P.w):line(x + 3, 60, x + 8, 54, P.C) end
    panel(c, "M88 29L123 7L158 29V89H88Z", P.TEAL, 3, function(wall) boards(wall, 80, 5, 90, 90, P.TEAL, 6) end)
    panel(c, "M84 28L123 2L159 26V32L123 9L84 34Z", P.CLAY, 2)
    c:circle(123, 22, 5, P.w):circle(123, 22, 3.5, P.n):rect(122, 18, 1, 8, P.w):rect(119, 22, 8, 1, P.w)
    sign(c, "SEEDS", 123, 30)
    panel(c, "M129 45H151V88H129Z", P.STRAW, 2, function(door)
        for x = 134, 148, 5 do door:rect(x, 46, 1, 42, P.o) end
        door:rect(143, 51, 8, 2, P.e):rect(143, 78, 8, 2, P.e):rect(131, 63, 2, 3, P.k)
    end)
    c:rect(97, 46, 24, 17, P.n):line(100, 57, 107, 48, P.p, 2):frame(97, 46, 24, 17, P.w):rect(108, 46, 2, 17, P.w)
    c:frame(96, 45, 26, 19, P.k):stamp(produce.leafy(canvas(30, 12):rect(3, 4, 24, 6, P.f), 2), 94, 55)
    for x = 98, 118, 5 do c:stamp(produce.daisy:recolour{[P.w] = x % 2 == 0 and P.R or P.r}, x, 57 + x % 2) end
    panel(c, "M96 64H122L121 69H97Z", P.WOOD, 1)
    -- The gutter drains into the water butt.
    panel(c, "M76 45H87V48H80V64H76Z", P.ZINC, 1)
    return panel(c, "M68 62H88Q91 76 88 90H68Q65 76 68 62Z", P.WOOD, 4, function(butt)
        butt:rect(60, 67, 40, 2, P.e):rect(60, 83, 40, 2, P.e)
    end)
end

local function hedge()
    local mass = canvas(WIDTH, 66):roundRect(-10, 16, 168, 48, 3, P.f):roundRect(104, 5, 54, 40, 6, P.f)
    for x = 8, 100, 23 do mass:ellipse(x, 18, 15, 7 + x % 4, P.f) end
    local c, pick = produce.leafy(mass:rect(0, 48, 157, 16, P.F), 5):outline(P.k), random(9)
    for x = 6, 150, 7 do c:stamp(grid("Rr rr", P), x, pick(x > 104 and 10 or 18, 52)) end
    c:stamp(scene.inked(20, 54, function(ladder)
        for y = 7, 48, 7 do ladder:rect(3, y, 13, 2, P.u) end
        ladder:rect(2, 1, 2, 52, P.W):rect(15, 1, 2, 52, P.W)
    end), 82, 11)
    c:stamp(scene.inked(44, 34, function(board) board:rect(21, 10, 3, 23, P.u) end), 110, 31)
    return sign(c, "NO BUGS", 132, 30)
end

local function compost()
    local c = canvas(WIDTH, 80)
    panel(c, "M103 24Q110 9 128 10Q150 8 157 24Z", {P.soilLight, P.soil, P.v}, 3, function(heap)
        heap:dots({112, 19, 113, 19, 140, 14, 141, 15, 149, 20}, P.L):dots({120, 14, 121, 14, 134, 20, 135, 20}, P.A)
    end)
    c:stamp(grid(".kkk kRRRk kkRRk .kRkk .kRRk ..kRk", P), 142, 9):stamp(produce.pumpkin(8), 113, 3)
    boards(c, 104, 22, 54, 56, P.WOOD, 8)
    for _, x in ipairs {103, 154} do
        panel(c, ("M%d 18h5V78h-5Z"):format(x), P.WOOD, 1)
        for y = 25, 74, 8 do c:set(x + 2, y, P.k) end
    end
    c:stamp(produce.pot, 112, 72):stamp(produce.pot, 112, 68):stamp(produce.pot, 124, 72)
    c:stamp(produce.carrot:crop(0, 0, 7, 5), 125, 67)
    -- A long heap of finished compost, plain enough that the fire button reads over it on wide screens.
    panel(c, "M-12 78V46Q10 34 40 36Q72 38 104 30V78Z", {P.soilLight, P.soil, P.v}, 3, function(heap)
        heap:dots({14, 42, 15, 42, 46, 40, 47, 40, 80, 37, 81, 38}, P.soilLight)
    end)
    return c
end

add("shed", shed())
add("hedge", hedge())
add("compost", compost())
