-- The piggy bank that carries the coins, on foot or on wings. It faces right.

local scene = require "world.scene"

local piggy = {}

local COLOURS = {
    k = scene.INK, P = 0xFFD8DC, p = 0xFFA3B8, q = 0xE8749A, d = 0xA8406C, w = 0xFFFFFF, g = 0xB9C4E8,
    Y = 0xFFF3A8, y = 0xFFC93C, o = 0xD9822B,
}
local SIZE = scene.ACTOR_HEIGHT

local FACE = [[
    ...kk
    ..kPpk
    .kPPqpk
    .kPqdqpk
    kPPqddpk
    kPpqddpk
    .ppppqq
    .
    .
    ....wk...wk
    ....kk...kk
    ....kk...kk
    .........kkkkkkk
    .qqq....kPPPPPppk
    .qqq....kPpdppdpk
    .....k..kppdppdqk
    ......kkkqqqqqqqk
    .......dqkkkkkkk
]]
local FAR_EAR = [[
    ....kk
    ..kkpqk
    .kppqqk
    kppqdqk
    kpqddqk
    kqqddqk
    kqqqqk
]]
local SLOT = [[
    ...kkkk
    ..kYYyyk
    .kYyooyok
    .kYyoYyok
    dkyyoYyokd
    dkkkkkkkkd
]]
local TAIL = [[
    ..kkk
    .kPppk
    kPkkpk
    kpkpqkk
    kpqkkpp
    .kqqqqk
    ..kkkk
]]
local LEG = [[
    kpppk
    kppqk
    kppqk
    kpqqk
    kdddk
    .kkk
]]
local WINGS = {
    up = [[
        .kk
        kwwkk
        kwwwwkk
        .kgwwwwkk
        kwwwwwwwwk
        kgwwwwwwwwk
        .kkgwwwwwwk
        .kwwwwwwwwwk
        ..kggwwgwwwk
        ...kkggwwwwk
        .....kkgggk
        .......kkk
    ]],
    stay = [[
        .kkkkkkkkkk
        kwwwwwwwwwwkk
        .kggwwwwwwwwwk
        ..kwwwwwwgwwwk
        ...kggwggwwwwk
        ....kkgggggkk
        ......kkkkk
    ]],
    down = [[
        ......kkkk
        ....kkwwwwk
        ...kwwwwwwwk
        ..kwwwwwgwwk
        .kwwwwwgwwgk
        .kwwgwwwwgk
        kwwgwwgwgk
        kwgkwgkgk
        .kk.kk.k
    ]],
}

local function palette(options)
    local colours = {}
    for _, source in ipairs {COLOURS, options.colours} do
        for key, colour in pairs(source) do colours[key] = colour end
    end
    return colours
end

--- The trunk fills x 9..36 and y 17..38; the eyes are at 27 and 32, 23 and the slot is at 19, 17.
local function body(P, options)
    local image = scene.inked(SIZE, SIZE, function(c) scene.ball(c, 23, 28, 14, 11, {P.P, P.p, P.q}) end, P.k)
    image:stamp(grid(TAIL, P), 3, 22):stamp(grid(SLOT, P), 14, 13):stamp(grid(FACE, P), 23, 14)
    image:stamp(grid(FAR_EAR, P), 29, 15, {behind = true})
    if options.dress then options.dress(image, P) end
    return image
end

--- Stands the legs at `places`, far pair first, each as x, y and lean.
local function withLegs(image, P, places)
    local near = grid(LEG, P):pad(3, 0)
    local far = near:recolour{[P.p] = P.q, [P.q] = P.d}
    for i, place in ipairs(places) do
        local leg = (i <= 2 and far or near):shear(place[3], 0)
        image:stamp(leg, place[1] - 3, place[2], {behind = i <= 2})
    end
    return image
end

local GATHERED = {{17, 36, 0}, {29, 35, 0}, {13, 36, 0}, {24, 36, 0}}
local STRETCHED = {{15, 34, 0.5}, {31, 32, -0.6}, {11, 33, 0.6}, {26, 34, -0.5}}
local TRAILING = {{16, 35, 0.5}, {29, 34, 0.5}, {12, 35, 0.5}, {25, 36, 0.5}}

