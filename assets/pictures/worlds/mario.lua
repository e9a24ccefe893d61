-- The garden world: a vegetable plot with beetles on its paths and moles in its drains.

require "gardener"
require "beetle"
require "moles"
require "ground"
require "distance"
require "plot"
require "covers"
require "menu"

local P = require "palette"

-- The pig wears a seedling's pot for a hat.
local PIG_POT = [[
    .kk..kkk
    kLLkkLLlk
    .kllkllk
    ..kkfkk
    ..kAaabk
    ..kAaabk
    .kAAaaabk
    .kkkkkkkk
]]

require("world.piggy").walking{dress = function(pig) pig:stamp(grid(PIG_POT, P), 26, 12) end}

-- The badges sit on the beetle's shell.
require("world.bonus").add{badgeX = -6, badgeY = -5}
