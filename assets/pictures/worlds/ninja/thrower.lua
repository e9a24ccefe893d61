-- The ninja: a crimson suit, a long golden scarf and a throwing star at the ready.

local scene = require "world.scene"
local P = require "palette"

local WIDTH, HEIGHT = 60, scene.ACTOR_HEIGHT

local HEAD = grid([[
    .....kkkkkkkk
    ...kkRRRRRrrrkk
    ..kRRRRrrrrrrrqk......kk
    .kRRRrrrrrrrrrrqk...kkwk
    .kRrrrrrrrrrrrqqk.kkwwk
    kwwwwwwwwwwwwwgggkwwgk
    kgwwwwwwgggggggggkgkk
    kqkkttttkkktqrrqqkwwgk
    kSwkkSSkkwwssrrqqkkkgwk
    kSwkSSSSkwwssrrqqk..kk
    kSSSSSSsssstrrrqqk
    krrrRRRrrrrrrrqqqk
    .kRRRrrrrrrrrqqqk
    .krrrrrrrrrqqqqk
    ..kkqqqqqqqqkkk
]], P)

local TORSO = grid([[
    .kkkkkkkkkkkkk
    kYYYyyyyyyyyook
    kyyyYYYyyyoook
    .kkoooooookkqk
    .kRrkNnkrrrrqk
    .kRrrkkrrrrqqk
    .kRrrqrrrrqqqk
    .kNNNwNnnnnnnk
    .knnNnNnnnnnnk
]], P)

local LEGS = {
    crouched = grid([[
        ....kkRRrrrrrrrrqk
        ...kRRrrrqqRrrrrrqk
        ..kRRrrqqkkkRrrrrqqk
        ..kRrrqkk...kqrrqqqk
        ...kwwgk.....kkwwwgk
        ..kkgggk......kggggk
        .kNNNnnk.....kNNNnnk
        .kkkkkkk.....kkkkkkk
    ]], P),
    lunging = grid([[
        ...kkkRRrrrrrrrrqk
        ..kRRRrrrqqRrrrrrqkk
        .kRRrrqqqkkkqrrrrrqqkk
        .kRrrqkkk...kkqqrqkwwgk
        ..kwwgk.......kkkkgwgnnk
        .kkgggk...........kkNnnk
        kNNNnnk...........kNNnnk
        kkkkkkk...........kkkkk
    ]], P),
    leaping = grid([[
        ...kkkRRrrrrrrrrqk..kkk
        ..kRRRrrrqqRrrrrrqkkwgnk
        ..kRrrrqqkkkqrrrrqwwgNnk
        ...kkwwgk...kkqqqkggkNnk
        ....kgggk.....kkk.kk.kk
        ...kNNnnk
        ....kkkk
    ]], P),
    landing = grid([[
        .....kRRrrrrrrrrqk
        .....kRRrrrkRrrqqk
        ......kRrrrrkqqwgnk
        .......kRrrqkkkgNnk
        .......kkwwgk..kkk
        .......kkgggk
        ......kNNNnnk
        ......kkkkkkk
    ]], P),
}

local SCARVES = {
    drifting = grid([[
        ...........kkk
        kkkk.....kkYYyk
        yYYykkkkkYYyokk
        ooyyYYYYyyookk
        kkooyyyoookk
        ..kkkkkkkk
    ]], P),
    snapping = grid([[
        .....kkkkk.......kk
        ..kkkYYYYykk...kkYyk
        kkYYYyyooyyykkkYYok
        yyyyookkkooyYYYyokk
        oookkk...kkooooookk
        kkk........kkkkkk
    ]], P),
}

local FIST = grid(".kkk kSSsk kSssk kstsk .kkk", P)
local OPEN_HAND = grid("..kk .kSSkk kSSSssk kkSsstk kSsttk .kkkk", P)
local STAR = grid([[
    ....k
    ...kwk
    ...kwgk
    .kkwwgkk
    kwwwkgggk
    .kkggmkk
    ..kgmk
    ...kmk
    ....k
]], P)

--- An arm from the shoulder by the elbow to the hand, which is a fist, holds a `star` or is `open` after a throw.
local function arm(points, sleeve)
    local x, y = points[5], points[6]
    local limb = scene.inked(WIDTH, HEIGHT, function(c)
        c:lines(points, sleeve, 3):line((points[3] + x) / 2, (points[4] + y) / 2, x, y, P.N, 3)
        return c:light{ramps = {[P.r] = {P.R, P.q}, [P.N] = {P.g, P.n}}}
    end, P.k)
    if points.open then return limb:stamp(OPEN_HAND, x - 5, y - 3) end
    if points.star then limb:stamp(STAR, x - 5, y - 9) end
    return limb:stamp(FIST, x - 2, y - 2)
end

--- A pose gives the legs, the scarf, the two arms and how far the trunk is moved.
local function figure(pose)
    local lean, rise = pose.lean or 0, pose.rise or 0
    local image = canvas(WIDTH, HEIGHT):stamp(SCARVES[pose.scarf], 36 + lean, 21 - rise)
    image:stamp(arm(pose.far, P.q)):stamp(LEGS[pose.legs], 19, 34 - rise)
    image:stamp(TORSO, 23 + lean // 2, 25 - rise):stamp(HEAD, 20 + lean, 10 - rise)
    return image:stamp(arm(pose.near, P.r))
end

local POSES = {
    stayleft = {legs = "crouched", scarf = "drifting",
        far = {24, 29, 19, 32, 14, 29, star = true}, near = {35, 29, 40, 31, 38, 34}},
    stayright = {legs = "crouched", scarf = "drifting", lean = -1,
        far = {24, 29, 17, 29, 13, 24, star = true}, near = {34, 29, 30, 33, 22, 34}},
    run1 = {legs = "leaping", scarf = "snapping", lean = -3, rise = 3,
        far = {23, 26, 18, 29, 13, 27, star = true}, near = {34, 26, 40, 28, 46, 30}},
    run2 = {legs = "landing", scarf = "drifting", lean = -2,
        far = {24, 29, 20, 33, 15, 34, star = true}, near = {34, 29, 39, 33, 44, 35}},
    shootright = {legs = "lunging", scarf = "snapping", lean = -3,
        far = {23, 28, 15, 27, 9, 26, open = true}, near = {34, 29, 40, 32, 46, 33}},
    shootleft = {legs = "lunging", scarf = "snapping", lean = -4,
        far = {23, 28, 15, 26, 11, 21, star = true}, near = {30, 29, 21, 31, 12, 31, open = true}},
}

for name, pose in pairs(POSES) do
    actor("hero_ninja_" .. name, figure(pose), {shadow = {30, scene.FEET, 13, 3, P.shade}, wos = name == "run2"})
end

local FLYING_STAR = grid([[
    .......kk
    ......kwk
    .....kwgk
    kkk.kwwgk
    kwwkkwgk
    .kwwwwgkkkk
    ..kgwgkgwwgk
    ...kkkggmgggk
    ......kgmkkmk
    .....kwgmk.kk
    .....kwmk
    .....kgk
    .....kk
]], P)

-- The star leaves a trail of moonlight, and is placed by the hand.
local trail = canvas(60, 13)
for _, line in ipairs {{3, 22}, {5, 40}, {6, 52}, {7, 34}, {9, 18}} do
    local y, length = table.unpack(line)
    trail:rect(8, y, length, 1, gradient({P.w, alpha(0xA8E4FF, 0.8), alpha(0xA8E4FF, 0.4)}, 8, 0, 8 + length, 0))
end
sprite("bullet", trail:stamp(FLYING_STAR), {origin = {60, 6.5}})
