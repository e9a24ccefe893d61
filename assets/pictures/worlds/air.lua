-- Above the clouds: a biplane against sky pirates.

local P = require "palette"
local scene = require "world.scene"

require "biplane"
require "pirate"
require "clouds"
require "scenery"
require "storm"
require "menu"

require("world.bonus").add {badgeX = -10, badgeY = -1}

local GOGGLES = grid([[
    ......kkk..kkk
    kkkkkkCwckkCwck
    hhhhhkCcckkCcck
    kkkkk.kkk..kkk
]], P)

require("world.piggy").flying {
    colours = {k = P.k},
    shadow = {23, scene.FEET + 2, 14, 2.5, P.shade},
    dress = function(c) c:stamp(GOGGLES, 22, 17) end,
}
