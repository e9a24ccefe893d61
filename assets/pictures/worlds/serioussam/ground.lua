-- The sky, the grass and the three paved ways.

local scene = require "world.scene"
local P = require "palette"

local WIDTH, HEIGHT = 126, 27

sprite("background", canvas(2, 120):fill(P.grass):rect(0, 0, 2, 46, gradient(P.sky, 0, 0, 0, 32)))

local TUFT = grid("a..a .a.a.a .bbbb", {a = P.grassLight, b = P.grassDark})
local function grass(seed)
    local image, roll = canvas(WIDTH, HEIGHT):fill(P.grass), random(seed)
    for x = 2, WIDTH - 16, 15 do image:stamp(TUFT, x + roll(6), roll(23), {flipX = roll() < 0.5}) end
    return image
end
tile("ground1", grass(2))
tile("ground2", grass(7))

-- Feet stand on row 13, on the middle one of three courses of slabs.
local lane = canvas(WIDTH, 35):rect(0, 3, WIDTH, 21, P.slabJoint):rect(0, 24, WIDTH, 1, P.grassDark)
local roll = random(5)
for course, widths in ipairs {{19, 14, 22, 17, 13, 24, 17}, {24, 18, 21, 26, 16, 21}, {15, 23, 18, 14, 21, 19, 16}} do
    local x, y = course * 7, course * 7 - 5
    for _, width in ipairs(widths) do
        local slab = canvas(width, 8):roundRect(0, 0, width - 1, course == 2 and 6 or 7, 2, roll {P.slab, P.slabDark})
        slab:rect(2, 0, width - 6, 1, P.slabLight)
        lane:stamp(slab, x, y + (course > 1 and 1 or 0), {wrap = true})
        x = x + width
    end
end
for _, moss in ipairs {{12, 2}, {58, 24}, {84, 2}, {108, 24}} do lane:ellipse(moss[1], moss[2], 7, 2, P.grass) end

local moss = canvas(34, 10):ellipse(12, 5, 11, 3.5, P.grass):ellipse(24, 7, 9, 2.5, P.grass)
scene.standing("moss", moss:stamp(TUFT, 8, 2):stamp(TUFT, 21, 5))
return {lane = tile("lane", lane)}
