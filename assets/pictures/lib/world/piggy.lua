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

local SHUT_EYES = [[
    ...k.....k
    ..k.k...k.k
]]

--- The trunk fills x 9..36 and y 17..38; the eyes are at 27 and 32, 23 and the slot is at 19, 17. A `squeeze` of n
--- pixels flattens the trunk by n and shuts the eyes; `empty` leaves the coin out of the slot.
local function body(P, options)
    local squeeze = options.squeeze or 0
    local image = scene.inked(SIZE, SIZE, function(c)
        scene.ball(c, 23, 28 + squeeze, 14 + squeeze, 11 - squeeze, {P.P, P.p, P.q})
    end, P.k)
    image:stamp(grid(TAIL, P), 3, 22)
    if options.empty then
        image:rect(15, 19 + squeeze, 9, 2, P.q):rect(16, 19 + squeeze, 7, 1, P.k)
    else
        image:stamp(grid(SLOT, P), 14, 13)
    end
    image:stamp(grid(FACE, P), 23, 14 + squeeze)
    image:stamp(grid(FAR_EAR, P), 29, 15 + squeeze, {behind = true})
    if squeeze > 0 then image:rect(26, 23 + squeeze, 11, 3, P.p):stamp(grid(SHUT_EYES, P), 26, 23 + squeeze) end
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
local SPLAYED = {{15, 35, 0.4}, {31, 35, -0.4}, {11, 36, 0.4}, {27, 36, -0.4}}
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

--- The piggy bank of the menus, in the same design: empty, with a coin in its slot, and squeezed so that the coin
--- has jumped out. Three canvases of the trunk and legs alone, 38 x 30 pixels, the slot 16 from the left and 3 from the top.
function piggy.bank(options)
    options = options or {}
    local P = palette(options)
    local function pose(trunkOptions, legs)
        for key, value in pairs(options) do trunkOptions[key] = trunkOptions[key] or value end
        return withLegs(body(P, trunkOptions), P, legs):crop(3, 12, 38, 30)
    end
    return pose({empty = true}, GATHERED), pose({}, GATHERED), pose({empty = true, squeeze = 2}, SPLAYED)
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
