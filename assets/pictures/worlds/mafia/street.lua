-- The far side of the street: the hotel, the diner, the jazz club, the detective's office and the pawnshop.

local scene = require "world.scene"
local P = require "palette"
local facade = require "facade"

local ledge, neon = facade.ledge, facade.neon

local street = {}

local function add(name, c) street[name] = scene.standing(name, c) end

local function door(c, x, y, w, h)
    c:rect(x - 1, y - 1, w + 2, h + 1, P.k):rect(x, y, w, h, P.h)
    c:rect(x + 2, y + 2, w - 4, h // 2, facade.lamplight(y, h // 2))
    return c:frame(x + 2, y + h // 2 + 4, w - 4, h // 2 - 5, P.j):set(x + w - 2, y + h // 2 + 3, P.Y)
end

local function fireEscape(c, x, y)
    c:rect(x, y + 6, 32, 2, P.k):rect(x, y, 32, 1, P.k)
    for i = 0, 31, 3 do c:rect(x + i, y, 1, 6, P.k) end
    return c:line(x + 8, y + 8, x + 21, y + 21, P.k):line(x + 12, y + 8, x + 25, y + 21, P.k)
end

local function hotel()
    local c = scene.inked(84, 104, function(h)
        facade.wall(h, 2, 8, 64, 95, P.BRICK)
        for row, states in ipairs {"dark lit dark", "blinds dark lit", "lit dark dark"} do
            facade.windows(h, 10, row * 20 - 2, 19, states)
        end
        ledge(h, 2, 76, 64, 27, P.STONE):rect(2, 98, 64, 5, P.STONE[3])
        for _, x in ipairs {8, 51} do facade.window(h, x, 83, "lit") end
        door(door(h, 25, 84, 9, 19), 35, 84, 9, 19)
        facade.awning(h, 21, 78, 28, P.GREEN)
        fireEscape(fireEscape(h, 6, 25), 6, 45)
        -- The sign hangs low on the corner: higher up, the heat bar would hide its first letters on wide screens.
        h:rect(66, 52, 4, 1, P.e):rect(66, 82, 4, 1, P.e)
        h:roundRect(69, 47, 12, 41, 2, P.gloom):rect(14, 2, 7, 6, P.BRICK[3])
    end, P.k)
    for i, letter in ipairs {"H", "O", "T", "E", "L"} do neon(c, lettering(letter, P.w), 75, 46 + i * 7, P.r) end
    return c
end

local STRANGER = grid("..jjj .jjjjjj ..jjj ..jjj .jjjjj jjjjjjj jjjjjjj", P)
local COFFEE = grid([[
    ..w..w
    ...w..w
    .
    wwwwwwww
    w......www
    w......w.w
    .w....www
    ..wwww
]], P)

local function diner()
    local c = scene.inked(104, 54, function(d)
        -- Only vents stand on the roof, which the kill counter covers: the diner's name hangs low on its front.
        for _, x in ipairs {24, 70} do ledge(d:rect(x, 12, 6, 9, P.gloom), x - 1, 10, 8, 2, P.CHROME) end
        d:roundRect(1, 20, 102, 20, 8, P.CHROME[3]):rect(8, 20, 88, 1, P.CHROME[1]):rect(3, 23, 98, 1, P.CHROME[2])
        d:rect(1, 28, 102, 14, P.CHROME[2])
        for x = 5, 85, 16 do
            d:rect(x, 29, 14, 12, facade.lamplight(29, 12)):rect(x + 6, 29, 1, 2, P.j):rect(x + 5, 31, 3, 1, P.w)
        end
        d:stamp(STRANGER, 8, 34):stamp(STRANGER, 25, 34, {flipX = true}):stamp(STRANGER, 72, 34)
        ledge(d, 1, 41, 102, 7, P.WINE):rect(1, 44, 102, 1, P.CHROME[2])
        d:rect(1, 48, 102, 5, function(x, y) return (x // 2 + y // 2) % 2 == 0 and P.CHROME[2] or P.x end)
        door(d:rect(51, 28, 17, 25, P.CHROME[2]), 54, 31, 11, 22)
    end, P.k)
    neon(c, canvas(98, 1):fill(P.w), 52, 26, P.mint)
    neon(c, lettering("DINER", P.w), 26, 44, P.mint)
    return neon(c, COFFEE, 85, 44, P.amber)
end

local SAXOPHONE = grid([[
    www
    ...ww
    ...w.w
    ...w.w...wwww
    ...www..w...w
    ...w.w..w..w
    ...www..w.w
    ...w..ww..w
    ...w......w
    ....w....w
    .....wwww
]], P)

local function club()
    local c = scene.inked(88, 76, function(j)
        facade.wall(j, 2, 12, 84, 63, P.SOOT)
        ledge(j, 22, 7, 44, 6, P.STONE)
        ledge(j, 32, 2, 24, 6, P.STONE)
        facade.marquee(j, 8, 21, 72, 23)
        ledge(j, 14, 45, 60, 9, {P.w, P.C, P.c}):stamp(lettering("LIVE TONIGHT", P.q), 44, 49, {centre = true})
        door(door(j:rect(31, 54, 26, 21, P.WINE[2]), 34, 57, 10, 18), 45, 57, 10, 18)
        for _, x in ipairs {11, 64} do
            j:rect(x, 57, 13, 14, P.WINE[1]):frame(x, 57, 13, 14, P.c):circle(x + 6.5, 63, 4, P.amber)
            j:stamp(STRANGER, x + 3, 63)
        end
    end, P.k)
    return neon(neon(c, facade.tubeLetters("JAZZ"), 53, 32, P.pink), SAXOPHONE, 24, 32, P.amber)
end

local EYE = grid("...wwwww .ww.....ww w...www...w w...www...w .ww.....ww ...wwwww", P)
local BARBER_POLE = canvas(4, 14):fill(function(x, y) return ({P.r, P.w, P.b, P.w})[(x + y) // 2 % 4 + 1] end)

local function office()
    local c = scene.inked(80, 112, function(o)
        -- A water tank stands on the roof.
        o:lines({48, 27, 50, 18, 64, 27, 62, 18, 48, 27}, P.x):polygon({45, 7, 56, 1, 67, 7}, P.e)
        o:rect(47, 7, 18, 13, function(x, y) return y % 5 == 0 and P.k or x % 3 == 0 and P.j or P.h end)
        facade.wall(o, 2, 26, 76, 85, P.OCHRE)
        facade.windows(o, 9, 36, 17, "dark lit dark dark")
        facade.windows(o, 9, 55, 17, "blinds blinds dark lit")
        o:rect(5, 71, 70, 11, P.gloom)
        ledge(o, 2, 83, 76, 28, P.GREEN):rect(13, 91, 36, 14, facade.lamplight(86, 18)):frame(12, 90, 38, 16, P.k)
        o:stamp(lettering("BARBER", P.q), 31, 99, {centre = true}):stamp(BARBER_POLE:pad(1):outline(P.k), 4, 91)
        facade.awning(o, 10, 86, 44, P.WINE)
        door(o, 59, 89, 12, 22)
    end, P.k)
    return neon(neon(c, lettering("PRIVATE EYE", P.w), 30, 76, P.amber), EYE, 64, 76, P.mint)
end

local function pawnshop()
    local c = scene.inked(80, 70, function(p)
        facade.wall(p, 2, 2, 76, 67, P.BRICK)
        facade.windows(p, 10, 12, 25, "lit dark blinds")
        p:rect(18, 29, 44, 14, P.gloom):rect(8, 47, 42, 17, facade.lamplight(47, 30)):frame(7, 46, 44, 19, P.k)
        p:circle(16, 59, 4, P.h):rect(15, 49, 2, 8, P.j):circle(29, 56, 4, P.w):lines({28, 53, 28, 56, 30, 56}, P.k)
        p:polygon({38, 63, 41, 58, 37, 52, 46, 52, 42, 58, 45, 63}, P.GREEN[2])
        door(p, 58, 47, 12, 22)
    end, P.k)
    return neon(c, facade.tubeLetters("PAWN"), 40, 36, P.pink)
end

local function lamp()
    local c = canvas(61, 70):ellipse(30.5, 62, 30, 7, alpha(P.amber, 0.14)):ellipse(30.5, 62, 19, 4.5, alpha(P.y, 0.16))
    c:polygon({27, 14, 34, 14, 52, 62, 9, 62}, alpha(P.y, 0.1))
    c:circle(30.5, 13, 13, alpha(P.amber, 0.16)):circle(30.5, 13, 8.5, alpha(P.y, 0.25))
    return c:stamp(scene.inked(61, 70, function(post)
        post:rect(30, 18, 2, 40, P.GREEN[3]):rect(30, 18, 1, 40, P.GREEN[2]):rect(27, 22, 8, 1, P.GREEN[2])
        ledge(post, 29, 54, 4, 7, P.GREEN)
        ledge(post, 28, 61, 6, 3, P.GREEN)
        post:polygon({26, 9, 36, 9, 34, 18, 28, 18}, P.y):rect(29, 10, 4, 6, P.w)
        post:polygon({25, 9, 31, 4, 37, 9}, P.GREEN[2])
    end, P.k))
end

--- A board fence across an alley, with a wanted poster, a dustbin and the cat that lives there.
local function alley()
    local c = canvas(44, 40):rect(0, 14, 44, 26, function(x, y)
        return y > 14 + x // 4 % 2 and (x % 4 == 0 and P.gloom or P.j) or nil
    end)
    c:rect(6, 20, 11, 13, P.STONE[1]):stamp(STRANGER, 8, 22):rect(8, 30, 7, 1, P.q)
    ledge(c, 25, 28, 11, 12, P.CHROME):rect(25, 29, 11, 10, function(x) return x % 2 == 0 and P.e or P.CHROME[3] end)
    ledge(c, 24, 26, 13, 2, P.CHROME)
    return c:stamp(grid([[
        k...k
        kkkkk
        kykyk
        kkkkk...k
        .kkkk....k
        .kkkkk...k
        .kkkkkk.k
        .kkkkkkk
    ]], P), 22, 7)
end

add("hotel", hotel())
add("diner", diner())
add("club", club())
add("office", office())
add("pawnshop", pawnshop())
add("lamp", lamp())
add("alley", alley())
add("hydrant", grid([[
    ...kkk
    ..kRrqk
    .kRrrrqk
    .kkkkkkk
    kkkRrqkkk
    kRkRyqkqk
    kkkRrqkkk
    ..kRrqk
    .kRrrqqk
    .kkkkkkk
]], P))

return street
