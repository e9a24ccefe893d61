-- The sky, the sea far below, and the clouds between them. Three streets of cloud mark the lanes.

local P = require "palette"

local clouds = {}

local PERIOD = 288

--- A mound with smaller ones around it, in the middle of a canvas.
local function outlineOf(radius, seed)
    local middle, pick = 2 * radius, random(seed)
    local shape = canvas(2 * middle, 2 * middle):ellipse(middle, middle, radius * 1.15, radius * 0.85, P.w)
    local angle = pick()
    while radius > 6 and angle < 2 * math.pi do
        local size = radius * (0.34 + 0.2 * pick())
        local reach = radius - size
        local x, y = middle + 1.6 * reach * math.cos(angle), middle + 1.1 * reach * math.sin(angle)
        shape:ellipse(x, y, size * 1.35, size, P.w)
        angle = angle + 0.7 + 0.3 * pick()
    end
    return shape
end

--- Heaps billows, each {x, y, radius}, back to front, in three tones from the lit rim to the shaded foot.
function clouds.heap(image, billows, tones, wrap)
    for _, billow in ipairs(billows) do
        local x, y, radius = table.unpack(billow)
        local shape = outlineOf(radius, 31 * x + y)
        local puff = shape:silhouette(tones[1]):inside(function(c)
            c:stamp(shape:silhouette(tones[2]), 1, 1 + radius // 6)
            c:stamp(shape:silhouette(tones[3]), radius // 3, radius * 0.85):rect(0, radius * 2.6, c.w, c.h, tones[3])
        end)
        image:stamp(puff, x, y, {centre = true, wrap = wrap})
    end
    return image
end

--- Billows side by side over the whole period, with radii from `low` to `high` and their undersides near row `base`.
local function row(pick, base, low, high)
    local billows, x = {}, pick(0, low)
    while x < PERIOD do
        local radius = pick(low, high)
        table.insert(billows, pick(#billows + 1), {x, base - radius + pick(-2, 2), radius})
        x = x + math.floor(radius * 1.5) + pick(0, 4)
    end
    return billows
end

local function underside(tones) return {tones[3], tones[3], tones[4]} end

--- Copies lie end to end; two spare columns close the seam between them.
local function strip(name, image)
    sprite(name, canvas(PERIOD + 2, image.h):fill(pattern(image)))
    return image
end

local function crest(tones) return {tones[1], tones[2], tones[2]} end

local function street(seed)
    local pick, image = random(seed), canvas(PERIOD, 36)
    clouds.heap(image, row(pick, 32, 5, 6), underside(P.cloud), true)
    image:rect(0, 17, PERIOD, 9, P.cloud[3])
    clouds.heap(image, row(pick, 26, 7, 12), P.cloud, true)
    return clouds.heap(image, row(pick, 27, 4, 8), crest(P.cloud), true)
end

local function bank(seed, tones, tallest)
    local top = 35 - tallest
    local pick, image = random(seed), canvas(PERIOD, 44)
    clouds.heap(image, row(pick, 41, 4, 6), underside(tones), true)
    image:rect(0, top, PERIOD, 37 - top, tones[3])
    clouds.heap(image, row(pick, 35, 7, tallest), tones, true)
    return clouds.heap(image, row(pick, 38, 4, 8), tones, true)
end

local function sea(seed)
    local pick, image = random(seed), canvas(180, 27):fill(P.sea)
    for x = 0, 160, 20 do
        local left, y, w = x + pick(0, 10), pick(2, 24), pick(3, 7)
        image:rect(left, y, w, 1, P.wave):rect(left + w - 1, y + 1, 3, 1, P.wave)
    end
    return image
end

local backdrop = canvas(8, 240):fill(gradient(P.sky, 0, 0, 0, 72)):rect(0, 120, 8, 120, P.sea)
sprite("background", backdrop, {scale = 1})
tile("sea1", sea(1))
tile("sea2", sea(2))

clouds.streets = {}
for lane = 1, 3 do clouds.streets[lane] = strip("street" .. lane, street(lane)) end
clouds.horizon = strip("horizon", bank(7, P.farCloud, 15))
strip("bank", bank(12, P.cloud, 10))

clouds.tower = sprite("tower", clouds.heap(canvas(112, 70), {
    {50, 15, 13}, {66, 26, 12}, {35, 30, 13}, {54, 38, 14}, {80, 44, 12}, {22, 49, 13}, {42, 55, 13}, {68, 57, 12},
    {91, 60, 9}, {14, 61, 8},
}, P.farCloud))
clouds.small = sprite("cloud", clouds.heap(canvas(60, 18), {
    {26, 10, 9}, {39, 13, 7}, {14, 15, 6}, {50, 17, 5}, {28, 18, 6}, {7, 18, 4},
}, P.cloud):inside(function(c) c:rect(0, 16, 60, 2, P.cloud[3]) end))

local gust = canvas(64, 6):rect(20, 0, 44, 1, alpha(P.w, 0.6)):rect(8, 0, 8, 1, alpha(P.w, 0.4))
sprite("gust", gust:rect(0, 5, 34, 1, alpha(P.w, 0.4)))

return clouds
