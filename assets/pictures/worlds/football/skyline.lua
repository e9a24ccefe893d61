-- What rises over the stands: floodlights, the scoreboard, the town and the sky's traffic.

local scene = require "world.scene"
local P = require "palette"

local skyline = {}

skyline.floodlight = scene.standing("floodlight", scene.inked(30, 64, function(c)
    c:line(12, 16, 10, 63, P.w):line(17, 16, 19, 63, P.e)
    for y = 18, 58, 8 do c:lines({12, y, 17, y + 4, 12, y + 8}, P.g) end
    c:roundRect(1, 1, 28, 16, 2, P.e)
    for x = 3, 23, 5 do
        for y = 3, 11, 4 do c:rect(x, y, 4, 3, P.Y):rect(x, y, 2, 1, P.w) end
    end
end, P.step))

scene.standing("scoreboard", scene.inked(64, 50, function(c)
    c:rect(10, 28, 4, 22, P.e):rect(50, 28, 4, 22, P.e)
    c:roundRect(1, 1, 62, 29, 2, P.g):rect(2, 1, 60, 1, P.w):rect(3, 3, 58, 24, P.k)
    c:stamp(lettering("HOME", P.R), 6, 5):stamp(lettering("AWAY", P.V), 41, 5)
    c:stamp(lettering("2", P.y):enlarge(2), 11, 13):stamp(lettering("2", P.y):enlarge(2), 47, 13)
    c:rect(24, 13, 16, 9, P.n):stamp(lettering("89", P.A), 32, 17, {centre = true})
end, P.n))

local town, pick = canvas(190, 40), random(5)
for x = 0, town.w - 20, 17 do
    local w, top = pick(11, 16), pick(2, 20)
    town:rect(x, top, w, 40, 0xA8D0EC):rect(x + w - 3, top, 3, 40, 0x94BCE4):rect(x + 2, top - 2, 4, 2, 0xA8D0EC)
    for y = top + 3, 36, 4 do town:rect(x + 2, y, w - 7, 1, 0xD4ECF8) end
end
for x = 4, town.w, 13 do scene.ball(town, x, pick(30, 35), 9, 8, {0x9CD8A8, 0x78C0A0, 0x64A8A0}) end
skyline.town = scene.standing("town", town)

local cloud = canvas(60, 18)
for _, puff in ipairs {{47, 15, 12, 6}, {35, 11, 10, 8}, {23, 10, 10, 10}, {11, 16, 11, 6}} do
    scene.ball(cloud, puff[1], puff[2], puff[3], puff[4], {P.w, P.w, 0xD4E8FA})
end
scene.standing("cloud", cloud)

skyline.blimp = scene.standing("blimp", scene.inked(54, 23, function(c)
    c:polygon({38, 9, 48, 1, 53, 1, 50, 9, 53, 17, 48, 17}, P.r):roundRect(17, 15, 13, 6, 2, P.N)
    scene.ball(c, 24, 9, 23, 8, {P.w, P.w, P.g})
    c:inside(function(paint) paint:rect(0, 0, 7, 18, P.r) end)
    c:dots({20, 18, 23, 18, 26, 18}, P.A):stamp(lettering("GOAL", P.r), 25, 8, {centre = true})
end, P.step))

local sun = canvas(34, 34):circle(17, 17, 17, alpha(P.w, 0.2)):circle(17, 17, 13, alpha(P.Y, 0.45))
skyline.sun = scene.standing("sun", sun:circle(17, 17, 9, P.Y):circle(17, 17, 7, 0xFFFCE4))

return skyline
