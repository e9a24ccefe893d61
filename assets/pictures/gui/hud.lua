-- The heat bar and the pointing hand.

local S = require "interface.style"

-- The line grows from the middle to 274 wide, 4.5 above the bar's centre.
local LINE_Y, LINE_HEIGHT, LINE_WIDTH = -4.5, 13, 274

local function heatScale()
    local colours, ticks = {S.GREEN, S.GREEN, S.GREEN, S.GOLD, S.GOLD, S.ORANGE, S.ORANGE, S.CORAL, S.CORAL}, {}
    for i, colour in ipairs(colours) do
        local x = 15 * i - 13.5
        ticks[i] = S.fill(S.box(x, 5.5, 12.5, 4, 2) .. S.box(-x - 12.5, 5.5, 12.5, 4, 2), darker(colour, 0.08))
    end
    return ticks
end

local frame = S.box(-143, -15, 286, 29, 7)
tile("speedline_bg", S.drawCentred(292, 36, {
    S.inked(frame, S.CREAM, 2),
    S.clipped(frame, S.fill(S.box(-143, 11.5, 286, 4, 0), S.MIST)),
    S.fill(S.box(-LINE_WIDTH / 2 - 2.5, LINE_Y - LINE_HEIGHT / 2 - 1.5, LINE_WIDTH + 5, LINE_HEIGHT + 3, 4), S.INK),
    S.fill(S.box(-LINE_WIDTH / 2, LINE_Y - LINE_HEIGHT / 2, LINE_WIDTH, LINE_HEIGHT, 1), S.NIGHT),
    heatScale(),
}))

tile("speedline", canvas(2, LINE_HEIGHT):fill(S.CORAL)
    :rect(0, 0, 2, 3, mix(S.CORAL, S.GOLD, 0.55)):rect(0, LINE_HEIGHT - 3, 2, 3, darker(S.CORAL, 0.15)))

local ICE, FROST, DEEP_ICE = 0x8FE0FF, 0xE9FBFF, 0x1F5C9E

local function ice()
    local slab, icicles, glints, pick = S.box(-144, -18, 288, 31, 8), "", "", random(7)
    for x = -132, 132, 22 do
        icicles = icicles .. ("M%d 11l5 %dl5 %dZ"):format(x - 5 + pick(-4, 4), 7 + x % 7, -7 - x % 7)
    end
    for _, x in ipairs {-118, -62, 44, 104} do
        glints = glints .. ("M%d 11l16-28h9l-16 28Zm14 0l16-28h3l-16 28Z"):format(x)
    end
    local flake = S.around(6, "<path d='M0 0V-13M-4-11L0-7L4-11'/>")
    return {
        S.line(icicles, DEEP_ICE, 4), S.line(slab, DEEP_ICE, 5),
        S.faded(0.5, S.fill(slab, ICE)), S.faded(0.6, S.fill(glints, S.WHITE)),
        S.fill(icicles, FROST), S.line(S.box(-143, -17, 286, 29, 7), FROST, 3),
        S.at(0, -2.5, S.group('fill="none" stroke-linecap="round" stroke-linejoin="round"', {
            S.group(('stroke="%s" stroke-width="6.5"'):format(hex(DEEP_ICE)), flake),
            S.group('stroke="#fff" stroke-width="2.6"', flake),
        })),
    }
end

tile("speedline_freeze", S.drawCentred(296, 56, ice()))

-- A gloved hand, pointing left. `reach` moves it towards what it taps.
local function hand(reach, lean)
    local glove = "M-3-12H-23A5.5 5.5 0 0 0-23-1H-8C-14 0-14 8-7 8C-12 9-11 16-5 16C-8 18-7 23-2 23H7"
        .. "C14 23 18 18 19 13V-6C16-13 10-17 5-22C0-27-7-22-4-17Z"
    return S.at(-reach, 0, {
        S.inked(glove, S.WHITE, 2.5),
        S.clipped(glove, S.fill("M-12 19H4C11 19 14 14 15 8V-12H30V30H-12Z", S.MIST)),
        S.line("M-9-1H-1M-8 8H0M-5 16H1M-3-12L3-9", S.INK, 2),
        S.inked(S.box(19, -9, 7, 26, 2.5), S.CORAL, 2.5),
    }, 1, lean)
end

tile("tap_frame1", S.drawCentred(76, 72, hand(-7, 8)))
tile("tap_frame2", S.drawCentred(76, 72, {
    S.inkedLine("M-31-17L-33-24M-22-19L-19-26M-31 7L-33 14M-22 9L-20 15", S.GOLD, 3, 1.6),
    hand(4, -2),
}))
