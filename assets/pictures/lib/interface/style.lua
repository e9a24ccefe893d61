-- The interface's colours, and the few SVG forms that its pictures are made of.

local S = {
    INK = 0x2B1B3D, WHITE = 0xFFFFFF, CREAM = 0xFFF4DE, MIST = 0xD9D2EA,
    CORAL = 0xFF5452, GOLD = 0xFFD232, AMBER = 0xF7A21B, BRONZE = 0xC9700F, LEMON = 0xFFF2A0,
    GREEN = 0x3DC455, TEAL = 0x17B6B0, SKY = 0x35AEF2, BLUE = 0x4A72E8, VIOLET = 0x9560EA,
    ORANGE = 0xFF9226, ROSE = 0xF6508E, SLATE = 0x8782A3, NIGHT = 0x3D2C62,
}

--- Joins elements, which may be nested lists.
local function join(elements)
    if type(elements) == "string" then return elements end
    local parts = {}
    for i, element in ipairs(elements) do parts[i] = join(element) end
    return table.concat(parts)
end

local function paint(colour) return type(colour) == "number" and hex(colour) or colour end

function S.draw(w, h, elements) return svg(w, h, join(elements)) end

--- Like `draw`, with the origin in the middle of the picture.
function S.drawCentred(w, h, elements) return S.draw(w, h, S.at(w / 2, h / 2, elements)) end

function S.group(attributes, elements) return ("<g %s>%s</g>"):format(attributes, join(elements)) end

function S.at(x, y, elements, scale, degrees)
    local transform = 'transform="translate(%g %g) rotate(%g) scale(%g)"'
    return S.group(transform:format(x, y, degrees or 0, scale or 1), elements)
end

function S.stretched(x, y, elements) return S.group(('transform="scale(%g %g)"'):format(x, y), elements) end

function S.faded(opacity, elements) return S.group(('opacity="%g"'):format(opacity), elements) end

local definitions = 0

local function newId()
    definitions = definitions + 1
    return "d" .. definitions
end

function S.clipped(path, elements)
    local id = newId()
    return ('<clipPath id="%s"><path d="%s"/></clipPath>'):format(id, path)
        .. S.group(('clip-path="url(#%s)"'):format(id), elements)
end

function S.fill(path, colour) return ('<path d="%s" fill="%s" fill-rule="evenodd"/>'):format(path, paint(colour)) end

function S.line(path, colour, width)
    local element = '<path d="%s" fill="none" stroke="%s" stroke-width="%g"'
        .. ' stroke-linecap="round" stroke-linejoin="round"/>'
    return element:format(path, paint(colour), width)
end

--- A filled path grown by `radius`, which rounds its corners.
function S.soft(path, colour, radius) return S.line(path, colour, 2 * radius) .. S.fill(path, colour) end

--- A filled path with an outline outside it.
function S.inked(path, colour, width) return S.line(path, S.INK, 2 * width) .. S.fill(path, colour) end

--- A line with an outline around it.
function S.inkedLine(path, colour, width, outline)
    return S.line(path, S.INK, width + 2 * outline) .. S.line(path, colour, width)
end

-- These give path data.

function S.ellipse(cx, cy, rx, ry)
    return ("M%g %ga%g %g 0 1 1 %g 0a%g %g 0 1 1 %g 0Z"):format(cx - rx, cy, rx, ry, 2 * rx, rx, ry, -2 * rx)
end

function S.circle(cx, cy, radius) return S.ellipse(cx, cy, radius, radius) end

function S.box(x, y, w, h, radius)
    local corner = ("A%g %g 0 0 1"):format(radius, radius)
    return ("M%g %gH%g%s %g %gV%g%s %g %gH%g%s %g %gV%g%s %g %gZ"):format(x + radius, y, x + w - radius,
        corner, x + w, y + radius, y + h - radius, corner, x + w - radius, y + h, x + radius,
        corner, x, y + h - radius, y + radius, corner, x + radius, y)
end

--- The point that is `turns` of a full turn clockwise from the top.
function S.polar(radius, turns)
    return radius * math.sin(2 * math.pi * turns), -radius * math.cos(2 * math.pi * turns)
end

function S.arc(radius, fromTurns, toTurns)
    local x1, y1 = S.polar(radius, fromTurns)
    local x2, y2 = S.polar(radius, toTurns)
    return ("M%.2f %.2fA%g %g 0 %d 1 %.2f %.2f"):format(x1, y1, radius, radius, toTurns - fromTurns > 0.5 and 1 or 0,
        x2, y2)
end

function S.star(outer, inner, points)
    local corners, count = {}, 2 * (points or 5)
    for i = 0, count - 1 do
        corners[#corners + 1] = ("%.2f %.2f"):format(S.polar(i % 2 == 0 and outer or inner, i / count))
    end
    return "M" .. table.concat(corners, "L") .. "Z"
end

--- The elements, repeated `count` times around the origin.
function S.around(count, elements)
    local copies = {}
    for i = 1, count do copies[i] = S.at(0, 0, elements, 1, 360 * i / count) end
    return copies
end

function S.sparkle(x, y, size, colour)
    return S.at(x, y, S.fill("M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z", colour or S.WHITE),
        size / 10)
end

--- Heavy lettering from its centre lines: outlined, standing on a darker edge, and in its second tone below `split`.
--- `pen` has width, outline, depth, split and the two tones.
function S.lettered(path, pen)
    local thick = pen.width + 2 * pen.outline
    local elements = {}
    for i = 0, 4 do elements[#elements + 1] = S.at(0, pen.depth * i / 4, S.line(path, S.INK, thick)) end
    local lower = S.box(-1000, pen.split, 2000, 1000, 0)
    return {elements, S.line(path, pen[1], pen.width), S.clipped(lower, S.line(path, pen[2], pen.width))}
end

return S