--- Adds the two walking frames and returns the first. Options: `colours` changes or extends the palette above, and
--- `dress(canvas, palette)` draws accessories on the body.
function piggy.walking(options)
    options = options or {}
    local P = palette(options)
    local trunk = body(P, options)
    actor("bonus_frame6_small", withLegs(trunk:shift(0, -2), P, STRETCHED), {shadow = {23, scene.FEET, 12, 2.5}})
    return actor("bonus_frame5_small", withLegs(trunk, P, GATHERED), {shadow = {23, scene.FEET, 14, 3}})
end

-- The menus' piggy bank: the same pig on a canvas twice as large, with the detail that the room allows.
local BANK_W, BANK_H = 76, 60

local BIG_EYE = [[
    .kk.
    kwkk
    kkkk
    kkkk
    .kk.
]]
local BIG_SHUT_EYE = [[
    ..kk..
    .k..k.
    k....k
]]
local BIG_LEG = [[
    kPpppppqqk
    kPpppppqqk
    kPpppppqqk
    kPpppppqqk
    kPpppppqqk
    kppppppqqk
    kqqqqqqqqk
    kkkkkkkkkk
    kdddddkddk
    kdddddkddk
    .kkkkkkkk.
]]

local HOOF = 7

--- Stands the large legs at `places` (far pair first), each as x, y and a lean: how far each row down to the hoof
--- stands to the left of the one above it.
local function bigLegs(image, P, places)
    local near = grid(BIG_LEG, P):pad(6, 0)
    local far = near:recolour{[P.P] = P.p, [P.p] = P.q, [P.q] = P.d}
    for i, place in ipairs(places) do
        local leg, leaning = i <= 2 and far or near, canvas(near.w, near.h)
        for y = 0, leg.h - 1 do
            leaning:stamp(leg:crop(0, y, leg.w, 1), -math.floor(place[3] * math.min(y, HOOF) + 0.5), y)
        end
        image:stamp(leaning, place[1] - 6, place[2], {behind = i <= 2})
    end
    return image
end

--- A curled tail whose root is at the right of a 16 x 16 canvas.
local function bigTail(P)
    return scene.inked(16, 16, function(c)
        c:lines({15, 11, 12, 11.5, 8.5, 11.5, 5.5, 10, 4, 7, 5, 4, 8, 3, 10, 4.5, 10, 7, 8, 7.5}, P.p, 2.6)
        c:inside(function(lit) lit:lines({4, 8, 4, 6, 5, 4, 7, 3}, P.P):lines({7, 12, 11, 12}, P.q) end)
    end, P.k)
end

