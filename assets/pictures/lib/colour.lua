-- Colours, paints and random numbers. A colour is 0xTTRRGGBB, TT being its transparency.

local floor = math.floor

CLEAR = 0xFF000000

function alpha(colour, opacity) return colour & 0xFFFFFF | floor(255.5 - 255 * opacity) << 24 end

function mix(from, to, amount)
    local colour = 0
    for shift = 0, 24, 8 do
        local a, b = from >> shift & 255, to >> shift & 255
        colour = colour | floor(a + (b - a) * amount + 0.5) << shift
    end
    return colour
end

-- Light is warm and shade is cool, which looks livelier than plain white and black.
function lighter(colour, amount) return mix(colour, colour & CLEAR | 0xFFF8E0, amount or 0.25) end
function darker(colour, amount) return mix(colour, colour & CLEAR | 0x1A1030, amount or 0.25) end

function hex(colour) return ("#%06X"):format(colour & 0xFFFFFF) end

local BAYER = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5}

local function threshold(x, y) return (BAYER[y % 4 * 4 + x % 4 + 1] + 0.5) / 16 end

function dither(first, second, amount)
    amount = amount or 0.5
    return function(x, y)
        if amount > threshold(x, y) then return second end
        return first
    end
end

function bands(colours, position, softness)
    softness = softness or 0
    return function(x, y)
        local band = floor(position(x, y) * #colours + (0.5 - threshold(x, y)) * softness) + 1
        return colours[math.max(1, math.min(#colours, band))]
    end
end

function gradient(colours, x1, y1, x2, y2, softness)
    local dx, dy = x2 - x1, y2 - y1
    local squared = dx * dx + dy * dy
    return bands(colours, function(x, y) return ((x + 0.5 - x1) * dx + (y + 0.5 - y1) * dy) / squared end, softness)
end

function radial(colours, cx, cy, radius, softness)
    return bands(colours, function(x, y) return math.sqrt((x + 0.5 - cx) ^ 2 + (y + 0.5 - cy) ^ 2) / radius end,
        softness)
end

function pattern(image)
    return function(x, y) return image:get(x % image.w, y % image.h) end
end

function random(seed)
    local state = floor(seed or 1)
    return function(low, high)
        state = state + 0x9E3779B97F4A7C15
        local bits = (state ~ state >> 30) * 0xBF58476D1CE4E5B9
        bits = (bits ~ bits >> 27) * 0x94D049BB133111EB
        local unit = (bits >> 11) / 2 ^ 53
        if not low then return unit end
        if type(low) == "table" then return low[floor(unit * #low) + 1] end
        if not high then low, high = 1, low end
        return low + floor(unit * (high - low + 1))
    end
end
