-- Outlined white text, fitted to a box.

local S = require "interface.style"

local OUTLINE, DEPTH = 2.5, 1.5
local MARGIN = OUTLINE + 1.5
-- The middle of a capital above the baseline, in ems. Centring on it keeps a row of captions level.
local MIDDLE = 0.36
-- Smaller than this share of the size asked for, a text is too long to read well.
local SMALLEST = 0.6

--- `box` has w, h and size, the largest em; the text shrinks until it fits. `language` is a row of the translations.
return function(text, language, box)
    local leading = language.leading or 1.25
    local path, x, y, w, h = textPath(text, language.font or "Noto Sans Bold", box.size, language.tag, leading)
    local scale = math.min(1, (box.w - 2 * MARGIN) / w, (box.h - 2 * MARGIN - DEPTH) / h)
    if scale < SMALLEST then error(("\"%s\" does not fit %d x %d"):format(text, box.w, box.h)) end

    local _, breaks = text:gsub("\n", "")
    local level = box.h / 2 + (MIDDLE - breaks * leading / 2) * box.size * scale
    local baseline = math.max(MARGIN - y * scale, math.min(level, box.h - MARGIN - DEPTH - (y + h) * scale))
    local width = math.min(box.w, 2 * math.ceil(w * scale / 2 + MARGIN))
    local left = width / 2 - (x + w / 2) * scale
    local outline = S.line(path, S.INK, 2 * OUTLINE / scale) .. ('<path d="%s" fill="%s"/>'):format(path, hex(S.INK))
    return S.draw(width, box.h, {
        S.at(left, baseline + DEPTH, outline, scale),
        S.at(left, baseline, {outline, ('<path d="%s" fill="#fff"/>'):format(path)}, scale),
    })
end
