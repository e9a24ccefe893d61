-- What grows and stands in the yard: cherry trees, bamboo, stone lanterns, rocks and the carp pond.

local scene = require "world.scene"
local P = require "palette"
local carpentry = require "carpentry"

local garden = {}

local function add(name, c) garden[name] = scene.standing(name, c) end

--- A crown of round clumps, each as x, y and radius, back to front; `tones` are four, the lightest first.
function garden.foliage(w, h, clumps, tones)
    local c, pick = canvas(w, h), random(w + h)
    local sprigs = {
        grid(".aa. aaaa aaaa .bb.", {a = tones[3], b = tones[4]}),
        grid(".aa. aaaa baab .bb.", {a = tones[2], b = tones[3]}),
        grid(".a. aaa .a.", {a = tones[1]}),
    }
    for _, clump in ipairs(clumps) do
        local x, y, radius = table.unpack(clump)
        c:ellipse(x, y + 1, radius * 0.95, radius * 0.66, tones[4])
        -- Sprigs of each tone gather further towards the moon than those of the last.
        for step = 1, 3 do
            local reach, lift = radius * (1.02 - 0.13 * step), (step - 1) * radius * 0.15
            for _ = 1, radius * radius // ({2, 4, 16})[step] do
                local angle, out = pick() * 2 * math.pi, math.sqrt(pick()) * reach
                c:stamp(sprigs[step], x - lift + math.cos(angle) * out, y - lift + math.sin(angle) * out * 0.6,
                    {centre = true})
            end
        end
    end
    return c
end

local function cherryTree()
    local c = scene.inked(88, 74, function(wood)
        wood:lines({46, 71, 48, 60, 43, 50, 45, 38}, P.h, 7):lines({44, 52, 32, 43, 20, 40}, P.h, 3)
        wood:lines({46, 46, 58, 40, 68, 36}, P.h, 3):polygon({37, 73, 44, 65, 51, 65, 56, 73}, P.h)
        return wood:light{ramps = {[P.h] = {P.H, P.j}}, depth = 2}
    end, P.k)
    c:stamp(garden.foliage(88, 74, {{46, 14, 15}, {28, 20, 14}, {63, 21, 14}, {15, 33, 11}, {74, 34, 10},
        {42, 28, 14}, {58, 35, 9}, {28, 36, 8}}, P.BLOSSOM):outline(P.j))
    c:dots({12, 52, 13, 52, 26, 58, 27, 57, 66, 52, 67, 53, 76, 61, 33, 72, 34, 72, 61, 71, 62, 71, 22, 70}, P.p)
    return carpentry.lantern(c:rect(68, 42, 1, 3, P.k), 68, 44)
end

local LEAF_SPRAY = grid([[
    .....LL
    ...LLll..
    .LLl
    lllLLLLl
    .ll..llll
    ..lll
    ....ll
]], P)

--- A stand of bamboo, `w` x `h`, veiled in night by `dimness`.
function garden.bamboo(w, h, spacing, seed, dimness)
    local c, pick = canvas(w, h), random(seed)
    local leaves = canvas(w, h)
    for place = 8, w - 11, spacing do
        local x, top, knot = place + pick(-1, 1), pick(5, 18), pick(0, 9)
        c:stamp(scene.inked(5, h, function(cane)
            carpentry.beam(cane, 1, top, 3, h, P.LEAVES)
            for y = top + knot, h, 11 do cane:rect(1, y, 3, 1, P.d):rect(1, y + 1, 3, 1, P.L) end
        end, P.d), x - 1, 0)
        for y = top - 4, h * 0.45, 9 do
            local left = pick() < 0.5
            leaves:stamp(LEAF_SPRAY, left and x - 8 or x + 2, y + pick(-1, 2), {flipX = left})
        end
    end
    return c:stamp(leaves:outline(P.d)):tint(P.gloom, dimness)
end

garden.STONE_LANTERN = grid([[
    ........k
    .......kMk
    ......kMmek
    .....kkkmkkk
    .k.kkMMMmmmekk.k
    kMkMMMMmmmmmeekek
    kMMMmmmmmmmeeeeek
    .kkkkkkkkkkkkkkk
    ....kMoyyyoek
    ....kMyYYYyek
    ....kMyYwYyek
    ....kMoyYyoek
    ...kkkkkkkkkkk
    ...kMMMmmmmeek
    ....kkmmmeekk
    ......kMmek
    ......kMmek
    ......kMmek
    ......klmek
    .....kLlmeek
    ...kkLllmmeekk
    ...kMlmmmmeeek
    ...kkkkkkkkkkk
]], P)

