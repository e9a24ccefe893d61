-- The sky, the lawn and the three trodden paths.

local P = require "palette"

local WIDTH, HEIGHT = 63, 27
local SKY_ROWS, SKY_END = 120, 46

local sky = canvas(2, SKY_ROWS):fill(P.grass)
sprite("background", sky:rect(0, 0, sky.w, SKY_END, gradient(P.sky, 0, 0, 0, SKY_END * 0.75)))

local TUFT = grid("d...d .d.d. .d.d", {d = mix(P.grass, P.grassDark, 0.6)})

tile("ground1", canvas(WIDTH, HEIGHT):fill(P.grass):stamp(TUFT, 9, 6):stamp(TUFT, 44, 16))
tile("ground2", canvas(WIDTH, HEIGHT):fill(P.grass):stamp(TUFT, 30, 8):rect(12, 18, 3, 1, P.grassLight))

-- Feet stand on row 13. The turf hangs over both edges.
local lane, pick = canvas(WIDTH, 35), random(4)
for x = 0, WIDTH - 1, 3 do
    local top, bottom = pick(2, 3), pick(22, 23)
    lane:rect(x, top, 3, bottom - top, P.path):rect(x, top - 1, 3, 1, P.grassDark):rect(x, top, 3, 2, P.pathDark)
    lane:rect(x, bottom, 3, 1, P.grassLight):set(x + pick(0, 2), bottom - 1, P.grassLight)
    lane:set(x + pick(0, 2), top, P.grassDark)
end
for _, stone in ipairs {{7, 9, 3}, {25, 17, 4}, {41, 8, 2}, {53, 15, 3}} do
    local x, y, length = table.unpack(stone)
    lane:rect(x, y, length, 1, P.pathLight):rect(x + 1, y + 1, length, 1, P.pathDark)
end
return {lane = tile("lane", lane)}
