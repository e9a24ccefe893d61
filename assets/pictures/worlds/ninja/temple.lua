-- The far side of the yard: the wall, the gate, the main hall and the bell tower.

local scene = require "world.scene"
local P = require "palette"
local carpentry = require "carpentry"

local beam, roof = carpentry.beam, carpentry.roof
local PLASTER, PLASTER_SHADE = 0x6478A8, 0x485A8C
local BRONZE = {P.y, 0xB88448, 0x74503C}

local temple = {}

local function add(name, c) temple[name] = scene.standing(name, c) end

local function wall()
    local c = canvas(192, 29):rect(0, 6, 192, 14, PLASTER):rect(0, 7, 192, 3, PLASTER_SHADE)
    for x = 14, 191, 32 do beam(c, x, 7, 3, 13, P.TIMBER) end
    for _, x in ipairs {31, 127} do
        c:circle(x + 0.5, 14.5, 3.5, P.j):rect(x, 11, 1, 7, P.H):rect(x - 3, 14, 7, 1, P.H)
    end
    c:lines({88, 10, 90, 13, 89, 15, 92, 18}, PLASTER_SHADE):rect(160, 16, 7, 3, PLASTER_SHADE)
    carpentry.footing(c, 0, 19, 192, 7):rect(0, 26, 192, 1, P.k):rect(0, 27, 192, 2, P.shade)
    c:rect(0, 1, 192, 6, function(x) return x % 4 == 0 and P.SLATE[3] or P.SLATE[2] end)
    c:rect(0, 1, 192, 1, P.SLATE[1]):rect(0, 3, 192, 1, P.SLATE[3])
    return c:rect(0, 0, 192, 1, P.k):rect(0, 7, 192, 1, P.k)
end

local function gate()
    local c = scene.inked(68, 54, function(g)
        -- Through it, steps climb to the mountain.
        g:rect(17, 24, 34, 27, P.gloom)
        for step = 0, 6 do
            local half = 15 - step * 1.5
            g:rect(34 - half, 47 - step * 3.5, 2 * half, 3, mix(P.m, P.near, step / 7))
            g:rect(34 - half, 47 - step * 3.5, 2 * half, 1, mix(P.M, P.far, step / 7))
        end
        for _, x in ipairs {13, 50} do
            beam(g, x, 8, 5, 42, P.LACQUER)
            beam(g, x - 1, 47, 7, 6, P.SLATE)
        end
        beam(g, 6, 16, 56, 4, P.LACQUER)
        for x = 1, 66 do
            local y = 5 - math.floor(4.4 * ((x - 33.5) / 33) ^ 4)
            g:rect(x, y, 1, 3, P.SLATE[3]):set(x, y, P.SLATE[1])
            if x > 3 and x < 64 then g:rect(x, y + 3, 1, 3, P.LACQUER[2]):set(x, y + 3, P.LACQUER[1]) end
        end
        -- A plain strut joins the beams: the kill counter stands over the middle of the gate, so it bears no plaque.
        beam(g, 32, 9, 4, 7, P.LACQUER)
    end, P.k)
    return carpentry.rope(c, 18, 49, 20)
end

-- The monks at their tea, as shadows on the paper.
local MONK = grid([[
    ....ooo
    ...ooooo
    ...ooooo
    ....ooo
    ...oooo...oo
    ..oooooo.ooo
    ..oooooooo
    .ooooooo
    .oooooooo
    ooooooooooo
    ooooooooooo
]], {o = 0xA0645C})

local function hall()
    local c = scene.inked(132, 84, function(h)
        h:rect(16, 44, 100, 30, P.h):rect(40, 20, 52, 14, PLASTER):rect(40, 20, 52, 5, PLASTER_SHADE)
        for x = 40, 90, 12.25 do beam(h, x, 20, 3, 14, P.LACQUER) end
        for i, play in ipairs {MONK, MONK:flipX(), false, false} do
            carpentry.screen(h, i * 24 - 3, 53, 19, 19, play)
        end
        for x = 16, 112, 24 do beam(h, x, 44, 4, 30, P.LACQUER) end
        h:rect(16, 46, 100, 5, P.shade)
        carpentry.footing(h, 10, 75, 112, 8)
        beam(h, 8, 72, 116, 3, P.TIMBER)
        for step = 0, 2 do beam(h, 67 - step * 2, 74 + step * 3, 22 + step * 4, 3, P.STONE) end
    end, P.k)
    c:stamp(roof(132, 21, 36, P.TILES), 0, 28):stamp(roof(88, 21, 24, P.TILES), 22, 3)
    for _, x in ipairs {44, 85} do c:stamp(grid("Y.. yY. oyy .oo", P), x, 1, {flipX = x > 66}) end
    for _, x in ipairs {10, 42, 90, 121} do carpentry.lantern(c, x, 48) end
    return c
end

local function bellTower()
    local c = scene.inked(60, 62, function(t)
        for _, x in ipairs {11, 45} do beam(t, x, 16, 4, 38, P.TIMBER) end
        beam(t, 8, 21, 44, 3, P.TIMBER)
        carpentry.footing(t, 6, 53, 48, 8)
        t:stamp(scene.shape(60, 62, "M29 23H31V26Q38 26 38 34L39 46H21L22 34Q22 26 29 26Z", BRONZE, 4))
        t:rect(22, 42, 16, 1, P.h):dots({25, 31, 28, 31, 31, 31, 25, 34, 28, 34, 31, 34}, P.Y)
    end, P.k)
    return c:stamp(roof(60, 20, 20, P.TILES))
end

local function lanternString()
    local c = canvas(84, 24)
    local function sag(x) return 1 + math.floor(7 * math.sin(x / 83 * math.pi)) end
    for x = 0, 83 do c:set(x, sag(x), P.k) end
    for x = 12, 72, 15 do carpentry.lantern(c, x, sag(x)) end
    return c
end

add("wall", wall())
add("gate", gate())
add("hall", hall())
add("bell_tower", bellTower())
add("lantern_string", lanternString())
add("cat", grid([[
    .k...k
    kwk.kok
    kwwkook
    kwkwkwk
    kwwpwgk...k
    .krrrkk..kok
    .kwywwgk.kok
    .kwwwoogkkgk
    .kwgwoogggk
    .kkkkkkkkk
]], P))

return temple