local function stoneLantern()
    local c = canvas(45, 34):ellipse(22.5, 27, 22, 6, alpha(P.y, 0.08)):ellipse(22.5, 27, 14, 4, alpha(P.y, 0.1))
    return carpentry.glow(c, 22.5, 15, 14):stamp(garden.STONE_LANTERN, 14, 5)
end

--- A boulder with a cap of moss.
function garden.rock(w, h)
    return scene.inked(w, h, function(c)
        c:polygon({1, h - 1, w * 0.1, h * 0.4, w * 0.3, 1, w * 0.62, 2, w * 0.88, h * 0.36, w - 1, h - 1}, P.m)
        c:inside(function(face)
            face:polygon({w * 0.62, 0, w, 0, w, h, w * 0.5, h, w * 0.68, h * 0.5}, P.e):rect(0, h - 3, w, 2, P.e)
            face:polygon({0, h * 0.62, w * 0.28, h * 0.45, w * 0.4, 0, 0, 0}, P.M)
            face:lines({w * 0.28, h * 0.5, w * 0.36, h * 0.66, w * 0.3, h * 0.8}, P.e)
            for i = 0, 3 do face:ellipse(w * (0.25 + 0.14 * i), 2, w * 0.1, h * (0.16 + i % 2 * 0.1), P.l) end
            face:ellipse(w * 0.36, 1, w * 0.2, h * 0.1, P.L)
        end)
    end, P.k)
end

--- Stones in the gravel, with rings raked around them.
local function island()
    local c = canvas(46, 19)
    for ring = 0, 2 do
        c:ellipse(23, 11.5, 22 - ring * 5, 7.5 - ring * 2, P.gravelLight)
        c:ellipse(23, 11, 21 - ring * 5, 6.5 - ring * 2, P.raked)
    end
    return scene.arrange(c, {{garden.rock(14, 10):tint(P.gravel, 0.4), 21, 13},
        {garden.rock(9, 7):tint(P.gravel, 0.4), 29, 14}})
end

local CARP = grid("...wRR..o .RRwwRRoo ..RRww..o", P)
local LOTUS = grid("...B ..pBp .cpBpc Llcpcll .llfff", P)

local function pond()
    local c = canvas(76, 25):ellipse(38, 13, 36, 10.5, P.gloom):ellipse(38, 14, 33, 8, P.far)
    for _, ripple in ipairs {{30, 9, 14}, {33, 11, 9}, {35, 13, 5}, {48, 18, 8}, {12, 13, 5}} do
        c:rect(ripple[1], ripple[2], ripple[3], 1, P.mist)
    end
    c:stamp(CARP, 19, 14):stamp(CARP, 44, 13, {flipX = true}):stamp(LOTUS, 57, 9):stamp(LOTUS, 14, 6)
    for angle = 0, 6.2, 0.33 do
        local x, y = 38 + 34 * math.cos(angle), 13 + 9.5 * math.sin(angle)
        scene.ball(c:ellipse(x, y + 0.5, 4, 2.6, P.gloom), x, y, 3.4, 2, {P.m, P.e, P.joint})
    end
    return c
end

local function petals(seed)
    local c, pick = canvas(56, 16), random(seed)
    for _ = 1, 12 do
        c:rect(pick(0, 27) + pick(0, 27), pick(0, 7) + pick(0, 8), pick(1, 2), 1, pick {P.c, P.i, P.i})
    end
    return c
end

local function fireflies()
    local c = canvas(44, 26)
    for _, fly in ipairs {{4, 16}, {17, 4}, {27, 21}, {39, 10}} do
        carpentry.glow(c, fly[1] + 0.5, fly[2] + 0.5, 3.5, P.Y):set(fly[1], fly[2], P.Y)
    end
    return c
end

add("cherry_tree", cherryTree())
add("grove", garden.bamboo(70, 72, 9, 3, 0.6):stamp(garden.bamboo(70, 62, 11, 8, 0.3), 0, 10))
add("stone_lantern", stoneLantern())
add("island", island())
add("pond", pond())
add("petals", petals(2))
add("more_petals", petals(7))
add("fireflies", fireflies())

return garden
