-- White text in the interface's heavy lettering, fitted to a box: emboldened, outlined in ink and standing on a
-- darker edge, like the numerals.

local S = require "interface.style"

-- Emboldening is a share of the em, so that small and dense letters stay open.
local OUTLINE, DEPTH, BOLDEN = 3.5, 3, 0.024
local MARGIN = OUTLINE + 3
-- The middle of a capital above the baseline, in ems. Centring on it keeps a row of captions level.
local MIDDLE = 0.36
-- Smaller than this share of the size asked for, a text is too long to read well.
local SMALLEST = 0.6
local PLATE_PADDING, PLATE_OPACITY = 14, 0.8

--- `box` has w, h and size, the largest em, and may ask for a `plate` of ink behind the text, which keeps it apart
--- from busy pictures behind it. The text shrinks until it fits. `language` is a row of the translations.
return function(text, language, box)
    local leading = language.leading or 1.25
    local padding = box.plate and PLATE_PADDING or 0
    local path, x, y, w, h = textPath(text, language.font or "Noto Sans Bold", box.size, language.tag, leading)
    local scale = math.min(1, (box.w - 2 * (MARGIN + padding)) / w, (box.h - 2 * MARGIN - DEPTH) / h)
    if scale < SMALLEST then error(("\"%s\" does not fit %d x %d"):format(text, box.w, box.h)) end

    local _, breaks = text:gsub("\n", "")
    local level = box.h / 2 + (MIDDLE - breaks * leading / 2) * box.size * scale
    local baseline = math.max(MARGIN - y * scale, math.min(level, box.h - MARGIN - DEPTH - (y + h) * scale))
    local width = math.min(box.w, 2 * math.ceil(w * scale / 2 + MARGIN + padding))
    local left = width / 2 - (x + w / 2) * scale
    local bolden = BOLDEN * box.size * (language.bolden or 1)
    local ink = S.line(path, S.INK, 2 * OUTLINE / scale + 2 * bolden) .. S.fill(path, S.INK)
    local face = S.line(path, S.WHITE, 2 * bolden) .. S.fill(path, S.WHITE)
    local plate = box.plate and S.faded(PLATE_OPACITY, S.fill(S.box(1, 4, width - 2, box.h - 8, box.h / 2 - 4), S.INK))
    return S.draw(width, box.h, {
        plate or "",
        S.at(left, baseline + DEPTH, ink, scale),
        S.at(left, baseline, {ink, face}, scale),
    })
end
