-- Vegetables, flowers and foliage that the scenery is built from.

local scene = require "world.scene"
local P = require "palette"

local produce = {}

produce.cabbage = grid([[
    .....FFFFF
    ..FFFLLLLlFFF
    .FllFLYLLLlFlF
    FlLlfLLLlLlfllF
    FlLlfLLlLllflfF
    FllLlfllllflffF
    .FllllffffllfF
    ..FffllfflffF
    ...FFFFFFFFF
]], P)
produce.redCabbage = produce.cabbage:recolour{[P.L] = P.V, [P.l] = P.p, [P.f] = P.n, [P.Y] = P.R, [P.F] = P.k}
produce.carrot = grid("L..L..l .L.l.l LlLllfl .lllff ..lff ..AAa .AAaab .Aaabb", P)
produce.daisy = grid(".w. wyw .w. .f.", P)
produce.tomato = grid(".rfr Rrrrb rrrrb .rbb", P)
produce.pot = grid([[
    kkkkkkkkkk
    kAAAaaaabk
    kkbbbbbbkk
    .kAaaaabk
    .kAaaaabk
    ..kAaabk
    ..kkkkkk
]], P)

local LEAF = ".aab aabbc abbcc .bcc ..c"

--- Covers what is drawn on `image` with staggered leaves, the lit ones towards the top.
function produce.leafy(image, seed)
    local pick = random(seed)
    local lit, dim = grid(LEAF, {a = P.L, b = P.l, c = P.f}), grid(LEAF, {a = P.l, b = P.f, c = P.F})
    local leaves = image:copy()
    for y = image.h - 4, 0, -4 do
        for x = y % 8 // 2, image.w - 3, 6 do
            if image:get(x + 2, y + 2) then
                local leaf = pick() * 0.7 + 0.1 > y / image.h and lit or dim
                leaves:stamp(leaf, x + pick(-1, 1), y + pick(-1, 1), {flipX = pick(3) == 1})
            end
        end
    end
    return leaves
end

function produce.pumpkin(radius)
    local middle, ry = radius + 1, radius * 0.72
    return scene.inked(2 * middle, math.floor(2 * ry) + 6, function(c)
        for _, offset in ipairs {-0.5, 0.5, 0} do
            scene.ball(c, middle + offset * radius, ry + 4, radius / 2, ry, {P.y, 0xF08C30, 0xC05C30})
        end
        c:lines({middle - 1, 4, middle - 1, 2, middle + 1, 1}, P.f, 2)
    end)
end

function produce.sunflower(height)
    return scene.inked(19, height, function(c)
        c:rect(9, 12, 1, height - 13, P.l):ellipse(5.5, 22, 3.5, 1.6, P.l):ellipse(13.5, 27, 3.5, 1.6, P.f)
        for petal = 0, 9 do
            local angle = petal * math.pi / 5
            c:circle(9.5 + 5.6 * math.cos(angle), 9.5 + 5.6 * math.sin(angle), 1.9, petal > 4 and P.Y or P.y)
        end
        c:circle(9.5, 9.5, 4.6, P.o):circle(9.5, 9.5, 3.6, P.v):dots({8, 8, 10, 7, 7, 10, 10, 10}, P.u)
    end, P.F)
end

return produce
