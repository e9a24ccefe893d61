-- The farmland beyond the fence. Haze takes the outlines and the contrast out of it.

local scene = require "world.scene"
local P = require "palette"

local distance = {}
local function add(name, image) distance[name] = scene.standing(name, image) end

local CLOUD, FAR_TREE = {0xFFFFFF, P.w, 0xD0E0F0}, {0x90C490, 0x74AC84, 0x60987C}

local cloud = canvas(62, 18)
for _, puff in ipairs {{53, 17, 6}, {40, 13, 8}, {25, 11, 10}, {11, 17, 7}, {33, 19, 7}} do
    scene.ball(cloud, puff[1], puff[2], puff[3] * 1.4, puff[3], CLOUD)
end
add("cloud", cloud)

add("swallows", grid([[
    ee.....ee
    ..ee.ee
    ....e
    ...e.e
    .
    ..............ee...ee
    ................eee
    ................e.e
]], P))

-- Hills with fields of wheat and hedgerows. The two ends match.
local hills = canvas(285, 40)
local function ridge(x, base, waves, phase)
    return math.floor(base + 5 * math.sin(x / hills.w * 2 * math.pi * waves + phase))
end
for x = 0, hills.w - 1 do
    hills:rect(x, ridge(x, 7, 2, 2), 1, 40, 0xA4CCBC)
    for y = ridge(x, 16, 3, 0), hills.h - 1 do
        local across = (x + 2 * y) % 95
        local field = across < 30 and (y % 3 == 0 and 0xD0CC84 or 0xE0DC94) or across < 60 and 0xA8D088 or 0x98C480
        hills:set(x, y, (across < 2 or across // 2 == 15 or across // 2 == 30) and FAR_TREE[2] or field)
    end
end
for _, x in ipairs {14, 21, 66, 104, 111, 118, 170, 222, 229, 268} do
    scene.ball(hills, x, ridge(x, 14, 3, 0), 4.5, 4, FAR_TREE)
end
add("hills", hills)

local cottage = canvas(19, 17):rect(2, 8, 15, 9, P.w):rect(13, 8, 4, 9, P.g):rect(11, 0, 2, 3, P.g)
add("cottage", cottage:polygon({0, 9, 4, 2, 15, 2, 19, 9}, 0xC88C7C):rect(4, 11, 2, 2, P.m):rect(9, 11, 2, 6, P.m))

return distance
