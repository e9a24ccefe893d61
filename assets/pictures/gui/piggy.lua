-- The piggy bank, facing right. Its coins fly up from 25 left of the centre and 33 above it: the slot is there.

local S = require "interface.style"
local coin = require "coin"

local PINK, LIGHT, SHADE, DEEP = 0xFFA3B8, 0xFFD3DC, 0xEE7C9C, 0xC94F7C
local OUTLINE = 3
local GROUND = 55

local BODY = "M-58 10C-58-18-34-31-4-31C30-31 54-15 54 11C54 34 30 45-3 45C-36 45-58 35-58 10Z"

local function leg(x, colour)
    local shape = S.box(x - 9, 26, 18, GROUND - 26, 6)
    return {S.inked(shape, colour, OUTLINE), S.clipped(shape, S.fill(S.box(x - 10, GROUND - 6, 20, 8, 0), DEEP))}
end

local function ear(x, y, lean, colour)
    return S.at(x, y, {
        S.inkedLine("M-10 3C-12-7-7-16 0-20C8-15 12-6 10 3", colour, 0.1, OUTLINE),
        S.fill("M-10 6C-12-7-7-16 0-20C8-15 12-6 10 6Z", colour),
        S.fill("M-5 2C-6-5-3-10 0-12.5C4-9 6-4 5 2Q0 4-5 2Z", DEEP),
    }, 1, lean)
end

local function eye(x, y, squeezed, facing)
    if squeezed then return S.at(x, y, S.stretched(facing, 1, S.line("M-4-5L4 0L-4 4", S.INK, 3.2))) end
    return {
        S.fill(S.ellipse(x, y, 4.8, 6.4), S.INK),
        S.fill(S.circle(x - 1.3, y - 2.5, 2) .. S.circle(x + 1.7, y + 2.6, 0.9), S.WHITE),
    }
end

local function face(squeezed)
    local laugh = {
        S.fill("M17 23Q26 30 35 28Q32 39 24 37Q17 34 17 23Z", S.INK), S.fill(S.ellipse(25, 33.5, 4, 2.2), S.CORAL),
    }
    local snout = S.ellipse(44, 14.5, 17, 12.5)
    return {
        S.fill(S.ellipse(8, 14, 8, 5.5), 0xFF7F9A),
        eye(15, -3, squeezed, 1), eye(36, -8, squeezed, -1),
        squeezed and laugh or S.line("M17 24Q23 34 33 32", S.INK, 2.8),
        S.inked(snout, SHADE, 2.6),
        S.clipped(snout, S.at(-1, -3.5, S.fill(snout, 0xFFB9C8))),
        S.fill(S.ellipse(39, 14, 2.8, 4.6) .. S.ellipse(51, 13.5, 2.6, 4.4), darker(DEEP, 0.35)),
    }
end

local function slot(hasCoin)
    return S.at(-24, -21, {
        S.line("M-16 0H16", DEEP, 8), S.line("M-15 0H15", S.INK, 4.5),
        hasCoin and S.clipped(S.box(-30, -50, 60, 51, 0), S.at(0, -12, coin(40))) or "",
    }, 1, -12)
end

local function pig(hasCoin, squeezed)
    return {
        S.inkedLine("M-56 12C-68 13-74 3-69-3C-65-7-60-3-63 1", PINK, 3.4, 2.2),
        S.at(0, -2, {leg(-20, SHADE), leg(32, SHADE)}),
        ear(38, -21, 32, SHADE),
        S.line(BODY, S.INK, 2 * OUTLINE),
        leg(-35, SHADE), leg(13, SHADE),
        S.fill(BODY, SHADE),
        S.clipped(BODY, S.at(-1, -8, S.fill(BODY, PINK))),
        S.line("M-49 6C-49-2-46-8-42-12", LIGHT, 5.5), S.fill(S.circle(-48, 15, 2.6), LIGHT),
        S.at(-24, 14, S.soft(S.star(9, 4.4), LIGHT, 1.4), 1, -12),
        slot(hasCoin),
        ear(11, -23, -6, PINK),
        face(squeezed),
    }
end

local function frame(name, elements) tile(name, S.drawCentred(152, 120, elements)) end

frame("bonus_frame5", S.at(2, 0, pig(false)))
frame("bonus_frame5_withcoin", S.at(2, 0, pig(true)))
frame("bonus_frame6", {
    S.at(4, GROUND, S.stretched(1.04, 0.8, S.at(0, -GROUND, pig(false, true)))),
    S.inkedLine("M-42-24L-49-33M-24-29V-41M-7-28L-2-37", S.GOLD, 3.6, 2),
})
