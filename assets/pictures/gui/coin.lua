local S = require "interface.style"

--- A gold coin with a star, `size` across, around the origin.
return function(size)
    local outline = math.max(2, size / 19)
    local scale = (size / 2 - outline - 0.5) / 24
    local face, well = S.circle(0, 0, 24), S.circle(0, 0, 17)
    return S.at(0, 0, {
        S.inked(face, S.AMBER, outline / scale),
        S.clipped(face, S.at(-1.5, -2.5, S.fill(face, S.GOLD))),
        S.fill(well, S.BRONZE),
        S.clipped(well, S.at(1.2, 2, S.fill(well, S.AMBER))),
        S.at(0.8, 2.4, S.soft(S.star(11, 5.2), S.BRONZE, 1.5)),
        S.at(0, 0.6, S.soft(S.star(11, 5.2), S.LEMON, 1.5)),
        S.line(S.arc(20.5, 0.8, 0.93), S.WHITE, 2.6),
    }, scale)
end
