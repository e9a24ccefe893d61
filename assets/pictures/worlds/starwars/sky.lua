-- The far things: the nebula, the stars, and the beams of light that mark the lanes.

local P = require "palette"

local sky = {}

--- Smooth hills from 0 to 1, about one to the unit.
local function hills(seed)
    local pick, heights = random(seed), {}
    for i = 0, 1023 do heights[i] = pick() end
    local function ease(t) return t * t * (3 - 2 * t) end
    return function(x, y)
        local column, row, u, v = math.floor(x), math.floor(y), ease(x % 1), ease(y % 1)
        local function along(r)
            local left, right = heights[r % 32 * 32 + column % 32], heights[r % 32 * 32 + (column + 1) % 32]
            return left + (right - left) * u
        end
        return along(row) * (1 - v) + along(row + 1) * v
    end
end

--- A violet cloud across the top and a teal one under it, both fading out where the lanes are.
function sky.nebula(w, h)
    local height = hills(11)
    local function billow(x, y)
        x, y = x + y * 0.6, y * 1.5
        return height(x / 60, y / 60) * 0.55 + height(x / 23, y / 23) * 0.3 + height(x / 9, y / 9) * 0.15
    end
    local function cloud(x, y, middle, reach, strength)
        local off = math.abs(y / h - middle + (billow(x + 300, y + 90) - 0.5) * 0.3) / reach
        return math.max(0, 1 - off) * strength * (0.35 + billow(x, y))
    end
    local function violet(x, y) return cloud(x, y, 0.38 - 0.42 * x / w, 0.42, 0.7 + 0.4 * x / w) end
    local function teal(x, y) return cloud(x + 170, y, 1.12 - 0.42 * x / w, 0.36, 0.78) end
    local violets, teals = bands(P.violets, violet), bands(P.teals, teal)
    return canvas(w, h):fill(function(x, y) return (violet(x, y) > teal(x, y) and violets or teals)(x, y) end)
end

function sky.scatter(image, count, colours, seed)
    local pick = random(seed)
    for _ = 1, count do image:set(pick(0, image.w - 1), pick(0, image.h - 1), pick(colours)) end
    return image
end

local TWINKLES = {
    grid(".d. dCd .d.", P), grid(".o. oYo .o.", P), grid(".m. mwm .m.", P),
    grid("..b.. ..c.. bcwcb ..c.. ..b..", P), grid("...e... ...M... ..eGe.. eMGwGMe ..eGe.. ...M... ...e...", P),
}

--- One star to each cell of a grid, so that they never clump.
function sky.twinkles(w, h, cell, seed)
    local image, pick = canvas(w, h), random(seed)
    for y = 0, h - cell, cell do
        for x = 0, w - cell, cell do image:stamp(pick(TWINKLES), x + pick(0, cell - 7), y + pick(0, cell - 7)) end
    end
    return image
end

sprite("background", sky.scatter(sky.nebula(427, 240), 260, {alpha(P.g, 0.25), alpha(P.g, 0.45)}, 3), {scale = 1})
tile("stars", sky.scatter(canvas(180, 130), 34, {P.M, P.g, P.d, P.m, P.G, P.s}, 8))
sprite("twinkles", sky.twinkles(288, 96, 48, 5))

local beam = canvas(180, 16):rect(0, 1, 180, 14, alpha(P.d, 0.1)):rect(0, 11, 180, 3, alpha(P.d, 0.08))
tile("lane", beam:rect(0, 1, 180, 1, alpha(P.c, 0.16)):rect(0, 14, 180, 1, alpha(P.c, 0.34)))

-- Guide lights that run along a beam's edges.
local guides = canvas(288, 14)
for x = 0, 216, 72 do
    guides:rect(x, 13, 22, 1, gradient({alpha(P.c, 0.15), alpha(P.c, 0.4), P.c}, x, 0, x + 22, 0))
    guides:rect(x + 14, 0, 12, 1, alpha(P.c, 0.3)):set(x + 22, 13, P.C)
end
sprite("guides", guides)

return sky
