-- The thunderhead that the pirates burst from, with their airship riding on top of it.

local scene = require "world.scene"
local P = require "palette"
local clouds = require "clouds"

local WIDTH, HEIGHT = 184, 250
local LANE_ROW, LANE_STEP = 94, 53

local function airship()
    local function part(draw) return scene.inked(WIDTH, 74, draw, P.k) end
    local image = part(function(c)
        c:polygon({24, 6, 42, 8, 62, 24, 62, 40, 42, 56, 24, 58, 30, 32}, P.e)
        c:polygon({24, 6, 30, 7, 35, 32, 30, 32}, P.y)
        c:rect(120, 2, 1, 12, P.H):polygon({120, 2, 104, 4, 109, 6, 103, 9, 120, 8}, P.r)
    end)
    image:stamp(part(function(c)
        c:polygon({108, 48, 156, 48, 160, 54, 168, 54, 158, 65, 112, 65}, P.h):rect(108, 55, 58, 1, P.y)
        c:rect(112, 62, 48, 1, P.j)
        for x = 116, 152, 9 do c:rect(x, 57, 4, 4, P.k):rect(x + 1, 58, 3, 3, P.Y) end
    end))
    return image:stamp(part(function(c)
        scene.ball(c, 106, 32, 68, 20, {P.L, P.l, P.f})
        c:inside(function(skin)
            for _, ry in ipairs {9, 16} do
                skin:stamp(canvas(WIDTH, 74):ellipse(106, 32, 68, ry, P.f):ellipse(106, 32, 67, ry - 1, CLEAR))
            end
            for _, x in ipairs {64, 96, 152} do skin:rect(x, 0, 3, 60, P.h):rect(x, 0, 1, 60, P.H) end
            skin:ellipse(178, 32, 13, 14, P.k):ellipse(178, 32, 12, 13, P.o):ellipse(178, 29, 12, 8, P.y)
            skin:rect(78, 34, 9, 7, P.H):dots({79, 35, 85, 35, 79, 39, 85, 39, 82, 35, 82, 39}, P.j)
        end)
        c:polygon({173, 29, 183, 32, 173, 35}, P.M)
    end))
end

local function tones(first) return {table.unpack(P.storm, first, first + 2)} end

--- A bolt that strikes down from under the billow at x, y.
local function lightning(image, x, y)
    local bolt = canvas(22, 42)
    bolt:polygon({11, 1, 17, 1, 11, 13, 17, 12, 10, 26, 14, 25, 3, 41, 7, 29, 3, 30, 9, 17, 4, 18}, P.Y)
    image:stamp(bolt:light{ramps = {[P.Y] = {P.w, P.y}}}:outline(alpha(P.Y, 0.25), true), x - 14, y + 2)
    clouds.heap(image, {{x, y - 2, 11}}, tones(3))
end

local pick = random(4)

--- A wall of billows down the picture, which bulges at the lanes.
local function wall(image, x, radius, first)
    local billows = {}
    for y = 66 + radius, HEIGHT + radius, radius do
        local bulge = math.cos((y - LANE_ROW) * 2 * math.pi / LANE_STEP)
        billows[#billows + 1] = {x + math.floor(5 * bulge) + pick(-3, 3), y, radius + pick(-2, 2)}
    end
    clouds.heap(image, billows, tones(first))
end

local storm = airship():pad(0, 0, 0, HEIGHT - 74):roundRect(-8, 70, 161, HEIGHT, 6, P.storm[3])
wall(storm, 147, 11, 1)
wall(storm, 130, 16, 2)
wall(storm, 104, 18, 3)
wall(storm, 76, 20, 3)
wall(storm, 44, 22, 3)
wall(storm, 10, 22, 3)
clouds.heap(storm, {{8, 54, 18}, {38, 63, 14}, {66, 68, 11}, {94, 73, 10}, {120, 75, 9}, {142, 74, 8}}, tones(2))
-- One bolt only, between the lanes and clear of the buttons that stand over the storm's edge.
lightning(storm, 108, 104)

-- Rags of cloud that the wind tears off.
for y = 72, HEIGHT, LANE_STEP do
    local x = pick(148, 154)
    storm:roundRect(x, y, 20, 3, 1.5, P.storm[2]):roundRect(x - 4, y - 2, 16, 3, 1.5, P.storm[1])
    storm:rect(x + 23, y + 1, 5, 1, P.storm[2])
end

sprite("storm", storm)
