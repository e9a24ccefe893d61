-- The emblem and the lettered name. Both are built on a bull's-eye and three streaks, one for each lane.

local S = require "interface.style"

local brand = {}

--- Rings of equal width, from the outside in.
local function bullsEye(radius, outline, colours)
    local rings = {S.fill(S.circle(0, 0, radius + outline), S.INK)}
    for i, colour in ipairs(colours) do
        rings[i + 1] = S.fill(S.circle(0, 0, radius * (1 - (i - 1) / #colours)), colour)
    end
    return rings
end

--- 240 x 240 around the origin: a P whose bowl is a target, flying through a gun sight.
function brand.emblem()
    local letter = "M-33 58V-19A51 51 0 1 1 18 32H-2V58A15.5 15.5 0 0 1-33 58Z"
    local disc = S.circle(0, 0, 96)
    return S.at(0, -3, {
        S.at(0, 6, S.soft(S.circle(0, 0, 108), S.INK, 4)),
        S.inked(S.circle(0, 0, 108), S.CREAM, 4),
        S.inked(disc, S.NIGHT, 3),
        S.clipped(disc, S.at(14, -17, S.around(12, S.fill("M0 0L-21-160H21Z", mix(S.NIGHT, S.VIOLET, 0.3))))),
        S.around(4, S.inked("M-9-111H9L0-91Z", S.GOLD, 3)),
        S.at(-7, -1, {
            S.inkedLine("M-62-20H-30M-70 8H-30M-54 36H-30", S.GOLD, 12, 4),
            S.at(0, 6, S.soft(letter, S.INK, 5)),
            S.inked(letter, S.MIST, 5),
            S.clipped(letter, S.at(-3, -6, S.fill(letter, S.WHITE))),
            S.at(17, -21, bullsEye(24, 4, {S.CORAL, S.WHITE, S.CORAL})),
        }, 0.97, 8),
        S.sparkle(40, 60, 13, S.GOLD), S.sparkle(63, 43, 7), S.sparkle(-49, -58, 8),
    })
end

-- Centre lines about each letter's middle, then where it stands and how it leans.
local LETTERS = {
    {"M-14 38V-40H-2C24-40 24 5-2 5H-14", -160, -11, -5},
    {"M11-30H-11V30H12M-11 0H7", -110, -13, -4},
    {"M-9-30V30H12", -65, -17, -2},
    {"M-18-30L0 30L17-30", -26, -19, 0},
    {"M-13 30V-30H-2C21-30 21 4-2 4H-13M1 5L14 30", 103, -15, 3},
    {"M-17 33V-33L17 33V-33", 161, -11, 5},
}
local TITLE_PEN = {S.GOLD, S.AMBER, width = 17, outline = 5, depth = 8, split = 8}

local function bullet()
    local case, tip = S.box(-24, -10, 28, 20, 2), "M4-10C16-10 24-5 29 0C24 5 16 10 4 10Z"
    return {
        S.line(case .. tip .. "M-25-10V10", S.INK, 9), S.fill(tip, S.WHITE), S.fill(case, S.GOLD),
        S.fill("M-24 3H4V10H-24Z", S.AMBER), S.clipped(tip, S.fill("M4 3H30V10H4Z", S.MIST)),
        S.line("M4-10V10M-19-10V10", S.INK, 2), S.line("M-13-5H-2", S.LEMON, 3),
    }
end

--- 380 x 160 around the origin.
function brand.title()
    local letters = {}
    for i, letter in ipairs(LETTERS) do
        local path, x, y, lean = table.unpack(letter)
        local glint = S.clipped(S.box(-40, -60, 80, 42, 0), S.at(-3, -3, S.line(path, S.LEMON, 4)))
        letters[i] = S.at(x, y, {S.lettered(path, TITLE_PEN), glint}, 1, lean)
    end
    -- The bullet flies left, as if fired by the hero who stands beside the title.
    local streaks = S.inkedLine("M-96 49H80M-168 60H-150M-132 60H80M-52 71H80", S.WHITE, 5, 3)
    return S.at(0, -1, {
        S.stretched(-1, 1, {streaks, S.at(110, 60, bullet(), 1.3)}),
        letters,
        S.at(38, -17, {
            S.at(0, 8, S.soft(S.circle(0, 0, 35), S.INK, 5)),
            bullsEye(35, 5, {S.WHITE, darker(S.CORAL, 0.15), S.WHITE, darker(S.CORAL, 0.15)}),
            S.around(4, S.inkedLine("M0-37V-28", S.GOLD, 6, 3)),
        }),
    }, 0.96)
end

return brand
