-- The cowboy world: a desert town's main street.

require "sheriff"
require "barrel"
require "ground"
require "distance"
require "town"
require "props"
require "covers"
require "menu"

local P = require "palette"

-- The hat folds the pig's ears down.
local PIG_HAT = [[
    ......kkk.kk
    .....kHHHkHhk
    .....kHHhhhjk
    ..kk.kyYyyyok.kk
    .kHHkkjjjjjjkkhjk
    ..khHHHHHhhhhhjk
    .kPkkkkkkkkkkkkqk
    kPpdk........kqqk
    kpddk.........kk
    kqqk
    .kk
]]

require("world.piggy").walking{
    colours = {H = P.H, h = P.h, j = P.j},
    dress = function(pig, colours) pig:rect(23, 12, 16, 6, CLEAR):stamp(grid(PIG_HAT, colours), 22, 14) end,
}

-- The badges sit on the keg's lid.
require("world.bonus").add{badgeX = 4, badgeY = -4}
