-- Methods that make a new canvas from an old one, which stays as it is.

local floor = math.floor
local get, put = Canvas.get, Canvas.put

--- A canvas whose pixels are what `colourAt(x, y)` returns.
local function generate(w, h, colourAt)
    local image = canvas(w, h)
    for y = 0, image.h - 1 do
        for x = 0, image.w - 1 do
            local colour = colourAt(x, y)
            if colour then put(image, x, y, colour) end
        end
    end
    return image
end

function Canvas:copy() return self:crop(0, 0, self.w, self.h) end

function Canvas:trim() return self:crop(self:bounds()) end

function Canvas:pad(left, top, right, bottom)
    top = top or left
    return self:crop(-left, -top, self.w + left + (right or left), self.h + top + (bottom or top))
end

function Canvas:shift(dx, dy) return self:crop(-dx, -dy, self.w, self.h) end

function Canvas:map(change)
    return generate(self.w, self.h, function(x, y)
        local colour = get(self, x, y)
        return colour and (change(colour, x, y) or colour)
    end)
end

function Canvas:recolour(changes) return self:map(function(colour) return changes[colour] end) end

function Canvas:silhouette(colour)
    return self:map(function(old) return old & CLEAR | (colour or 0xFFFFFF) end)
end

function Canvas:tint(colour, amount)
    return self:map(function(old) return mix(old, old & CLEAR | colour, amount) end)
end

function Canvas:fade(opacity)
    return self:map(function(colour) return alpha(colour, (1 - (colour >> 24) / 255) * opacity) end)
end

function Canvas:flipX() return generate(self.w, self.h, function(x, y) return get(self, self.w - 1 - x, y) end) end

function Canvas:flipY() return generate(self.w, self.h, function(x, y) return get(self, x, self.h - 1 - y) end) end

function Canvas:resize(w, h)
    return generate(w, h, function(x, y) return get(self, (x + 0.5) * self.w / w, (y + 0.5) * self.h / h) end)
end

function Canvas:turn(quarters)
    local image = self:copy()
    for _ = 1, (quarters or 1) % 4 do
        local old = image
        image = generate(old.h, old.w, function(x, y) return get(old, y, old.h - 1 - x) end)
    end
    return image
end

function Canvas:rotate(degrees, cx, cy)
    cx, cy = cx or self.w / 2, cy or self.h / 2
    local cos, sin = math.cos(math.rad(degrees)), math.sin(math.rad(degrees))
    return generate(self.w, self.h, function(x, y)
        local dx, dy = x + 0.5 - cx, y + 0.5 - cy
        return get(self, cx + dx * cos + dy * sin, cy - dx * sin + dy * cos)
    end)
end

function Canvas:shear(slope, row)
    return generate(self.w, self.h, function(x, y)
        return get(self, x - floor(slope * ((row or self.h - 1) - y) + 0.5), y)
    end)
end

function Canvas:outline(colour, corners)
    assert(colour, "an outline needs a colour")
    local function touches(x, y)
        return get(self, x - 1, y) or get(self, x + 1, y) or get(self, x, y - 1) or get(self, x, y + 1)
            or corners and (get(self, x - 1, y - 1) or get(self, x + 1, y - 1) or get(self, x - 1, y + 1)
                or get(self, x + 1, y + 1))
    end
    return generate(self.w, self.h, function(x, y) return get(self, x, y) or touches(x, y) and colour end)
end

function Canvas:light(options)
    options = options or {}
    local ramps, depth = options.ramps, options.depth or 1
    local function leaves(colour, x, y, step, reach)
        for i = step, step * reach, step do
            local across, down = get(self, x + i, y), get(self, x, y + i)
            if not across or not down or options.parts and (across ~= colour or down ~= colour) then return true end
        end
    end
    return self:map(function(colour, x, y)
        local ramp = ramps and ramps[colour]
        if ramps and not ramp then return colour end
        local lit, shaded = leaves(colour, x, y, -1, 1), leaves(colour, x, y, 1, depth)
        if lit and not shaded then return ramp and ramp[1] or lighter(colour, options.amount) end
        if shaded and not lit then return ramp and ramp[2] or darker(colour, options.amount) end
    end)
end

local function distance(a, b)
    return 2 * ((a >> 16 & 255) - (b >> 16 & 255)) ^ 2 + 4 * ((a >> 8 & 255) - (b >> 8 & 255)) ^ 2
        + 3 * ((a & 255) - (b & 255)) ^ 2
end

function Canvas:snap(palette)
    local nearest = {}
    return self:map(function(colour)
        if colour >> 24 > 127 then return CLEAR end
        colour = colour & 0xFFFFFF
        if palette and not nearest[colour] then
            for _, candidate in pairs(palette) do
                local best = nearest[colour]
                if type(candidate) == "number" and candidate >> 24 == 0
                    and (not best or distance(colour, candidate) < distance(colour, best)) then
                    nearest[colour] = candidate
                end
            end
        end
        return nearest[colour] or colour
    end)
end
