-- What the rink's pictures are built from: jointed figures, spectators and lettered boards.

local scene = require "world.scene"
local P = require "palette"

local parts = {}

parts.WIDTH = 64
parts.SHADOW = {32, 42, 13, 3}

local SKINS = {0xF6C49A, 0xD99A6C, 0x9A6040, 0xF6C49A}

--- An actor's canvas with `pieces` on it, back to front; a piece is {canvas, x, y}, or a canvas of the actor's size.
function parts.figure(pieces, w, h)
    local image = canvas(w or parts.WIDTH, h or scene.ACTOR_HEIGHT)
    for _, piece in ipairs(pieces) do
        if type(piece) == "table" and rawget(piece, 1) then image:stamp(table.unpack(piece)) else image:stamp(piece) end
    end
    return image
end

--- A shaded, outlined limb through `joints`, with one colour and one thickness for each bone.
function parts.limb(joints, colours, widths)
    return scene.inked(80, 80, function(c)
        for bone = #colours, 1, -1 do
            local x1, y1, x2, y2 = table.unpack(joints, 2 * bone - 1)
            c:line(x1, y1, x2, y2, colours[bone], widths[bone])
        end
        return c:light{depth = widths[1] > 6 and 2 or 1}
    end, P.k)
end

--- A shaded, outlined block.
function parts.block(w, h, radius, colour)
    return canvas(w, h):roundRect(1, 1, w - 2, h - 2, radius, colour):light{depth = 2}:outline(P.k)
end

--- A block with `text` in its middle.
function parts.board(w, h, text, colour, ink)
    return parts.block(w, h, 0, colour):stamp(lettering(text, ink), w // 2, h // 2, {centre = true})
end

local SEATED = "........ ..hhhh ..hhhh ..ksks ..ssss .cccccd .cccccd .sccccs"
local CHEERING = "s.hhhh.s c.hhhh.d c.ksks.d c.skks.d .cccccd ..cccd ..cccd ..cccd"

--- Seats a row of spectators on `image` from x `left` to `right`; `rising` is the share of them that cheer.
function parts.crowd(image, left, right, y, look, rising)
    local pick = random(y + left)
    for x = left, right - 8, 8 do
        local coat = pick(look.coats)
        local colours = {h = pick(look.hats), s = pick(SKINS), k = 0x4A3040, c = coat, d = darker(coat)}
        local fan = grid(pick() < rising and CHEERING or SEATED, colours)
        if pick() < 0.93 then image:stamp(fan:tint(look.haze, 0.25), x, y - fan.h) end
    end
end

return parts
