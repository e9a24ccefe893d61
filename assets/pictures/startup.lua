-- What shows before any atlas exists. The game scales these down to a quarter.

local S = require "interface.style"
local brand = require "interface.brand"

local SCALE = 4
local CHAMBERS = 8

local function enlarged(size, elements)
    return S.drawCentred(size * SCALE, size * SCALE, S.at(0, 0, elements, SCALE))
end

single("logo_big", enlarged(240, brand.emblem()))

-- A revolver's cylinder, with a glow running round its chambers.
local GLOW = {S.WHITE, S.GOLD, S.AMBER, mix(S.AMBER, S.NIGHT, 0.45), mix(S.AMBER, S.NIGHT, 0.75)}

for frame = 1, CHAMBERS do
    local chambers = {}
    for age = 0, CHAMBERS - 1 do
        local x, y = S.polar(16.5, (frame - 1 - age) / CHAMBERS)
        chambers[#chambers + 1] = S.fill(S.circle(x, y, math.max(3.8, 5.8 - 0.5 * age)), GLOW[age + 1] or S.NIGHT)
    end
    single("loading_big_frame" .. frame, enlarged(48, S.at(0, 0, {
        S.inked(S.circle(0, 0, 28.5), S.CREAM, 2.5),
        S.fill(S.circle(0, 0, 25), S.INK),
        chambers,
        S.at(0, 0, S.soft(S.star(6, 3, 4), S.CREAM, 0.8), 1, 90 * frame / CHAMBERS),
    }, 0.75)))
end
