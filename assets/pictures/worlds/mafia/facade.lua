-- What the street's buildings are made of: brickwork, windows, awnings and electric signs.

local P = require "palette"

local facade = {}

--- A band that is lit along its top and shaded along its bottom.
function facade.ledge(c, x, y, w, h, tones)
    return c:rect(x, y, w, h, tones[2]):rect(x, y, w, 1, tones[1]):rect(x, y + h - 1, w, 1, tones[3])
end

--- A brick wall under a cornice, darker towards the top, where the lamps do not reach.
function facade.wall(c, x, y, w, h, tones)
    c:rect(x, y, w, h, function(i, j)
        local brick = ((i + j // 3 * 3) // 6 * 7 + j // 3 * 13) % 11
        if j % 3 == 2 then return mix(tones[2], tones[3], 0.5) end
        return brick == 0 and tones[1] or brick == 4 and tones[3] or tones[2]
    end)
    c:rect(x, y, w, h, gradient({alpha(P.near, 0.45), alpha(P.near, 0.3), alpha(P.near, 0.15), alpha(P.near, 0)},
        0, y, 0, y + h)):rect(x + w - 2, y, 2, h, P.shade):rect(x, y + 4, w, 2, P.shade)
    for i = x + 2, x + w - 3, 5 do c:rect(i, y + 4, 2, 2, P.STONE[3]) end
    return facade.ledge(c, x - 1, y, w + 2, 4, P.STONE)
end

function facade.lamplight(y, h) return gradient({P.o, P.amber, P.y, P.y}, 0, y, 0, y + h) end

--- A sash window: "dark", "lit", or lit behind "blinds".
function facade.window(c, x, y, state)
    c:rect(x - 1, y - 1, 11, 14, P.k):rect(x, y, 9, 12, state == "dark" and P.glass or facade.lamplight(y, 12))
    if state == "dark" then c:line(x + 1, y + 4, x + 4, y + 1, P.SOOT[1]) end
    if state == "lit" then c:rect(x, y, 2, 12, P.WINE[1]):rect(x + 7, y, 2, 12, P.WINE[1]) end
    if state == "blinds" then c:rect(x, y, 9, 9, function(_, j) return (j - y) % 2 == 0 and P.h or nil end) end
    return facade.ledge(c:rect(x, y + 6, 9, 1, P.j), x - 2, y + 12, 13, 2, P.STONE)
end

--- A row of windows, `step` apart, whose states are the words of a text.
function facade.windows(c, x, y, step, states)
    for state in states:gmatch("%a+") do
        facade.window(c, x, y, state)
        x = x + step
    end
end

function facade.awning(c, x, y, w, tones)
    for i = 0, w - 1 do
        local stripe = i // 4 % 2 == 0 and tones or P.STONE
        c:rect(x + i, y, 1, 4, stripe[1]):rect(x + i, y + 4, 1, i % 4 % 3 == 0 and 2 or 3, stripe[2])
    end
    return c:rect(x, y - 1, w, 1, P.k)
end

--- Bends a canvas's shape into a neon tube with a halo, centred on x, y.
function facade.neon(c, shape, x, y, colour)
    local tube = shape:silhouette(mix(colour, P.w, 0.6)):pad(3)
    tube = tube:outline(alpha(colour, 0.5)):outline(alpha(colour, 0.2), true):outline(alpha(colour, 0.08))
    return c:stamp(tube, x, y, {centre = true})
end

--- Sign letters of twice the size, in strokes as thin as a tube.
function facade.tubeLetters(text)
    local small = lettering(text, P.w)
    local c = canvas(small.w * 2 - 1, 9)
    for y = 0, 4 do
        for x = 0, small.w - 1 do
            local function joins(dx, dy)
                local corner = dx ~= 0 and dy ~= 0 and (small:get(x + dx, y) or small:get(x, y + dy))
                return small:get(x, y) and small:get(x + dx, y + dy) and not corner
            end
            for _, way in ipairs {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {-1, 1}} do
                if joins(way[1], way[2]) then c:set(2 * x + way[1], 2 * y + way[2], P.w) end
            end
        end
    end
    return c
end

--- A dark board in a frame of light bulbs.
function facade.marquee(c, x, y, w, h)
    c:rect(x - 1, y - 1, w + 2, h + 2, P.k):rect(x, y, w, h, P.d):rect(x + 3, y + 3, w - 6, h - 6, P.gloom)
    return c:frame(x + 1, y + 1, w - 2, h - 2, function(i, j) return (i + j) % 3 == 0 and P.Y or P.o end)
end

return facade