--- The trunk and head of the large pig; a `squeeze` of n pixels flattens the trunk by 2n, lowers the head by n and
--- shuts the eyes.
local function bigBody(P, squeeze)
    local panel = scene.panelMaker(P.k)
    local farEar, head = canvas(BANK_W, BANK_H), canvas(BANK_W, BANK_H)
    panel(farEar, "M55 21L58 10Q61 6 63 6Q66 7 67 12L68 21Z", {P.p, P.q, P.d}, 1, function(c)
        c:polygon({62, 21, 63, 13, 64, 11, 65.5, 14, 65.5, 21}, P.d)
    end)
    panel(head, "M45 20L49 8Q52 3 55 3Q58 4 59 10L61 20Z", {P.P, P.p, P.q}, 1, function(c)
        c:polygon({49, 18, 52, 9, 55, 7, 57, 12, 58, 18}, P.q):polygon({51, 18, 53, 11, 55, 10, 56, 14, 57, 18}, P.d)
    end)
    -- The near ear grows out of the head without an outline at its root.
    head:rect(44, 19, 16, 2, P.p):set(44, 18, P.p)
    if squeeze > 0 then
        head:stamp(grid(BIG_SHUT_EYE, P), 45, 24):stamp(grid(BIG_SHUT_EYE, P), 55, 24)
    else
        head:stamp(grid(BIG_EYE, P), 47, 21):stamp(grid(BIG_EYE, P), 57, 21)
    end
    head:ellipse(45, 32, 3.5, 2, P.q):set(44, 31, P.P):lines({50, 34, 52, 36, 55, 37}, P.k)
    panel(head, "M57 28H71Q74 28 74 31V36Q74 39 71 39H57Q55 39 55 36V31Q55 28 57 28Z", {P.P, P.p, P.q}, 1,
        function(c) c:rect(59, 31, 2, 4, P.d):rect(67, 31, 2, 4, P.d):set(59, 31, P.k):set(67, 31, P.k) end)

    local cx, cy, rx, ry = 39, 33 + squeeze, 28 + squeeze, 21 - squeeze
    local trunk = scene.inked(BANK_W, BANK_H, function(c)
        c:ellipse(cx, cy, rx, ry, P.q):inside(function(lit)
            lit:ellipse(cx - 1.5, cy - 2.5, rx - 1, ry - 1.5, P.p)
            lit:ellipse(cx - rx * 0.38, cy - ry * 0.5, rx * 0.42, ry * 0.27, P.P)
            -- The glaze's gleam.
            lit:rect(cx - rx * 0.55, cy - ry * 0.6, 2, 1, P.w):rect(cx - rx * 0.55 + 3, cy - ry * 0.6, 1, 1, P.w)
        end)
    end, P.k)
    local image = canvas(BANK_W, BANK_H):stamp(farEar, 0, squeeze):stamp(trunk)
    return image:stamp(bigTail(P), 0, 19):stamp(head, 0, squeeze)
end

--- The slot on the back, with a coin standing in it unless `empty`; it follows the top of a squeezed trunk.
local function bigSlot(image, P, empty, squeeze)
    if not empty then
        local coin = scene.inked(BANK_W, BANK_H, function(c)
            c:circle(33, 9.5, 6.5, P.o)
            c:inside(function(face)
                face:circle(32.5, 9, 5.5, P.y):circle(33, 9.5, 3, P.o):circle(32.5, 9, 2.2, P.Y)
                face:rect(29, 5, 2, 1, P.Y):rect(28, 6, 1, 2, P.Y)
            end)
        end, P.k)
        image:stamp(coin:crop(0, 0, BANK_W, 16 + 2 * squeeze))
    end
    local y = 14 + 2 * squeeze
    image:roundRect(28, y, 12, 4, 1.5, P.k):rect(29, y + 3, 10, 1, P.P):rect(29, y, 10, 1, P.q)
    return image
end

local BIG_GATHERED = {{28, 48, 0}, {52, 46, 0}, {20, 49, 0}, {43, 49, 0}}
local BIG_SPLAYED = {{24, 47, 0.55}, {58, 47, -0.55}, {16, 49, 0.55}, {50, 49, -0.55}}

--- The piggy bank of the menus, in the same design: empty, with a coin in its slot, and squeezed so that the coin
--- has jumped out. Three canvases of 76 x 60 pixels with the middle of the slot 34 from the left and 15 from the top.
--- `colours` changes the palette, as for the worlds' pigs.
function piggy.bank(options)
    local P = palette(options or {})
    local function pose(empty, squeeze, legs)
        return bigLegs(bigSlot(bigBody(P, squeeze), P, empty, squeeze), P, legs)
    end
    return pose(true, 0, BIG_GATHERED), pose(false, 0, BIG_GATHERED), pose(true, 4, BIG_SPLAYED)
end

--- Adds the three flying frames and returns the first. Takes the same options, and `shadow` as an actor does.
function piggy.flying(options)
    options = options or {}
    local P = palette(options)
    local trunk = withLegs(body(P, options), P, TRAILING)
    local function frame(pose, x, y, rise)
        local image = trunk:copy():stamp(grid(WINGS[pose], P), x, y):shift(0, -rise)
        return actor("bonus_fly_" .. pose, image, {shadow = options.shadow})
    end
    frame("up", 8, 17, 1)
    frame("down", 9, 26, 3)
    return frame("stay", 8, 25, 2)
end

return piggy
