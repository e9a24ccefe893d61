-- The football world: a sunny stadium on the day of the cup final.

require "striker"
require "defender"
require "referee"
require "ground"
require "skyline"
require "stands"
require "props"
require "covers"
require "menu"

local P = require "palette"

-- The pig is the home side's mascot, and wears its striped jersey.
local function jersey(pig, colours)
    local cloth = {
        [colours.P] = {P.R, P.w}, [colours.p] = {P.r, P.w}, [colours.q] = {P.q, P.g},
    }
    for y = 19, 38 do
        local bulge = math.abs(y - 28) // 5
        for x = 12, 21 do
            local tones = cloth[pig:get(x + bulge, y)]
            if tones then pig:set(x + bulge, y, tones[x // 2 % 2 + 1]) end
        end
    end
end

require("world.piggy").walking{dress = jersey}
require("world.bonus").add{badgeY = 1}
