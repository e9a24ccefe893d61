-- The street's traffic, all of it standing still: a saloon car, a tram and the bootleggers' van.

local scene = require "world.scene"
local P = require "palette"
local facade = require "facade"

local ledge = facade.ledge

local vehicles = {}

local function wheel(c, x, y, radius)
    c:circle(x, y, radius + 1, P.k):circle(x, y, radius, P.x):circle(x, y, radius - 1.5, P.CHROME[1])
    return c:circle(x, y, radius - 3, P.WINE[2]):rect(x - 1, y - 1, 2, 2, P.M)
end

local function panel(c, path, tones, depth) return c:stamp(scene.shape(c.w, c.h, path, tones, depth):outline(P.k)) end

--- Faces right.
function vehicles.saloon(paint)
    local c = canvas(76, 31):ellipse(37, 28, 36, 3, P.shade)
    panel(c, "M5 24Q5 14 10 11Q11 2 18 2H42Q45 2 47 11L66 12Q68 12 68 15V24Z", paint, 2)
    for _, x in ipairs {15, 30} do c:roundRect(x, 5, 13, 6, 1, P.glass):line(x + 3, 9, x + 6, 6, P.amber) end
    c:rect(10, 13, 56, 1, paint[1]):rect(29, 12, 1, 11, P.k):rect(45, 12, 1, 11, P.k):rect(31, 15, 3, 1, P.M)
    c:rect(66, 12, 3, 11, P.CHROME[1]):rect(67, 13, 1, 9, P.e):dots({49, 16, 51, 16, 53, 16}, P.k)
    panel(c, "M2 25Q6 16 16 16Q24 16 26 23H42Q50 16 59 16Q68 16 71 24L69 25Z", P.IRON, 2)
    c:roundRect(67, 13, 5, 4, 1, P.Y):rect(70, 23, 4, 2, P.CHROME[1]):rect(3, 18, 2, 2, P.r)
    return wheel(wheel(c, 16, 24, 5), 59, 24, 5)
end

local PASSENGER = grid([[
    ...jjjj
    ...jjjj
    .jjjjjjjjj
    ...jjjj
    ...jjjjj
    ...jjj
    .jjjjjjj
    jjjjjjjjj
    jjjjjjjjj
]], P)

function vehicles.tram()
    return scene.inked(168, 66, function(c)
        c:lines({132, 8, 108, 1}, P.m):rect(0, 52, 160, 9, P.k)
        for _, x in ipairs {24, 42, 120, 138} do
            c:circle(x, 57, 6, P.e):circle(x, 57, 4, P.x):circle(x, 57, 1.5, P.m)
        end
        c:roundRect(-8, 6, 171, 14, 5, P.WINE[2]):rect(0, 6, 159, 1, P.WINE[1])
        for x = 4, 150, 9 do c:rect(x, 9, 5, 2, P.o) end
        ledge(c, 0, 13, 166, 3, P.WINE)
        c:rect(0, 16, 164, 20, P.STONE[1]):rect(0, 16, 164, 2, P.STONE[3])
        for i = 0, 9 do
            local x = 4 + i * 16
            c:roundRect(x - 1, 19, 14, 16, 3, P.j):roundRect(x, 20, 12, 14, 2, facade.lamplight(20, 14))
            if i % 3 ~= 1 and i < 9 then c:stamp(PASSENGER, x + 1, 25, {flipX = i % 2 == 0}) end
        end
        ledge(c, 0, 36, 164, 18, P.GREEN):rect(0, 39, 164, 1, P.c):rect(0, 50, 164, 1, P.c)
        c:stamp(lettering("DOWNTOWN 7", P.C), 108, 42):stamp(lettering("CITY LINES", P.C), 30, 42)
        c:roundRect(162, 41, 4, 6, 1, P.Y)
        ledge(c, 150, 53, 16, 3, P.CHROME)
    end, P.k)
end

local BOTTLE = grid(".y. .G. .G. GGg Gwg Gwg GGg", {y = P.y, G = P.GREEN[1], g = P.GREEN[2], w = P.C})

--- Faces left. It claims to carry milk, but the bottles are green.
function vehicles.van()
    local c = canvas(102, 64):rect(14, 46, 84, 13, P.k)
    panel(c, "M4 52V37Q4 34 8 34L21 33L24 19Q25 16 29 16H44V52Z", P.WINE, 2)
    c:roundRect(27, 20, 13, 11, 2, P.glass):line(30, 28, 35, 23, P.amber):rect(36, 35, 3, 1, P.M)
    c:rect(3, 35, 3, 15, P.CHROME[1]):roundRect(0, 37, 5, 5, 2, P.Y)
    c:stamp(scene.inked(c.w, c.h, function(box)
        box:roundRect(43, 3, 57, 48, 4, P.OCHRE[2]):rect(46, 3, 51, 1, P.STONE[1]):rect(97, 6, 3, 43, P.OCHRE[3])
        box:rect(43, 8, 57, 1, P.OCHRE[3]):roundRect(47, 12, 47, 25, 3, P.STONE[1])
        ledge(box, 43, 41, 57, 10, P.WINE)
        for _, hole in ipairs {{89, 15}, {92, 21}, {50, 33}, {95, 38}} do
            box:rect(hole[1], hole[2], 2, 2, P.k):set(hole[1] + 1, hole[2] + 2, P.w)
        end
    end, P.k))
    panel(c, "M3 54Q6 44 17 44Q27 44 31 52H60Q63 44 72 44Q82 44 85 54Z", P.IRON, 2)
    wheel(wheel(c, 17, 55, 7), 72, 55, 7)
    for x = 87, 95, 4 do c:stamp(BOTTLE, x, 50) end
    return ledge(c, 85, 55, 15, 8, P.FELT):frame(84, 55, 17, 9, P.k):rect(86, 59, 13, 1, P.j)
end

vehicles.parked = scene.standing("saloon", vehicles.saloon(P.WINE))

return vehicles
