-- Our numerals: centre lines in a box of 64 x 100 around the origin, drawn with a pen 21 wide.

local S = require "interface.style"

local BOX_WIDTH, BOX_HEIGHT, PEN = 64, 100, 21

local GLYPHS = {
    ["0"] = "M0-39.5C16-39.5 21.5-28 21.5-12V12C21.5 28 16 39.5 0 39.5S-21.5 28-21.5 12V-12C-21.5-28-16-39.5 0-39.5Z",
    ["1"] = "M-7-29L6-39.5V39.5",
    ["2"] = "M-20.5-22C-19-45 20.5-46 20.5-19C20.5 0-16 12-20.5 39.5H21.5",
    ["3"] = "M-19.5-28C-12-46 19.5-43 19.5-21C19.5-8 9-2-3-2C11-2 21.5 5 21.5 19C21.5 43-13 46-21 27",
    ["4"] = "M-9-39.5L-21.5 16H21.5M13-12V39.5",
    ["5"] = "M18-39.5H-15L-18-4C-4-14 21.5-10 21.5 15C21.5 43-11 46-21 29",
    ["6"] = "M13-39.5C-10-39.5-21.5-18-21.5 14C-21.5 48 21.5 48 21.5 16C21.5-12-17-13-21.5 12",
    ["7"] = "M-21.5-39.5H21.5C8-16-2 10-5 39.5",
    ["8"] = S.ellipse(0, -21.5, 18.5, 18) .. S.ellipse(0, 18, 21.5, 21.5),
    ["9"] = "M-13 39.5C10 39.5 21.5 18 21.5-14C21.5-48-21.5-48-21.5-16C-21.5 12 17 13 21.5-12",
    line = "M-12 0H12",
    plus = "M-15 0H15M0-17V17",
}
local NARROW = {line = true, plus = true}
local NARROW_CELL = 0.82
-- The smallest size leaves a "1" only 6 points of its row.
local PLAIN_ONE = "M0-39.5V39.5"

local WHITE, YELLOW = {S.WHITE, 0xE3DEF3}, {0xFFE04A, 0xFFB922}

-- `ink` is a digit's width without its outline. With one outline added it stays within the digit's advance, so that
-- where a row overlaps the cells, no outline cuts into a neighbour.
local FONTS = {
    {"24_", WHITE, cell = 22, ink = 12, outline = 2, one = PLAIN_ONE},
    {"36_yellow_", YELLOW, cell = 28, ink = 17.6, outline = 2.4},
    {"60_yellow_", YELLOW, cell = 37, ink = 28.5, outline = 3.2},
    {"80_", WHITE, cell = 48, ink = 38, outline = 4},
    {"80_yellow_", YELLOW, cell = 48, ink = 38, outline = 4},
    {"120_", WHITE, cell = 70, ink = 57, outline = 5.5},
}

local function crown(outline)
    local shape = "M-40 30L-46-22L-21 0L0-34L21 0L46-22L40 30Z"
    return {
        S.soft(shape, S.INK, outline + 4), S.soft(shape, S.GOLD, 4),
        S.clipped(S.box(-60, 17, 120, 30, 0), S.soft(shape, S.AMBER, 4)),
        S.fill("M0-8L9 4L0 16L-9 4Z", S.CORAL),
    }
end

for _, font in ipairs(FONTS) do
    local prefix, tones = "junegull_" .. font[1], font[2]
    local scale = font.ink / BOX_WIDTH
    local depth = 0.7 * font.outline
    local height = 2 * math.ceil(BOX_HEIGHT * scale / 2 + font.outline + depth / 2 + 1)
    local pen = {tones[1], tones[2], width = PEN, outline = font.outline / scale, depth = depth / scale, split = 6}

    for name, path in pairs(GLYPHS) do
        local width = NARROW[name] and math.ceil(font.cell * NARROW_CELL) or font.cell
        local glyph = S.lettered(name == "1" and font.one or path, pen)
        tile(prefix .. name, S.drawCentred(width, height, S.at(0, -depth / 2, glyph, scale)))
    end

    local crownScale = (font.cell - 2 * font.outline - 1) / 100
    tile(prefix .. "#1", S.drawCentred(font.cell, height, S.at(0, 0, crown(font.outline / crownScale), crownScale)))
end
