-- What the vehicles and the wrecks are put together from.

local scene = require "world.scene"
local P = require "palette"

local parts = {}

parts.SKULL = grid([[
    .wwwwwww
    wwwwwwwwg
    wkkwwwkkg
    wkkwwwkkg
    wwwwkwwwg
    .wwwwwgg
    ..wkwkg
    ..wkwkg
]], P)

--- Lays an outlined, shaded SVG path on `image`; `detail` draws within it.
parts.panel = scene.panelMaker(P.k)

--- An outlined tube through `points`.
function parts.tube(image, points, colour, thickness)
    return image:stamp(scene.inked(image.w, image.h, function(c) c:lines(points, colour, thickness) end, P.k))
end

--- A knobbly wheel; `phase`, from 0 to 1, turns it by one knob and one bolt.
function parts.wheel(image, x, y, radius, phase, hub)
    local function around(count, distance, draw)
        for i = 1, count do
            local angle = (i + phase) / count * 2 * math.pi
            draw(math.floor(x + distance * math.cos(angle)), math.floor(y + distance * math.sin(angle)))
        end
    end
    image:circle(x, y, radius + 1, P.k):circle(x, y, radius, P.e):circle(x + 0.6, y + 0.8, radius - 1, P.n)
    around(8, radius - 0.6, function(px, py) image:set(px, py, py < y and P.m or P.k) end)
    scene.ball(image:circle(x, y, radius * 0.55 + 1, P.k), x, y, radius * 0.55, radius * 0.55, hub)
    around(4, radius * 0.36, function(px, py) image:set(px, py, P.k) end)
    return image:rect(x - 1, y - 1, 2, 2, P.w)
end

--- A row of spikes that stand on row `y`.
function parts.spikes(image, from, to, y, step)
    local spike = grid("..k .kMk .kMk kMMmk kMmek", P)
    for x = from, to, step do image:stamp(spike, x, y - spike.h) end
    return image
end

--- Runs of rust that hang from row `y`.
function parts.stains(image, y, seed)
    local roll = random(seed)
    for x = 2, image.w, 11 do
        local left, length = x + roll(5), roll(2, 7)
        image:rect(left, y, 4, 2, P.u):rect(left + 1, y, 2, length, P.u):rect(left + 1, y + length, 1, 2, P.v)
    end
    return image
end

return parts
