-- What the temple's buildings are made of: swept roofs, posts, paper screens and lanterns.

local scene = require "world.scene"
local P = require "palette"

local carpentry = {}

function carpentry.beam(c, x, y, w, h, tones)
    c:rect(x, y, w, h, tones[2])
    if h > w then return c:rect(x, y, 1, h, tones[1]):rect(x + w - 1, y, 1, h, tones[3]) end
    return c:rect(x, y, w, 1, tones[1]):rect(x, y + h - 1, w, 1, tones[3])
end

--- A tiled roof with turned-up eaves, whose ridge is `inset` shorter than the eaves at each end.
function carpentry.roof(w, h, inset, tones, ink)
    return scene.inked(w, h, function(c)
        local half = w / 2 - 1
        for x = 1, w - 2 do
            local fromEnd = half - math.abs(x + 0.5 - w / 2)
            local eave = math.floor(h - 2 - 4 * math.max(0, 1 - fromEnd / 13) ^ 2 + 0.5)
            local top = math.min(eave - 2, math.floor(h - 6 - (h - 9) * math.min(1, fromEnd / inset) ^ 2.2))
            for y = top, eave do
                local rib = math.floor((x - w / 2) / (1 - 0.6 * inset / half * (1 - y / h)) + 400) % 4
                c:set(x, y, rib == 0 and tones[3] or rib == 1 and y < h * 0.6 and tones[1] or tones[2])
            end
            c:set(x, top, tones[1]):set(x, eave - 1, x % 4 == 0 and tones[2] or tones[1]):set(x, eave, tones[3])
        end
        carpentry.beam(c, inset, 2, w - 2 * inset, 3, tones)
        c:rect(inset - 1, 1, 2, 3, tones[1]):rect(w - inset - 1, 1, 2, 3, tones[1])
    end, ink or P.k)
end

--- A paper screen lit from within; `shadowPlay` draws what stands behind it.
function carpentry.screen(c, x, y, w, h, shadowPlay)
    local paper = canvas(w, h):fill(radial({0xFFE8A8, 0xF8CC80, 0xE8A468}, w / 2, h * 0.6, math.max(w, h) * 0.7))
    if shadowPlay then paper:stamp(shadowPlay, w // 2, h, {feet = true}) end
    for i = 4, w - 2, 5 do paper:rect(i, 0, 1, h, alpha(P.H, 0.5)) end
    for j = 4, h - 2, 5 do paper:rect(0, j, w, 1, alpha(P.H, 0.5)) end
    return c:stamp(paper, x, y):frame(x - 1, y - 1, w + 2, h + 2, P.j)
end

--- A stone footing in courses of blocks.
function carpentry.footing(c, x, y, w, h)
    c:rect(x, y, w, h, function(i, j)
        return ((j - y) % 4 == 3 or (i + (j - y) // 4 * 5) % 11 == 0) and P.e or P.m
    end)
    return c:rect(x, y, w, 1, P.M)
end

function carpentry.glow(c, x, y, radius, colour)
    return c:circle(x, y, radius, alpha(colour or P.y, 0.1)):circle(x, y, radius * 0.68, alpha(colour or P.y, 0.14))
end

local LANTERN = grid([[
    ...k
    ..kjk
    .kRRRk
    kRyYyrk
    kRYYYrk
    kRyYyrk
    krRRrqk
    .krrqk
    ..kjk
    ...o
]], P)

--- Hangs a paper lantern from the point x, y.
function carpentry.lantern(c, x, y) return carpentry.glow(c, x + 0.5, y + 5, 9):stamp(LANTERN, x - 3, y) end

local STREAMER = grid("w. ww .w gw g.", P)

--- A straw rope with paper streamers, which marks holy ground.
function carpentry.rope(c, left, right, y)
    for x = left, right do
        local sag = y + math.floor(3.4 * math.sin((x - left) / (right - left) * math.pi))
        c:rect(x, sag, 1, 2, x % 3 == 0 and 0xA07858 or 0xE0C088):set(x, sag + 2, P.j)
        if (x - left) % 8 == 4 then c:stamp(STREAMER, x, sag + 3) end
    end
    return c
end

return carpentry
