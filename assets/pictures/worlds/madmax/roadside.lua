-- What was left beside the road.

local scene = require "world.scene"
local P = require "palette"
local parts = require "parts"

local panel = parts.panel
local roadside = {}
local function add(name, image)
    roadside[name] = scene.standing(name, image:shadow(image.w / 2, image.h - 3, image.w / 2, 3, P.shade))
end

local CROW = grid("..kk .kRkk ykkkkk ..kknkk ..kkkkkkk ...k.k", P)

local function car(tones)
    return panel(canvas(60, 28), "M2 15L16 12L22 4H40L47 12L57 13V23H3Z", tones, 3, function(c)
        parts.stains(c, 14, 2):polygon({19, 12, 23, 6, 30, 6, 30, 12}, P.k):polygon({32, 6, 39, 6, 43, 12, 32, 12}, P.k)
        c:line(24, 7, 22, 10, P.C):rect(31, 13, 1, 9, P.k):circle(14, 23, 6, P.k):circle(46, 23, 6, P.k)
        c:rect(2, 16, 3, 2, P.g):rect(13, 21, 3, 2, P.m)
    end)
end
add("wreck", parts.wheel(canvas(60, 33):stamp(car {P.c, P.d, P.n}, 0, 6), 46, 27, 4, 0, P.RUST):stamp(CROW, 26, 3))
add("pile", canvas(70, 46):stamp(car(P.RUST), 0, 20):stamp(car {P.r, P.q, P.v}:flipX():rotate(-9), 8, 2))

local function drum(image, x, y)
    return panel(image, ("M%d %dh11v15h-11Z"):format(x, y), P.YELLOW, 3, function(c)
        c:rect(x, y + 3, 11, 1, P.u):rect(x, y + 12, 11, 1, P.u):stamp(grid("kk.kk kk.kk ..k .kkk", P), x + 3, y + 6)
        c:rect(x, y, 11, 2, P.l):rect(x + 1, y, 2, 6, P.l):rect(x + 1, y, 5, 1, P.L)
    end)
end
add("drums", drum(drum(drum(canvas(40, 36):ellipse(22, 33, 17, 3, P.l), 4, 17), 17, 18), 10, 2))

-- An old poster of the seaside, its words long since peeled away: the board scrolls under every counter
-- and button along the top of the screen, so it carries nothing that could be read there.
local billboard = canvas(74, 58)
for _, x in ipairs {14, 56} do parts.tube(billboard, {x, 44, x, 54}, P.v, 3) end
parts.tube(billboard, {14, 54, 56, 48}, P.v, 1)
panel(billboard, "M2 21H71V36L66 39L68 44L60 50H2Z", {P.w, P.g, P.m}, 1, function(c)
    c:rect(4, 23, 65, 25, P.c):rect(4, 33, 65, 8, P.d):rect(4, 41, 65, 7, P.y):rect(4, 41, 65, 1, P.Y)
    for _, wave in ipairs {{8, 35}, {27, 34}, {47, 36}, {15, 38}, {38, 39}, {57, 38}} do
        c:rect(wave[1], wave[2], 6, 1, P.C)
    end
    c:polygon({4, 23, 18, 23, 12, 27, 4, 30}, P.g):lines({4, 30, 12, 27, 18, 23}, P.m)
    parts.stains(c, 18, 6)
end)
add("billboard", billboard:stamp(CROW, 50, 14))

local station = canvas(116, 62)
panel(station, "M50 27H110V59H50Z", {P.g, P.m, P.e}, 3, function(c)
    parts.stains(c, 31, 3):rect(56, 39, 22, 12, P.k):rect(86, 38, 13, 21, P.k):rect(50, 54, 36, 2, P.q)
    c:line(55, 41, 78, 47, P.H, 2):line(55, 49, 78, 42, P.U, 2):dots({90, 46, 94, 46}, P.L)
end)
parts.tube(station, {9, 32, 9, 58}, P.m, 2)
for _, x in ipairs {18, 34} do
    panel(station, ("M%d 59v-16q5 -5 10 0v16Z"):format(x), P.RED, 2, function(c) c:rect(x + 2, 44, 6, 4, P.w) end)
    station:lines({x + 11, 46, x + 13, 53, x + 11, 56}, P.k)
end
add("station", panel(station, "M2 27L46 22H114V29H46L3 34Z", P.RED, 2, function(c)
    c:lines({2, 30, 46, 25, 114, 25}, P.w)
end))

local sign = parts.tube(canvas(26, 42), {12, 20, 11, 38}, P.m, 2)
add("sign", panel(sign, "M13 1L25 13L13 25L1 13Z", P.YELLOW, 1, function(c)
    c:stamp(parts.SKULL:recolour{[P.w] = P.k, [P.g] = P.k, [P.k] = P.y}, 9, 9)
end))

local tree = canvas(40, 50):lines({19, 47, 21, 32, 17, 20, 20, 8}, P.k, 3):lines({21, 32, 30, 23, 32, 13}, P.k, 2)
tree:lines({17, 22, 8, 16, 6, 7}, P.k, 2):line(30, 23, 38, 20, P.k):line(20, 8, 25, 1, P.k):line(8, 16, 1, 15, P.k)
add("tree", tree:lines({18, 46, 20, 32, 16, 21}, P.ashLight))
return roadside
