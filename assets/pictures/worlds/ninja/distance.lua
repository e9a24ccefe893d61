-- Beyond the wall: the moon, the stars, misty mountains and a pagoda.

local scene = require "world.scene"
local P = require "palette"
local carpentry = require "carpentry"

local distance = {}

local function add(name, c) distance[name] = scene.standing(name, c) end

local function moon()
    local c = canvas(84, 84)
    for _, radius in ipairs {42, 35, 29} do c:circle(42, 42, radius, alpha(0xA8E4FF, 0.09)) end
    return c:stamp(canvas(84, 84):circle(42, 42, 24, 0xC4E0F0):inside(function(face)
        face:circle(39, 39.5, 23, 0xF0FAF4)
        for _, sea in ipairs {{34, 32, 6, 4}, {39, 36, 4, 4}, {51, 41, 4, 5}, {30, 47, 3, 2.5}, {42, 54, 5, 3},
            {49, 28, 2, 2}} do
            face:ellipse(sea[1], sea[2], sea[3], sea[4], 0xD8ECF0)
        end
    end))
end

local function stars()
    local c, pick = canvas(190, 110), random(11)
    for _ = 1, 60 do c:set(pick(0, 189), pick(0, 109), alpha(P.w, pick {0.3, 0.5, 0.9})) end
    for _ = 1, 7 do
        local x, y = pick(2, 187), pick(2, 90)
        c:dots({x - 1, y, x + 1, y, x, y - 1, x, y + 1}, P.mist):set(x, y, P.w)
    end
    return c
end

--- A cloud of long level bars, as on a painted screen.
local function cloud()
    local c = canvas(72, 13)
    for _, bar in ipairs {{20, 0, 30}, {0, 4, 58}, {28, 8, 44}} do
        c:roundRect(bar[1], bar[2], bar[3], 5, 2.5, P.farLight)
    end
    return c:light{ramps = {[P.farLight] = {0x84B4D0, P.far}}}
end

local function mountain()
    local SLOPE, LIT_SLOPE = 0x4C5CA0, 0x6878B8
    local c = scene.shape(170, 62, "M0 62Q48 44 72 4L78 1L84 4L91 2L97 5Q120 46 170 62Z", {P.mist, SLOPE, SLOPE})
    return c:inside(function(slope)
        slope:polygon({80, 0, 0, 0, 0, 62, 58, 62, 74, 34}, LIT_SLOPE)
        slope:polygon({50, 0, 120, 0, 108, 24, 101, 19, 99, 28, 92, 19, 87, 27, 81, 18, 78, 0}, 0x84ACD4)
        slope:polygon({50, 0, 83, 0, 81, 18, 75, 28, 73, 19, 64, 27, 65, 19, 56, 24}, 0xC4E0F0)
    end)
end

--- Wooded hills in the mist; the two ends join.
local function hills()
    local c, pick = canvas(190, 36), random(4)
    local function ridge(x) return 15 + 4 * math.sin(x / 95 * math.pi) + 3 * math.sin(x / 190 * 6 * math.pi) end
    for x = 0, 189 do c:rect(x, ridge(x), 1, 36, P.near) end
    for x = 3, 186, 5 do
        local foot = ridge(x) + 3
        c:polygon({x - 3, foot, x + 0.5, foot - pick(6, 11), x + 4, foot}, P.near)
    end
    for _, bank in ipairs {{8, 21, 60}, {50, 24, 70}, {132, 22, 50}} do
        c:roundRect(bank[1], bank[2], bank[3], 3, 1.5, alpha(P.mist, 0.3))
    end
    return c
end

local function pagoda()
    local c = canvas(52, 92):rect(25, 0, 2, 18, P.o)
    for y = 4, 12, 3 do c:rect(24, y, 4, 1, P.y) end
    for storey = 4, 1, -1 do
        local y, half = storey * 16, 7 + storey * 2
        carpentry.beam(c, 26 - half, y + 8, 2 * half, storey == 4 and 20 or 12, P.LACQUER)
        c:rect(26 - half, y + 9, 2 * half, 3, P.j)
    end
    for storey = 4, 1, -1 do
        local half = 18 + storey * 2
        c:stamp(carpentry.roof(2 * half, 12, 12, P.SLATE), 26 - half, storey * 16 - 1)
    end
    c = c:tint(P.near, 0.45)
    for y = 28, 76, 16 do
        c:rect(24, y - 1, 4, 3, P.y):rect(20, y - 1, 2, 3, P.o):rect(30, y - 1, 2, 3, P.o)
    end
    return c
end

add("moon", moon())
add("stars", stars())
add("cloud", cloud())
add("mountain", mountain())
add("hills", hills())
add("pagoda", pagoda())

return distance
