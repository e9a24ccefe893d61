-- What every world needs to lay out its actors, its scenery and its menu card.

local scene = {}

scene.INK = 0x2B1820
scene.SHADOW = alpha(0x140C24, 0.3)

--- An actor's canvas is this high and its feet stand on the top of this row, which makes its pivot 0, 36.
scene.ACTOR_HEIGHT, scene.FEET = 48, 42

--- Draws a part on a canvas of its own and returns it outlined, so that it stands out from what it is stamped on.
function scene.inked(w, h, draw, ink)
    local part = canvas(w, h)
    return (draw(part) or part):outline(ink or scene.INK)
end

--- An SVG path in three tones, {light, base, shade}, lit from the top left; the shade is `depth` pixels wide.
function scene.shape(w, h, path, tones, depth)
    local light, base, shade = table.unpack(tones)
    return pixelSvg(w, h, ('<path d="%s" fill="$base"/>'):format(path), {base = base})
        :light{ramps = {[base] = {light, shade}}, depth = depth}
end

--- Gives a function that stamps a shape (see above) on a canvas, with an outline of `ink`. `detail`, if given, draws
--- within the shape.
function scene.panelMaker(ink)
    return function(image, path, tones, depth, detail)
        local shape = scene.shape(image.w, image.h, path, tones, depth)
        if detail then shape:inside(detail) end
        return image:stamp(shape:outline(ink))
    end
end

--- A ball in three tones, {light, base, shade}, lit from the top left.
function scene.ball(image, cx, cy, rx, ry, tones)
    local ball = canvas(image.w, image.h):ellipse(cx, cy, rx, ry, tones[3])
    return image:stamp(ball:inside(function(lit)
        lit:ellipse(cx - rx * 0.12, cy - ry * 0.22, rx * 0.98, ry * 0.95, tones[2])
        lit:ellipse(cx - rx * 0.35, cy - ry * 0.48, rx * 0.42, ry * 0.28, tones[1])
    end))
end

--- A decal that the script places by its bottom middle.
function scene.standing(name, image)
    return sprite(name, image, {origin = {image.w // 2, image.h}})
end

--- A canvas of a card's size, or `w` x `h`, in bands of `colours` from the top down to row `horizon`, then `ground`.
function scene.backdrop(colours, horizon, ground, w, h)
    local image = canvas(w or 165, h or 100):fill(ground)
    return image:rect(0, 0, image.w, horizon, gradient(colours, 0, 0, 0, horizon, 0.35))
end

--- Stands pieces on `image`, back to front. A piece is {canvas, x, y, flipX = true}; x, y is the bottom middle of
--- what is drawn on its canvas.
function scene.arrange(image, pieces)
    for _, piece in ipairs(pieces) do
        image:stamp(piece[1]:trim(), piece[2], piece[3], {feet = true, flipX = piece.flipX})
    end
    return image
end

return scene
