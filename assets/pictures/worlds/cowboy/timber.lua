-- The carpentry that the town is built from. Tones are {light, base, shade}.

local P = require "palette"

local timber = {
    PINE = {P.W, P.u, P.v},
    OAK = {P.u, P.v, P.h},
    RED = {0xDC6C54, 0xC05448, 0x983C44},
    TEAL = {0x84BCA8, 0x60A098, 0x487C84},
    CREAM = {P.w, 0xF0DCB8, 0xD0B098},
}

--- A paint of boards `width` wide, lying or upright, with staggered joints.
function timber.boards(tones, width, upright)
    return function(x, y)
        local along, across = upright and y or x, upright and x or y
        local board = across // width
        local run = (along + board * board * 7) % 37
        if across % width == width - 1 or run == 0 then return tones[3] end
        return across % width == 0 and run < 14 and tones[1] or tones[2]
    end
end

--- A paint of roof shingles.
function timber.shingles(tones)
    return function(x, y)
        local shifted = x + y // 4 * 3
        if y % 4 == 3 or shifted % 6 == 0 and y % 4 > 0 then return tones[3] end
        return (shifted // 6 * 5 + y // 4 * 3) % 7 < 2 and tones[1] or tones[2]
    end
end

function timber.beam(c, x, y, w, h, tones)
    c:rect(x, y, w, h, tones[2])
    if w > h then return c:rect(x, y, w, 1, tones[1]):rect(x, y + h - 1, w, 1, tones[3]) end
    return c:rect(x, y, 1, h, tones[1]):rect(x + w - 1, y, 1, h, tones[3])
end

--- A ledge, with the shadow it throws on the wall below.
function timber.ledge(c, x, y, w, tones)
    c:inside(function(wall) wall:rect(x, y + 3, w, 2, P.shade) end)
    return timber.beam(c, x, y, w, 3, tones)
end

--- A four-paned window, lamplit or mirroring the sky.
function timber.window(c, x, y, w, h, lit)
    local frame = timber.CREAM
    c:rect(x, y, w, h, frame[2]):rect(x + 1, y + 1, w - 2, h - 2, lit and P.y or P.d)
    c:line(x + 1, y + h // 2 - 1, x + w // 2 - 1, y + 2, lit and P.Y or P.C)
    c:rect(x + 1, y + 1, w - 2, 1, lit and P.o or P.j)
    c:rect(x + w // 2, y + 1, 1, h - 2, frame[3]):rect(x + 1, y + h // 2, w - 2, 1, frame[3])
    return c:rect(x - 1, y + h - 1, w + 2, 1, frame[1]):rect(x, y + h, w + 1, 1, P.shade)
end

--- A signboard centred on x, in letters `size` times the usual.
function timber.sign(c, x, y, text, ink, board, size)
    local letters = lettering(text, ink):enlarge(size or 1)
    local w, h = letters.w + 6, letters.h + 4
    local left = x - w // 2
    c:rect(left + 1, y + 1, w, h, P.shade):rect(left, y, w, h, board):frame(left, y, w, h, darker(board, 0.4))
    return c:stamp(letters, left + 3, y + 2)
end

function timber.crate(w, h, label)
    local c = canvas(w + 2, h + 2):rect(1, 1, w, h, timber.boards(label and timber.RED or timber.PINE, 4))
    if label then
        c:rect(4, h // 2 - 2, w - 6, 7, P.q):stamp(lettering(label, P.w), w // 2 + 1, h // 2 + 1, {centre = true})
    else
        c:line(3, h - 2, w - 2, 3, P.v, 3):line(3, h - 3, w - 3, 3, P.W, 2)
    end
    c:frame(3, 3, w - 4, h - 4, P.v):frame(1, 1, w, h, P.W):frame(2, 2, w - 2, h - 2, P.W)
    c:rect(1, 1, w, 1, P.sandLight):rect(w, 2, 1, h - 1, P.u):rect(1, h, w, 1, P.u)
    return c:dots({2, 2, w - 1, 2, 2, h - 1, w - 1, h - 1}, P.h):outline(P.j)
end

function timber.wheel(radius)
    local middle = radius + 1
    local c = canvas(2 * middle + 1, 2 * middle + 1)
    c:circle(middle + 0.5, middle + 0.5, radius + 0.5, P.u):circle(middle + 0.5, middle + 0.5, radius - 1.5, CLEAR)
    c = c:light{ramps = {[P.u] = {P.W, P.v}}}:outline(P.j)
    local straight, slant = radius - 1, (radius - 1) * 0.7 // 1
    for _, spoke in ipairs {{straight, 0}, {0, straight}, {slant, slant}, {slant, -slant}} do
        c:line(middle - spoke[1], middle - spoke[2], middle + spoke[1], middle + spoke[2], P.W)
    end
    return c:circle(middle + 0.5, middle + 0.5, 2.5, P.j):circle(middle + 0.5, middle + 0.5, 1.5, P.m)
end

timber.KEG = grid([[
    ..jjjjjjjj
    .jWuuuuuuvj
    .jvWWWWuuhj
    jmMmmmmeeeej
    jWWvWuvuuvvj
    jWWvWuvuuvvj
    jWWvWuvuuvvj
    jWuvuuvuuvvj
    jmMmmmmeeeej
    .jWvuuvuvvj
    .juvuuvvvhj
    ..jjjjjjjj
]], P)

timber.SACK = grid([[
    ...vvvvv
    ...vYWWv
    ....jjj
    ..vvYWWvv
    .vYYWWWWuv
    .vYWWWWWuv
    vYWWhhhWWuv
    vYWWWWWWuuv
    vWWWWWuuuuv
    .vvvvvvvvv
]], P):recolour{[P.Y] = P.sandLight}

timber.LANTERN = grid([[
    ..j
    .jjj
    jYYyj
    jYwyj
    jyyoj
    .jjj
]], P)

return timber
