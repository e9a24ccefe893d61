-- The sun, the smog, the dead city and what still stands on the plain before it.

local scene = require "world.scene"
local P = require "palette"

local STRIP = 288
local distance = {}
local function add(name, image) distance[name] = scene.standing(name, image) end

local sun = canvas(84, 84):circle(42, 42, 35, gradient({0xFCFFD0, 0xF0FF9C, P.L, 0xC0F058}, 0, 8, 0, 60, 0.4))
sun:rect(0, 26, 46, 1, CLEAR):rect(30, 33, 54, 2, CLEAR):rect(0, 41, 60, 2, CLEAR)
add("sun", sun:behind(function(glow) glow:circle(42, 42, 42, alpha(P.L, 0.14)):circle(42, 42, 38, alpha(P.L, 0.2)) end))

local smog = canvas(120, 14):ellipse(52, 8, 50, 3, P.middle):ellipse(44, 5, 22, 4, P.middle)
smog:ellipse(88, 11, 31, 2, P.middle)
add("smog", smog:stamp(smog:silhouette(P.haze), 0, 1, {behind = true}))

--- A row of gutted towers from `lowest` to `highest` pixels tall, with holes where the sky shows through.
local function towers(seed, colour, window, lowest, highest)
    local image, roll, x = canvas(STRIP, 62), random(seed), 0
    while x < STRIP - 20 do
        local w, top = roll(9, 17), 50 - roll(lowest, highest)
        image:polygon({x, 62, x, top + roll(0, 5), x + w // 3, top, x + w // 2, top + roll(2, 7),
            x + w, top + roll(0, 9), x + w, 62}, colour):rect(x + roll(2, 6), top - 4, 1, 10, colour)
        for y = top + 10, 48, 4 do
            for column = x + 2, x + w - 3, 3 do
                if roll() < 0.5 then image:rect(column, y, 2, 2, window) end
            end
        end
        x = x + w + roll {1, 3, 12, 26}
    end
    return image:rect(0, 50, STRIP, 12, colour)
end
add("city", towers(3, P.haze, P.haze, 6, 18):stamp(towers(12, P.far, P.haze, 6, 32)))

local plain = canvas(STRIP, 30)
for x = 0, STRIP - 1 do
    local angle = x / STRIP * 2 * math.pi
    local top = math.floor(4 + 1.6 * math.sin(2 * angle) + math.sin(9 * angle))
    plain:rect(x, top, 1, 30, P.middle):set(x, top, P.haze)
end
for i, x in ipairs {8, 70, 118, 190, 240} do
    plain:rect(x, 9 + i % 3 * 3, 26, 1, P.f):rect(x + 8, 9 + i % 3 * 3, 9, 1, P.l):rect(x + 20, 17 - i, 16, 1, P.dark)
end
add("plain", plain)

local works = canvas(96, 76)
for _, puff in ipairs {{24, 29, 7}, {31, 21, 8}, {43, 15, 9}, {58, 12, 7}, {70, 11, 5}, {80, 11, 3}} do
    scene.ball(works, puff[1], puff[2], puff[3] * 1.3, puff[3] * 0.8, {0xC8E070, 0x94B860, 0x6C8C64})
end
local CONCRETE = {P.haze, P.middle, P.dark}
works:stamp(scene.shape(96, 76, "M12 32H34Q31 54 42 76H4Q15 54 12 32Z", CONCRETE, 5))
works:stamp(scene.shape(96, 76, "M48 42H54L57 49L61 46L66 53Q66 64 73 76H41Q50 58 48 42Z", CONCRETE, 4))
works:rect(13, 36, 20, 2, P.far):rect(76, 40, 4, 36, P.middle):rect(76, 43, 4, 2, P.haze):rect(70, 66, 22, 10, P.dark)
add("works", works:dots({74, 69, 78, 69, 86, 69}, P.L))

local flyover = canvas(150, 46)
for _, x in ipairs {16, 54, 124} do flyover:rect(x, 16, 7, 30, P.dark):rect(x - 3, 15, 13, 4, P.dark) end
flyover:polygon({0, 9, 78, 9, 74, 12, 77, 15, 4, 15}, P.dark):polygon({110, 9, 150, 9, 145, 15, 113, 15}, P.dark)
flyover:line(84, 44, 108, 17, P.dark, 5):rect(0, 9, 77, 1, P.haze):rect(110, 9, 39, 1, P.haze)
for x = 2, 52, 5 do flyover:rect(x, 5, 1, 4, P.dark) end
flyover:rect(2, 5, 51, 1, P.dark):lines({76, 13, 80, 16, 81, 22}, P.dark)
local strandedCar = grid([[
    .....hhhhhhh
    ....d..d..ddd
    hhhdd..d...ddhhh
    dddddddddddddddd
    dddddddddddddddd
    ..ddd......ddd
]], {h = P.haze, d = P.dark})
add("flyover", flyover:stamp(strandedCar, 67, 3))

local pylon = canvas(40, 66):lines({8, 65, 17, 20, 19, 1, 22, 20, 31, 65}, P.dark, 2)
pylon:lines({8, 64, 28, 52, 13, 42, 24, 32, 17, 22}, P.dark):lines({31, 64, 11, 52, 26, 42, 15, 32, 22, 22}, P.dark)
pylon:rect(8, 12, 23, 2, P.dark):rect(4, 22, 31, 2, P.dark):lines({4, 23, 3, 34, 6, 44}, P.dark)
add("pylon", pylon:shear(0.07))
return distance
