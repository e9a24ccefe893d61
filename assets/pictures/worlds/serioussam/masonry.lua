-- The temple builders' stonework.

local scene = require "world.scene"
local P = require "palette"

local masonry = {}

local FRET = grid([[
    jjjjjj.j
    j....j.j
    j.jj.j.j
    j.jjjj.j
    j......j
]], {j = P.joint})

--- Lays an outlined, shaded SVG path on `image`; `detail` draws within it.
masonry.carve = scene.panelMaker(P.k)

--- A wall of weathered blocks in the shape of `path`.
function masonry.wall(image, path, seed)
    local roll = random(seed)
    return masonry.carve(image, path, P.STONE, 2, function(c)
        for y = 0, c.h, 8 do
            local x = -roll(10)
            c:rect(0, y, c.w, 1, P.joint)
            while x < c.w do
                local width = roll(12, 19)
                if roll() < 0.3 then c:rect(x, y + 1, width, 7, 0x8C987C) end
                c:rect(x, y, 1, 8, P.joint):rect(x + 1, y + 1, width - 4, 1, P.stoneLight)
                c:rect(x + 3, y + 7, width - 3, 1, P.stoneShade)
                if roll() < 0.2 then c:rect(x + 1, y + 1, 7, 2, P.l):rect(x + 2, y + 3, 2, 2, P.f) end
                x = x + width
            end
        end
    end)
end

--- A band of key pattern, nine pixels high.
function masonry.frieze(image, x, y, width)
    return masonry.carve(image, ("M%d %dh%dv9h%dZ"):format(x, y, width, -width), P.STONE, 1, function(c)
        for left = x + 2, x + width - 9, 9 do c:stamp(FRET, left, y + 2) end
    end)
end

--- A god's face, 34 x 38 pixels, with eyes of the three `gem` tones.
function masonry.face(image, x, y, gem)
    local face = canvas(36, 40)
    masonry.carve(face, "M1 12H35V28H1Z", P.STONE, 2, function(c) c:rect(2, 22, 32, 3, P.y):rect(2, 24, 32, 1, P.o) end)
    masonry.carve(face, "M5 6H31V33L27 39H9L5 33Z", P.STONE, 3, function(c)
        c:rect(5, 10, 26, 3, P.stoneShade)
        for _, left in ipairs {8, 21} do
            c:rect(left, 14, 7, 5, P.k):rect(left + 1, 15, 5, 3, gem[2]):rect(left + 1, 15, 2, 1, gem[1])
            c:rect(left, 20, 6, 1, P.stoneLight)
        end
        c:polygon({16, 13, 20, 13, 22, 25, 14, 25}, P.stoneLight)
        c:polygon({19, 13, 20, 13, 22, 25, 19, 25}, P.stoneShade)
        c:rect(14, 25, 9, 1, P.joint):rect(10, 28, 16, 6, P.k):rect(11, 35, 12, 1, P.stoneLight)
        for left = 11, 23, 4 do c:rect(left, 29, 2, 2, P.A) end
    end)
    return image:stamp(masonry.frieze(face, 3, 1, 30), x, y)
end

--- A bowl of fire that stands on x, y.
function masonry.brazier(image, x, y)
    return image:stamp(grid([[
        ......R
        ...R.RR
        ...RRRyR.R
        ..RRyyyRRR
        ..RyyYYyyR
        ..RyYwwYyR
        kkkkkkkkkkkk
        kYYyyyyyyook
        .kyyyyyoook
        ..kkkookkk
        ..kyyoook
    ]], P), x, y, {feet = true})
end

return masonry
