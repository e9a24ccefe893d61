-- The far side of the street. Its outlines are softer than the actors', so that it stays behind them.

local scene = require "world.scene"
local P = require "palette"
local timber = require "timber"

local beam, boards, ledge, sign, window = timber.beam, timber.boards, timber.ledge, timber.sign, timber.window
local PINE, OAK, RED, TEAL, CREAM = timber.PINE, timber.OAK, timber.RED, timber.TEAL, timber.CREAM

local town = {}

--- Stands a house on its boardwalk, which takes the canvas's last nine rows with its shadow.
local function house(name, c, furnish)
    local deck = c.h - 9
    c:rect(1, deck, c.w - 2, 3, boards({P.sandLight, P.W, P.u}, 5, true)):rect(1, deck + 3, c.w - 2, 2, P.v)
    if furnish then furnish(deck + 2) end
    c = c:outline(P.h):behind(function(ground) ground:roundRect(3, deck, c.w - 3, 9, 2, P.shade) end)
    town[name] = scene.standing(name, c)
end

--- Masonry in courses of blocks `w` by `h`.
local function masonry(tones, w, h)
    return function(x, y)
        local shifted = x + y // h * (w // 2)
        if y % h == h - 1 or shifted % w == 0 then return tones[3] end
        return (shifted // w * 3 + y // h * 5) % 7 == 0 and tones[1] or tones[2]
    end
end

local SWING_DOOR = grid([[
    WW
    WuWW
    WuuuWW
    WvvvvW
    WuuuuW
    WvvvvW
    WuuuuW
    WvvvvW
    WuWWWW
    WW
]], P)

local function saloon()
    local c = canvas(80, 84)
    local wall = boards(RED, 4)
    c:rect(5, 12, 70, 63, wall):rect(15, 6, 50, 8, wall):ellipse(40, 8, 13, 7, CREAM[2]):ellipse(40, 9, 11, 6, RED[3])
    for _, top in ipairs {{3, 11, 13}, {64, 11, 13}, {13, 5, 16}, {51, 5, 16}} do
        ledge(c, top[1], top[2], top[3], CREAM)
    end
    -- The name hangs over the doors: higher up, the menu's coin counter would cut it on some screens.
    c:stamp(grid("y...y y...y y...y .yyy", P), 38, 5)
    for _, x in ipairs {22, 48} do window(c, x, 14, 10, 9) end
    for i, x in ipairs {13, 35, 57} do window(c, x, 28, 11, 13, i == 3) end
    for x = 3, 76, 4 do c:rect(x, 39, 1, 7, CREAM[2]):rect(x + 1, 39, 1, 7, P.shade) end
    c:rect(2, 38, 76, 1, P.w):rect(5, 49, 70, 5, P.shade)
    ledge(c, 1, 46, 78, CREAM)
    window(c, 8, 59, 15, 12, true)
    window(c, 57, 59, 15, 12, true)
    c:rect(32, 59, 16, 16, CREAM[3]):rect(33, 60, 14, 15, P.j)
    c:stamp(SWING_DOOR, 33, 63):stamp(SWING_DOOR, 41, 63, {flipX = true})
    house("saloon", c, function(floor)
        for _, x in ipairs {3, 27, 51, 75} do beam(c, x, 49, 2, floor - 49, CREAM) end
        sign(c, 40, 49, "SALOON", P.q, P.Y)
    end)
end

local CAT = grid([[
    j...j
    jj.jj
    jjjjj
    jyjyj
    .jjjj....j
    .jjjjj....j
    .jjjjjj...j
    .jjjjjjjjj
]], P)

local function store()
    local c = canvas(68, 70)
    c:rect(4, 14, 60, 47, boards(TEAL, 5, true)):polygon({16, 15, 34, 4, 52, 15}, boards(TEAL, 5, true))
    c:lines({2, 14, 16, 14, 33, 3, 50, 14, 64, 14}, CREAM[2], 2):circle(34, 12, 3, CREAM[2]):circle(34, 12, 2, P.d)
    sign(c, 34, 18, "DRY GOODS", P.w, P.v):stamp(CAT, 53, 6)
    window(c, 9, 42, 21, 14)
    c:rect(38, 40, 14, 21, CREAM[2]):rect(39, 41, 12, 20, boards(OAK, 4, true)):rect(41, 44, 8, 6, P.d):set(49, 53, P.y)
    c:rect(4, 38, 60, 5, P.shade)
    for stripe = 0, 10 do
        local x, tones = 1 + 6 * stripe, stripe % 2 == 0 and RED or CREAM
        local top = 4 + stripe * 60 / 11
        c:polygon({top, 30, top + 60 / 11, 30, x + 6, 37, x, 37}, tones[1]):roundRect(x, 36, 6, 4, 1.9, tones[2])
    end
    house("store", c, function(floor)
        scene.arrange(c, {{timber.KEG, 59, floor}, {timber.SACK, 10, floor}, {timber.SACK, 19, floor + 1}})
    end)
end

local STAR = grid([[
    ....Y
    ...YYy
    YYYYyyyyo
    .YYyyyyo
    ..yyyyo
    .yyo.yoo
    .yo...oo
]], P)

local WANTED = grid([[
    wwwwwwwww
    wqqwqqwqw
    wwwwwwwww
    wwwhhhwww
    whhhhhhhw
    wwwsjswww
    wwwrrrwww
    wwwwrwwww
    wggwgggww
    wwwwwwwg
]], P)

local function jail()
    local c = canvas(68, 62)
    local adobe = {P.w, 0xF0D0A4, 0xD4A888}
    c:roundRect(4, 9, 60, 48, 3, adobe[2]):roundRect(22, 1, 24, 14, 6, adobe[2])
    c = c:light{ramps = {[adobe[2]] = {adobe[1], adobe[3]}}, depth = 2}
    for _, bare in ipairs {{6, 10, 8, 4}, {51, 48, 10, 6}, {54, 10, 7, 3}} do
        c:roundRect(bare[1], bare[2], bare[3], bare[4], 2, masonry({P.rockLight, P.rock, adobe[3]}, 6, 3))
    end
    c:stamp(STAR:pad(1):outline(P.v), 29, 3)
    -- The name hangs under the porch: higher up, the menu's coin counter would cut it on wide screens.
    c:rect(4, 22, 60, 4, P.shade):polygon({4, 16, 64, 16, 67, 23, 1, 23}, timber.shingles(OAK))
    sign(c, 34, 26, "SHERIFF", P.Y, P.d)
    c:rect(27, 37, 14, 16, P.h):rect(28, 38, 12, 15, boards(PINE, 4, true)):set(38, 46, P.j)
    c:rect(46, 38, 13, 8, P.j):rect(45, 46, 15, 1, P.w):dots({51, 41, 53, 41}, P.w)
    for x = 48, 57, 4 do c:rect(x, 38, 1, 8, P.m) end
    c:rect(13, 39, 9, 10, P.shade):stamp(WANTED, 12, 38)
    house("jail", c, function(floor)
        for _, x in ipairs {3, 62} do beam(c, x, 23, 3, floor - 23, PINE) end
    end)
end

local function bank()
    local c = canvas(70, 76)
    c:rect(4, 14, 62, 53, masonry({P.rockLight, P.rock, P.rockShade}, 8, 4))
    c:polygon({12, 13, 35, 1, 58, 13}, CREAM[1]):polygon({20, 12, 35, 4, 50, 12}, CREAM[3])
    ledge(c, 2, 13, 66, CREAM):circle(35, 9, 3, P.o):circle(35, 9, 2, P.y)
    -- The name hangs low on the front, clear of the coin counter above it on wide screens.
    sign(c, 35, 22, "BANK", P.y, P.f, 2)
    ledge(c, 3, 38, 64, CREAM)
    window(c, 11, 44, 11, 16)
    window(c, 48, 44, 11, 16)
    c:roundRect(27, 42, 16, 33, 7, CREAM[2]):roundRect(29, 44, 12, 30, 6, P.f):rect(35, 44, 1, 23, P.j)
    c:dots({33, 57, 37, 57}, P.y):rect(0, 67, 70, 9, CLEAR)
    for _, x in ipairs {4, 62} do beam(c, x, 41, 4, 26, CREAM) end
    house("bank", c)
end

--- A tapering trestle from row `top` to the canvas's foot, braced crosswise.
local function trestle(c, top, narrow, wide, storeys)
    local middle, step, spread = c.w // 2, (c.h - 1 - top) / storeys, (wide - narrow) / storeys
    for storey = 0, storeys - 1 do
        local upper, y = narrow + spread * storey, top + storey * step
        local lower = upper + spread
        c:lines({middle - upper, y, middle + lower, y + step, middle - lower, y + step, middle + upper, y}, P.v)
    end
    c:line(middle - narrow, top, middle - wide, c.h, P.u, 2)
    return c:line(middle + narrow, top, middle + wide, c.h, P.h, 2)
end

local function waterTower()
    local tank = scene.inked(44, 44, function(c)
        c:rect(6, 12, 32, 25, boards(PINE, 4, true)):rect(6, 17, 32, 1, P.e):rect(6, 32, 32, 1, P.e)
        c:stamp(lettering("DRY", P.w), 22, 24, {centre = true})
        c:rect(30, 12, 8, 25, P.shade):rect(6, 12, 32, 3, P.shade)
        c:polygon({2, 13, 22, 2, 42, 13}, P.m):polygon({22, 2, 42, 13, 28, 13}, P.e)
        beam(c, 3, 37, 38, 3, OAK)
    end, P.h)
    scene.standing("water_tower", trestle(canvas(44, 86), 40, 13, 18, 3):stamp(tank))
end

saloon()
store()
jail()
bank()
waterTower()

return town
