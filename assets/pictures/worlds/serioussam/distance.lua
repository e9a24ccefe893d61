-- Peaks in the mist, the waterfall, the great pyramid and the wall of the forest.

local scene = require "world.scene"
local P = require "palette"
local plants = require "plants"

local MIST, FAR_LEAF = {0xB8E0C0, 0x94CCB8, 0x84BCB4}, {0x88C490, 0x60A888, 0x4C947C}
local NEAR_LEAF, CLIFF = {0x50A060, 0x347C54, 0x245C4C}, {0xB0C4A8, 0x84A098, 0x68888C}
local distance = {}
local function add(name, image) distance[name] = scene.standing(name, image) end

add("peaks", scene.shape(200, 76, "M0 76L6 52Q14 20 26 30L36 54L46 44Q52 0 66 4Q78 8 82 42L96 58L108 40Q118 24 128 44"
    .. "L138 56Q146 12 160 16Q172 22 176 50L188 56L200 76Z", MIST, 6))

local cloud = canvas(70, 16)
for _, puff in ipairs {{14, 12, 12, 4}, {30, 9, 12, 8}, {45, 11, 11, 5}, {58, 13, 11, 3}} do
    cloud:ellipse(puff[1], puff[2], puff[3], puff[4], 0xF0F8DC)
end
add("cloud", cloud:inside(function(c) c:rect(0, 13, 70, 3, 0xD0ECCC) end))

--- A belt of trees that joins itself end to end.
local function belt(height, tones, seed)
    local image, roll = canvas(192, height):rect(0, 20, 192, height - 26, tones[3]), random(seed)
    for _, y in ipairs {16, height - 13} do
        for x = 0, 191, 32 do
            local crown = plants.foliage(canvas(56, 32), 28, 16, 22, 11, tones, seed + x + y)
            image:stamp(crown, x + y, y - 16 + roll(0, 6) - (y > 16 and 4 or 0), {wrap = true})
        end
    end
    return image
end
add("canopy", belt(40, FAR_LEAF, 1))
add("thicket", belt(36, NEAR_LEAF, 9))

local falls = scene.shape(100, 84, "M2 84L8 44L16 38L18 14H82L86 40L94 48L98 84Z", CLIFF, 5)
for i, x in ipairs {22, 30, 68, 76, 14, 26, 72} do
    falls:rect(x, 20 + i * 5, 1, 12, CLIFF[3]):rect(x, 20 + i * 5, 6, 1, CLIFF[1])
end
falls:rect(38, 12, 24, 72, 0x78D4D8):rect(59, 14, 3, 70, P.c):rect(38, 12, 24, 2, P.w)
local roll = random(3)
for x = 39, 58, 2 do
    for y = 14, 70, 20 do falls:rect(x, y + roll(0, 10), 1, roll(5, 12), roll {P.w, P.C}) end
end
add("falls", plants.foliage(plants.foliage(falls, 24, 14, 15, 8, FAR_LEAF, 4), 76, 13, 15, 9, FAR_LEAF, 5))

local LIT, WALL, SHADE, GAP = 0xF4E8B0, 0xD8C890, 0xA8A884, 0x6C8074
local pyramid = canvas(130, 80)
for tier = 0, 5 do
    local half, y = 20 + tier * 8, 22 + tier * 10
    pyramid:polygon({65 - half, y, 65 + half, y, 68 + half, y + 10, 62 - half, y + 10}, WALL)
    pyramid:polygon({57 + half, y, 65 + half, y, 68 + half, y + 10, 59 + half, y + 10}, SHADE)
    pyramid:rect(64 - half, y, 2 * half + 2, 2, LIT):rect(65 - half, y + 2, 2 * half, 1, SHADE)
    for x = 68 - half, 56 + half, 7 do pyramid:rect(x, y + 5, 3, 2, SHADE) end
    pyramid:ellipse(65 + (half - 7) * (tier % 2 * 2 - 1), y + 1, 7, 2, FAR_LEAF[2])
end
pyramid:polygon({57, 22, 73, 22, 80, 80, 50, 80}, function(_, y) return y % 3 == 0 and SHADE or LIT end)
pyramid:line(56, 22, 49, 80, WALL, 2):line(73, 22, 80, 80, GAP, 2)
pyramid:rect(52, 9, 26, 13, WALL):rect(73, 9, 5, 13, SHADE):rect(50, 6, 30, 3, LIT):rect(50, 9, 30, 1, P.r)
pyramid:rect(61, 13, 8, 9, GAP):rect(64, 17, 2, 4, P.y)
for x = 53, 74, 7 do pyramid:rect(x, 2, 4, 4, WALL) end
add("pyramid", pyramid)
return distance
