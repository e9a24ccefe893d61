-- The mafia world: a city street at night, after rain.

require "detective"
require "gangster"
require "ground"
require "skyline"
require "street"
require "vehicles"
require "covers"
require "menu"

-- The pig is a banker, with a top hat between its ears.
local PIG_HAT = [[
    ..kkkkkkk
    .kmmeeeexk
    .kmeeeeexk
    .kmeeeeexk
    .kmeeeeexk
    kkRrrrrrqkk
    kmmeeeeeexk
    .kkkkkkkkk
]]

local P = require "palette"

require("world.piggy").walking{
    colours = {k = P.k, m = P.m, e = P.e, x = P.x, R = P.R, r = P.r},
    dress = function(pig, colours) pig:stamp(grid(PIG_HAT, colours), 26, 12) end,
}

-- The badges sit on the gangster's jacket.
require("world.bonus").add{badgeX = -2, badgeY = 1, colours = {k = P.k}}
