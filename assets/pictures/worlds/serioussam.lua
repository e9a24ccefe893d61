-- The jungle world: the ruins of a temple whose clockwork guards still run.

require "explorer"
require "bomb"
require "ground"
require "distance"
require "plants"
require "ruins"
require "camp"
require "covers"
require "menu"

local P = require "palette"

local PIG_FLOWER = [[
    kk...kk.kk
    kLkkkRRkRrk
    kLLlkRRyrrk
    .kllkkyYykk
    ..kkkRryrqk
    ....krqkqqk
    .....kk.kk
]]

require("world.piggy").walking{
    colours = {R = P.R, r = P.r, L = P.L, l = P.l},
    dress = function(pig, colours) pig:stamp(grid(PIG_FLOWER, colours), 20, 16) end,
}

-- The badges sit on the bomb's flank, behind its eyes.
require("world.bonus").add{badgeX = -6, badgeY = 0}
