-- The wasteland world: a broken highway under a poisoned sunset.

require "buggy"
require "biker"
require "road"
require "distance"
require "roadside"
require "convoy"
require "menu"

local P = require "palette"

local PIG_GOGGLES = [[
    .........kkkk.kkkk
    kkkkkkkkkyCCykyCCyk
    hhhhhhhhkyCcykyCcyk
    kkkkkkkkkoyyokoyyok
    .........kkkk.kkkk
]]

require("world.piggy").walking{
    colours = {C = P.C, c = P.c, h = P.h},
    dress = function(pig, colours) pig:stamp(grid(PIG_GOGGLES, colours), 21, 17) end,
}

-- The badges sit on the bike, under the rider's face.
require("world.bonus").add{badgeX = -2, badgeY = 1}
