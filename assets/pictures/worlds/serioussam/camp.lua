-- The explorer's camp.

local scene = require "world.scene"
local P = require "palette"
local masonry = require "masonry"

local camp = canvas(84, 44):line(2, 41, 20, 8, P.g):line(20, 1, 20, 8, P.h):polygon({21, 1, 30, 3, 21, 6}, P.r)
masonry.carve(camp, "M20 8H48L64 40H34Z", {P.R, P.o, P.H}, 2, function(c)
    c:line(34, 8, 49, 40, P.H):rect(46, 26, 6, 5, P.A)
end)
masonry.carve(camp, "M20 8L35 40H6Z", {P.Y, P.y, P.o}, 2, function(c) c:polygon({20, 16, 27, 40, 14, 40}, P.h) end)
masonry.carve(camp, "M62 29H80V41H62Z", P.LEATHER, 2, function(c)
    c:rect(62, 33, 18, 1, P.k):rect(70, 32, 3, 4, P.y)
end)
camp:stamp(grid("..kkk .k...k .kkkkk .kYwYk .kYYyk .kyyok kkkkkkk", P), 66, 21)
scene.standing("camp", camp:shadow(42, 41, 41, 3, P.shade))
