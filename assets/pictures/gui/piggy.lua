-- The piggy bank: the worlds' pig, larger, on the worlds' grid of 2 x 2 points. Its coins fly up from 25 left of the
-- centre and 33 above it, over the slot.

local piggy = require "world.piggy"

local ART_PIXEL = 2
local W, H = 152, 120

local empty, withCoin, squeezed = piggy.bank()
local function frame(name, image)
    local big = image:enlarge(ART_PIXEL)
    tile(name, canvas(W, H):stamp(big, (W - big.w) // 2, H - big.h))
end

frame("bonus_frame5", empty)
frame("bonus_frame5_withcoin", withCoin)
frame("bonus_frame6", squeezed)
