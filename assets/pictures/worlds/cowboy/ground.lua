-- The sky, the sand and the three wagon tracks.

local P = require "palette"

local WIDTH, HEIGHT = 63, 27
local SKY_ROWS, SKY_END = 120, 46

local sky = canvas(2, SKY_ROWS):fill(P.sand)
sprite("background", sky:rect(0, 0, sky.w, SKY_END, gradient(P.sky, 0, 0, 0, SKY_END * 0.75)))

--- Sand with wind ripples, each as x, y and length.
local function sand(ripples)
    local image = canvas(WIDTH, HEIGHT):fill(P.sand)
    for _, ripple in ipairs(ripples) do
        local x, y, length = table.unpack(ripple)
        image:rect(x, y, length, 1, P.ripple):rect(x + length - 1, y + 1, 3, 1, P.ripple)
    end
    return image
end

tile("ground1", sand{{6, 5, 7}, {40, 13, 5}, {21, 21, 3}})
tile("ground2", sand{{30, 3, 4}, {9, 15, 4}, {47, 22, 8}})

--- A wave that fits the tile a whole number of times, so that tiles join.
local function wave(x, phase)
    local angle = x / WIDTH * 2 * math.pi
    return 0.6 * math.sin(angle + phase) + 0.5 * math.sin(3 * angle + 2 * phase)
end

-- Feet stand on row 13, between the ruts.
local lane = canvas(WIDTH, 35)
for x = 0, WIDTH - 1 do
    local top, bottom = math.floor(2.5 + wave(x, 1)), math.floor(23.5 + wave(x, 3))
    lane:rect(x, top, 1, bottom - top, P.track):set(x, top, P.rut):set(x, bottom, P.sandLight)
end
for _, rut in ipairs {{0, 7, 26}, {30, 7, 5}, {39, 7, 24}, {0, 18, 9}, {13, 18, 37}, {54, 18, 9}} do
    local x, y, length = table.unpack(rut)
    lane:rect(x, y, length, 1, P.rut):rect(x + 1, y + 1, length - 1, 1, P.sand)
end
return {lane = tile("lane", lane)}
