-- White text on clear, on one line or two, trimmed to its ink with a small margin: the services' screens colour and
-- size it themselves.

local S = require "interface.style"

-- How finely the break of a text into two lines is sought, in halvings of the range of widths: to a 128th of the line.
local SEARCH_STEPS = 6

--- The narrowest wrap that leaves the text on two lines makes them as even as they can be. Nil where it has no break.
local function inTwoLines(text, font, size, tag, leading, width)
    local narrow, wide, best = width / 2, width, nil
    for _ = 1, SEARCH_STEPS do
        local wrap = (narrow + wide) / 2
        local outline = table.pack(textPath(text, font, size, tag, leading, wrap))
        if outline[6] <= 2 then best, wide = outline, wrap else narrow = wrap end
    end
    if best and best[6] == 2 then return table.unpack(best, 1, 5) end
end

--- Letters are `size` points to the em. With `lines` 2, the text is broken into two lines, and nil is returned where
--- it cannot be broken.
return function(text, language, size, lines)
    local font, leading = language.font or "Noto Sans Bold", language.leading or 1.25
    local path, x, y, w, h = textPath(text, font, size, language.tag, leading)
    if lines == 2 then
        path, x, y, w, h = inTwoLines(text, font, size, language.tag, leading, w)
        if not path then return nil end
    end
    local margin = math.ceil(size / 12)
    local left, top = math.floor(x) - margin, math.floor(y) - margin
    local width, height = math.ceil(x + w) + margin - left, math.ceil(y + h) + margin - top
    return S.draw(width, height, S.at(-left, -top, ('<path d="%s" fill="#fff"/>'):format(path)))
end
