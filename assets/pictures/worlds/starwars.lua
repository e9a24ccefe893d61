-- Deep space: a scout ship against the drones of a mothership.

local P = require "palette"
local scene = require "world.scene"

require "scout"
require "drone"
require "sky"
require "scenery"
require "mothership"
require "menu"

require("world.bonus").add {badgeX = -9, badgeY = -1}

-- Out here the piggy bank needs a helmet.
require("world.piggy").flying {
    colours = {k = P.k},
    shadow = {23, scene.FEET + 1, 14, 2.5, P.glow},
    dress = function(c)
        local glass = canvas(c.w, c.h):circle(33, 24, 12.5, P.C):circle(33, 24, 11.5, CLEAR)
        c:stamp(glass:circle(33, 24, 11.5, alpha(P.c, 0.16)):lines({38, 15, 40, 17, 42, 20}, P.w))
    end,
}
