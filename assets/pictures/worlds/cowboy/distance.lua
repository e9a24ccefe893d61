-- What lies beyond the town. Haze takes the outlines and the contrast out of it.

local scene = require "world.scene"
local P = require "palette"

local distance = {}
local function add(name, image) distance[name] = scene.standing(name, image) end

add("sun", canvas(36, 36):circle(18, 18, 18, alpha(P.w, 0.18)):circle(18, 18, 14, alpha(P.w, 0.3))
    :circle(18, 18, 10, P.Y):circle(18, 18, 8.5, P.w))

--- A cloud with a flat underside, from puffs given as x, y and radius.
local function cloud(w, h, puffs)
    local image = canvas(w, h)
    for _, puff in ipairs(puffs) do
        local x, y, radius = table.unpack(puff)
        image:ellipse(x, y, radius * 1.4, radius, 0xF0D8CC):ellipse(x - 1, y - 1.5, radius * 1.3, radius - 1, P.w)
    end
    return image:inside(function(c) c:rect(0, h - 2, w, 2, 0xF0D8CC) end)
end

add("cloud_long", cloud(66, 14, {{56, 14, 5}, {44, 12, 7}, {29, 10, 9}, {16, 13, 6}, {7, 15, 4}}))
add("cloud_tall", cloud(60, 21, {{49, 20, 7}, {33, 11, 10}, {20, 16, 8}, {36, 20, 7}, {9, 21, 6}}))

add("vultures", grid([[
    ee.......ee
    .eeee.eeee
    ....eee
    .....e
    .
    ...................ee...ee
    ..................e..e.e..e
    ......................e
    .
    .........ee.ee
    ........e..e..e
]], P))

-- The far range over the open plain and its railway. Its two ends match.
local range = canvas(190, 30)
range:polygon({0, 12, 10, 11, 16, 6, 33, 6, 38, 11, 52, 13, 66, 9, 71, 3, 76, 3, 79, 8, 90, 12, 112, 13, 120, 7, 128,
    7, 130, 4, 150, 4, 156, 10, 172, 14, 190, 12, 190, 20, 0, 20}, P.haze)
for _, slope in ipairs {{33, 6}, {76, 3}, {150, 4}} do
    local x, y = table.unpack(slope)
    range:inside(function(c) c:polygon({x - 2, y, x + 4, y, x + 20, 18, x + 3, 18, x - 3, y + 6}, P.hazeShade) end)
end
range:rect(0, 18, 190, 12, gradient({P.sandLight, P.sandLight, P.sand}, 0, 18, 0, 30, 0.6))
range:rect(0, 27, 190, 1, P.rut):rect(0, 28, 190, 1, function(x) return x % 5 < 2 and P.track or nil end)
local pick = random(4)
for _ = 1, 16 do range:rect(pick(0, 185), pick(19, 25), pick(2, 4), 1, P.ripple) end
add("range", range)

--- A table mountain: a cliff with a shaded east face and gullies, on a skirt of scree.
local function mountain(w, h, cliff, eastFace, gullies, scree)
    local image = canvas(w, h):polygon(cliff, P.rock):light{ramps = {[P.rock] = {P.rockLight, P.rockShade}}}
    image:inside(function(c)
        for y = 6, h, 7 do c:rect(0, y, w, 1, function(x) return (x + 3 * y) % 19 < 13 and P.rockLight or nil end) end
        c:polygon(eastFace, P.rockShade)
        for _, gully in ipairs(gullies) do
            local x, y = table.unpack(gully)
            c:polygon({x, y, x + 1, y, x + 3, h, x - 1, h}, P.rockShade)
        end
    end)
    local skirt = canvas(w, h):polygon(scree, P.rockLight)
    return image:stamp(skirt:inside(function(c)
        c:polygon({eastFace[1] - 2, 0, w, 0, w, h, eastFace[1] + 8, h, eastFace[1] - 2, h - 9}, P.rock)
    end))
end

add("mesa", mountain(96, 36, {17, 30, 20, 9, 23, 8, 24, 3, 44, 3, 46, 1, 66, 1, 69, 5, 70, 13, 74, 14, 77, 30},
    {62, 2, 96, 0, 96, 36, 60, 36, 64, 16}, {{29, 8}, {41, 12}, {52, 5}},
    {0, 36, 10, 31, 18, 23, 26, 26, 33, 22, 42, 26, 50, 22, 60, 25, 68, 22, 76, 24, 85, 32, 96, 36}))
add("butte", mountain(52, 42, {14, 34, 16, 5, 18, 2, 27, 2, 29, 6, 30, 22, 33, 22, 34, 9, 37, 9, 39, 34},
    {25, 2, 52, 0, 52, 42, 24, 42, 26, 18}, {{20, 9}},
    {0, 42, 8, 37, 15, 28, 21, 30, 27, 27, 33, 30, 39, 28, 45, 38, 52, 42}))

local train = canvas(72, 22):stamp(grid([[
    ...eee
    ...eee.....eeeee
    ....e..y...eYYe...........qqqqqqqqqqqqq..qqqqqqqqqqqqq..vvvvvvvvvvv
    ..emmmmmmmmeYYe..eeee.....rYrYrYrYrYrYr..rYrYrYrYrYrYr..uuuuvvvuuuu
    .yeeeeeeeeeqqqq.qqqqqqq...rrrrrrrrrrrrr..rrrrrrrrrrrrr..uuuuvvvuuuu
    ..eeeeeeeeeqqqqeqqqqqqqeeeqqqqqqqqqqqqqeeqqqqqqqqqqqqqeevvvvvvvvvvv
    .rree.eee.eee....ee.ee.....ee.......ee....ee.......ee....ee.....ee
    rrree.eee.eee....ee.ee.....ee.......ee....ee.......ee....ee.....ee
]], P):tint(P.haze, 0.3), 2, 14)
for _, puff in ipairs {{7, 12, 2}, {11, 9, 2.6}, {17, 7, 3.2}, {25, 5, 3}, {33, 4, 2}} do
    train:ellipse(puff[1], puff[2], puff[3] * 1.3, puff[3], P.w)
end
add("train", train)

return distance
