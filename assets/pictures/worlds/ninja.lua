-- The ninja world: a temple yard under the full moon.

require "thrower"
require "spirit"
require "ground"
require "distance"
require "temple"
require "garden"
require "covers"
require "menu"

-- The pig wears a headband, knotted behind its ear.
local PIG_HEADBAND = [[
    kkk
    knNkk.kkkkkkkkkkkkk
    .kkNNkNNNNNwwNNNNnnk
    .kNnknnnnnnwwnnnnnnk
    knnk.kkkkkkkkkkkkkk
    kkk
]]

local P = require "palette"

require("world.piggy").walking{
    colours = {k = P.k, N = P.N, n = P.n},
    dress = function(pig, colours) pig:stamp(grid(PIG_HEADBAND, colours), 17, 18) end,
}

-- The badges sit behind the claws and leave the mask free.
require("world.bonus").add{badgeX = -4, badgeY = -1, colours = {k = P.k}}
