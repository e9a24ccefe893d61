-- The sky, the raked gravel and the three flagstone paths.

local P = require "palette"

local WIDTH, HEIGHT = 63, 27
local SKY_ROWS, SKY_END = 120, 46

local sky = canvas(2, SKY_ROWS):fill(P.gravel)
sprite("background", sky:rect(0, 0, sky.w, SKY_END, gradient(P.sky, 0, 0, 0, SKY_END)))

local gravel = canvas(WIDTH, HEIGHT):fill(P.gravel)
for x = 0, WIDTH - 1 do
    local sway = math.floor(1.5 + 1.4 * math.sin(x / WIDTH * 2 * math.pi))
    for y = 1, 22, 5.25 do gravel:set(x, y + sway, P.raked):set(x, y + sway + 1, P.gravelLight) end
end
tile("gravel", gravel)

-- Each course of slabs: its top, its height, where it starts and the slabs' widths, which add up to the tile's.
local COURSES = {{0, 7, 5, {17, 12, 20, 14}}, {7, 10, 15, {23, 18, 22}}, {17, 8, 1, {13, 21, 12, 17}}}

-- Feet stand on row 13.
local lane = canvas(WIDTH, 35):rect(0, 1, WIDTH, 25, P.joint):rect(0, 25, WIDTH, 2, P.gloom)
for row, course in ipairs(COURSES) do
    local y, h, x, widths = table.unpack(course)
    for i, w in ipairs(widths) do
        local face = (i + row) % 3 == 0 and P.slabDark or P.slab
        local slab = canvas(w, h):roundRect(0, 0, w - 1, h - 1, 2, face):rect(1, 0, w - 4, 1, P.slabLight)
        lane:stamp(slab, x, y + 1, {wrap = true})
        x = x + w
    end
end

return {gravel = gravel, lane = tile("lane", lane)}
