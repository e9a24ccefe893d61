-- The sky, the asphalt and the verge.

local scene = require "world.scene"
local P = require "palette"

local WIDTH, HEIGHT = 160, 27
local STRIP = 288

sprite("background", canvas(2, 120):fill(P.asphalt):rect(0, 0, 2, 46, gradient(P.sky, 0, 0, 0, 32)))

local line = canvas(WIDTH, HEIGHT):fill(P.asphalt)
for i, x in ipairs {4, 57, 110} do
    line:rect(x, 10, 28, 2, P.paint):rect(x + 6 * i, 10, 2, 1, P.asphalt):rect(x + 27 - 7 * i, 11, 3, 1, P.asphalt)
end
tile("line", line:rect(40, 21, 14, 1, P.worn):rect(120, 3, 18, 1, P.worn))

local lane = canvas(WIDTH, HEIGHT):fill(P.asphalt):rect(0, 0, WIDTH, 18, P.worn):rect(0, 19, WIDTH, 1, P.worn)
lane:rect(10, 4, 34, 1, P.scuff):rect(84, 13, 46, 1, P.scuff):rect(100, 2, 20, 1, P.asphalt)
tile("lane", lane:rect(30, 15, 26, 1, P.asphalt):rect(136, 8, 14, 1, P.scuff))

--- Cracks along each list of points, with a lit lower lip.
local function cracks(w, h, runs)
    local image = canvas(w, h)
    for _, run in ipairs(runs) do image:lines(run, P.crack) end
    return image:stamp(image:silhouette(P.scuff), 0, 1, {behind = true})
end

local road = {line = line, lane = lane}
road.crack = scene.standing("crack", cracks(64, 24, {
    {0, 9, 9, 11, 15, 8, 26, 12, 34, 10, 43, 15, 52, 13, 63, 16}, {26, 12, 23, 17, 28, 22}, {34, 10, 39, 4, 47, 2},
    {15, 8, 13, 3}, {43, 15, 41, 20},
}))
local pothole = cracks(52, 18, {{0, 5, 8, 8, 14, 7}, {36, 9, 43, 6, 51, 8}, {30, 12, 36, 16}, {22, 5, 25, 0}})
pothole:ellipse(25, 9.5, 13, 4.5, P.scuff):ellipse(25, 8.5, 13, 4.5, P.crack):ellipse(25, 10, 10, 2.5, 0x587C54)
scene.standing("pothole", pothole:rect(20, 9, 6, 1, 0x80A858))
scene.standing("skid", canvas(90, 14):lines({0, 1, 30, 2, 58, 5, 80, 3}, alpha(P.k, 0.16), 2)
    :lines({10, 8, 38, 9, 66, 12, 88, 10}, alpha(P.k, 0.16), 2))

-- The verge ends in the road's crumbling edge line and a buckled crash barrier.
local verge = canvas(STRIP, 36)
local roll = random(4)
for x = 0, STRIP - 1 do
    local angle = x / STRIP * 2 * math.pi
    local top = math.floor(4 + 2 * math.sin(3 * angle) + math.sin(8 * angle))
    local bottom = math.floor(29 + 1.2 * math.sin(7 * angle) + math.sin(17 * angle))
    verge:rect(x, top, 1, bottom - top, P.ash):set(x, top, P.ashLight):set(x, bottom, P.crack)
    if x % 96 < 84 then verge:set(x, 33, P.m) end
end
for x = 4, STRIP - 16, 13 do verge:rect(x, roll(9, 25), roll(4, 10), 1, roll {P.ashDark, P.ashLight}) end
for _, pool in ipairs {{128, 19, 22}, {268, 15, 13}} do
    local x, y, radius = table.unpack(pool)
    verge:ellipse(x, y - 1, radius + 2, 5, P.ashDark):ellipse(x, y, radius, 4, P.f)
    verge:ellipse(x, y + 0.5, radius - 3, 2.6, P.l):rect(x - 8, y - 1, 7, 1, P.L):rect(x + 3, y + 1, 4, 1, P.L)
end
road.verge = scene.standing("verge", verge)

local barrier = scene.inked(110, 16, function(c)
    for x = 6, 90, 20 do c:rect(x, 5, 2, 10, P.v) end
    c:polygon({1, 3, 80, 3, 96, 6, 107, 12, 104, 15, 94, 11, 80, 8, 1, 8}, P.m):rect(1, 3, 79, 1, P.g)
    c:rect(1, 5, 80, 1, P.e):rect(20, 3, 9, 2, P.u):rect(24, 5, 3, 3, P.v):rect(60, 6, 11, 2, P.u)
end, P.k)
road.barrier = scene.standing("barrier", barrier)
return road
