-- One line of white text on clear, trimmed to its ink with a small margin: the services' screens colour and size it
-- themselves.

local S = require "interface.style"

--- Letters are `size` points to the em.
return function(text, language, size)
    local margin = math.ceil(size / 12)
    local path, x, y, w, h = textPath(text, language.font or "Noto Sans Bold", size, language.tag)
    local left, top = math.floor(x) - margin, math.floor(y) - margin
    local width, height = math.ceil(x + w) + margin - left, math.ceil(y + h) + margin - top
    return S.draw(width, height, S.at(-left, -top, ('<path d="%s" fill="#fff"/>'):format(path)))
end
