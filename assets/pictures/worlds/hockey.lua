-- The hockey world: a mountain village's open-air rink under the northern lights.

require "players"
require "rink"
require "village"
require "covers"
require "menu"

local P = require "palette"

local BOBBLE_HAT = [[
    .....kkk
    ....kwwWk
    ...kkkWkkk
    ..kEEeeeefk
    .kEwEeweewfk
    kkkkkkkkkkkkk
    kwwWwwWwwWwWk
    .kkkkkkkkkkk
]]

require("world.piggy").walking{dress = function(pig) pig:stamp(grid(BOBBLE_HAT, P), 25, 12) end}
require("world.bonus").add()
