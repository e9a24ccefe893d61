-- A propeller seen from the side, in the four phases of its turn.

local P = require "palette"

local BLADE_LENGTHS = {11, 7, 3, 7}

--- Puts the blur and the blades behind what is drawn, about the hub at x, y.
return function(image, x, y, phase)
    local length = BLADE_LENGTHS[phase]
    local blades = canvas(image.w, image.h)
    for _, side in ipairs {-1, 1} do
        local lit = (side < 0) == (phase < 3)
        blades:ellipse(x, y + side * length / 2, 1.2, length / 2, lit and P.H or P.h)
    end
    image:stamp(blades:outline(P.k), 0, 0, {behind = true})
    return image:behind(function(blur) blur:ellipse(x, y, 3, 13, alpha(P.w, 0.55)) end)
end
