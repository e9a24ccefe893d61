-- Drawing on a canvas. Every method changes the canvas and returns it, so calls can be chained.

local floor, ceil, min, max = math.floor, math.ceil, math.min, math.max
local put, blend = Canvas.put, Canvas.blend

local function plot(image, x, y, paint)
    if type(paint) == "function" then
        paint = paint(x, y)
        if not paint then return end
    elseif not paint then
        error("a colour is missing")
    end
    if paint == CLEAR then put(image, x, y, CLEAR) else blend(image, x, y, paint) end
end

--- Paints the pixels of a row whose centres lie from left up to right.
local function span(image, left, right, y, paint)
    for x = max(0, ceil(left - 0.5)), min(image.w, ceil(right - 0.5)) - 1 do plot(image, x, y, paint) end
end

function Canvas:set(x, y, paint)
    plot(self, floor(x), floor(y), paint)
    return self
end

function Canvas:dots(points, paint)
    for i = 1, #points, 2 do self:set(points[i], points[i + 1], paint) end
    return self
end

function Canvas:rect(x, y, w, h, paint)
    for row = max(0, ceil(y - 0.5)), min(self.h, ceil(y + h - 0.5)) - 1 do span(self, x, x + w, row, paint) end
    return self
end

function Canvas:fill(paint) return self:rect(0, 0, self.w, self.h, paint) end

function Canvas:frame(x, y, w, h, paint)
    self:rect(x, y, w, 1, paint):rect(x, y + h - 1, w, 1, paint)
    return self:rect(x, y + 1, 1, h - 2, paint):rect(x + w - 1, y + 1, 1, h - 2, paint)
end

function Canvas:roundRect(x, y, w, h, radius, paint)
    for row = floor(y), floor(y + h) - 1 do
        local depth = max(0, y + radius - row - 0.5, row + 0.5 - (y + h - radius))
        local inset = radius - math.sqrt(max(0, radius * radius - depth * depth))
        span(self, x + inset, x + w - inset, row, paint)
    end
    return self
end

function Canvas:ellipse(cx, cy, rx, ry, paint)
    for y = floor(cy - ry), ceil(cy + ry) do
        local rest = 1 - ((y + 0.5 - cy) / ry) ^ 2
        if rest > 0 then span(self, cx - rx * math.sqrt(rest), cx + rx * math.sqrt(rest), y, paint) end
    end
    return self
end

function Canvas:circle(cx, cy, radius, paint) return self:ellipse(cx, cy, radius, radius, paint) end

function Canvas:polygon(points, paint)
    for y = 0, self.h - 1 do
        local crossings = {}
        for i = 1, #points, 2 do
            local j = (i + 1) % #points + 1
            local x1, y1, x2, y2 = points[i], points[i + 1], points[j], points[j + 1]
            if (y1 <= y + 0.5) ~= (y2 <= y + 0.5) then
                crossings[#crossings + 1] = x1 + (x2 - x1) * (y + 0.5 - y1) / (y2 - y1)
            end
        end
        table.sort(crossings)
        for i = 1, #crossings - 1, 2 do span(self, crossings[i], crossings[i + 1], y, paint) end
    end
    return self
end

local function thinLine(image, x1, y1, x2, y2, paint)
    local steps = ceil(max(math.abs(x2 - x1), math.abs(y2 - y1)))
    for i = 0, steps do
        local t = i / max(steps, 1)
        image:set(x1 + (x2 - x1) * t + 0.5, y1 + (y2 - y1) * t + 0.5, paint)
    end
end

local function thickLine(image, x1, y1, x2, y2, paint, radius)
    local dx, dy = x2 - x1, y2 - y1
    local squared = max(dx * dx + dy * dy, 1e-9)
    for y = floor(min(y1, y2) - radius), ceil(max(y1, y2) + radius) do
        for x = floor(min(x1, x2) - radius), ceil(max(x1, x2) + radius) do
            local t = max(0, min(1, ((x - x1) * dx + (y - y1) * dy) / squared))
            if (x - x1 - t * dx) ^ 2 + (y - y1 - t * dy) ^ 2 <= radius * radius then plot(image, x, y, paint) end
        end
    end
end

function Canvas:line(x1, y1, x2, y2, paint, thickness)
    if thickness and thickness > 1 then
        -- An even thickness has its middle between two pixels.
        local shift = thickness % 2 == 0 and 0.5 or 0
        thickLine(self, x1 + shift, y1 + shift, x2 + shift, y2 + shift, paint, thickness / 2)
    else
        thinLine(self, x1, y1, x2, y2, paint)
    end
    return self
end

function Canvas:lines(points, paint, thickness)
    for i = 1, #points - 3, 2 do self:line(points[i], points[i + 1], points[i + 2], points[i + 3], paint, thickness) end
    return self
end

function Canvas:stamp(image, x, y, options)
    options = options or {}
    x, y = floor(x or 0), floor(y or 0)
    if options.flipX then image = image:flipX() end
    if options.flipY then image = image:flipY() end
    if options.centre then x, y = x - image.w // 2, y - image.h // 2 end
    if options.feet then x, y = x - image.w // 2, y - image.h end
    if options.opacity then image = image:fade(options.opacity) end
    if options.inside then
        image = image:map(function(colour, i, j) return self:get(x + i, y + j) and colour or CLEAR end)
    end
    if options.behind then
        image = image:copy():stamp(self, -x, -y)
        for j = 0, image.h - 1 do
            for i = 0, image.w - 1 do put(self, x + i, y + j, image:get(i, j) or CLEAR) end
        end
        return self
    end
    self:paste(image, x, y)
    if options.wrap then
        for _, shift in ipairs {-self.w, self.w} do self:paste(image, x + shift, y) end
    end
    return self
end

local function layer(image, draw)
    local drawn = canvas(image.w, image.h)
    draw(drawn)
    return drawn
end

function Canvas:inside(draw) return self:stamp(layer(self, draw), 0, 0, {inside = true}) end

function Canvas:behind(draw) return self:stamp(layer(self, draw), 0, 0, {behind = true}) end

function Canvas:shadow(cx, cy, rx, ry, colour)
    return self:behind(function(ground) ground:ellipse(cx, cy, rx, ry, colour or alpha(0x140C24, 0.3)) end)
end

function Canvas:speckle(count, paints, seed)
    local pick = random(seed)
    for _ = 1, count do
        local x, y = pick(0, self.w - 1), pick(0, self.h - 1)
        if self:get(x, y) then plot(self, x, y, type(paints) == "table" and pick(paints) or paints) end
    end
    return self
end
