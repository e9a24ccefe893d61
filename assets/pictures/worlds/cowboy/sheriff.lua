-- The sheriff: an old hand with a white moustache and two revolvers.

local scene = require "world.scene"
local P = require "palette"

local WIDTH, HEIGHT = 56, scene.ACTOR_HEIGHT

local HAT = grid([[
    .........kkkk..kkk
    ........kHHHHkkHhhk
    .......kHHHhhjjhhhjk
    .......kHHhhhhhhhhjk
    .kk....kHhhhhhhhhhjk...kk
    kHHk...kyYyyYyyyoook..khjk
    kHHHkkkkjjjjjjjjjjjkkkhhjk
    .khHHHHHHHHHhhhhhhhhhhhjk
    ..kkhhhhhhhhhhhhhhjjjjkk
    ....kkkkkkkkkkkkkkkkkk
]], P)

local FACE = grid([[
    ...kttttttttttggk
    ...kwwwttwwwwtwgk
    ...kskwsskwsssswgk
    ...kskSSskwsstswgk
    ..kkSSSSsssssttgk
    .kwwtSsstwwwsstk
    kwwwwttwwwwwwstk
    kwwwgkkgwwwwwgk
    kwgkksstkggwwk
    .kk..kkkkkkggk
    ...........kk
]], P)
local SQUINT = FACE:copy():stamp(grid([[
    tttttttww
    wwwsswwws
    skSSskkks
]], P), 4, 1)

local TORSO = grid([[
    ...kkkkkkkkk
    ..kRRrrrrrqqk
    .kCkRrrrqqkcdk
    .kCckrrqkcccdk
    .kCckwqkccYcdk
    .kCckwwkcYyydk
    .kCckwgkccyodk
    .kcckwgkcycodk
    .kjjyYyjjjjjjk
    .khhyoyhhhhhjk
]], P)
local SCARF_ENDS = {
    hanging = grid([[
        kk
        rrk
        qrrk
        kkqk
        ..k
    ]], P),
    flying = grid([[
        ...kkk
        kkkRrrk
        rrrqkk
        kkqrrk
        ..kkk
    ]], P),
}

local LEGS = {
    planted = grid([[
        ....kNNnnnnnnnnk
        ...kNNnnkkNNnnnk
        ...kNnnk..kNnnnk
        ...kHhjk..kHHhjk
        .kkkHhjk.kkHhhjkk
        kHHhhhjkkHHhhhjkyk
        kkkkkkkkkkkkkkkkk
    ]], P),
    braced = grid([[
        ....kNNnnnnnnnnk
        ..kkNNnnkkkNNnnnk
        ..kNNnnk...kNnnnk
        ..kHhjk.....kHHhjk
        kkkHhjk....kkHhhjkk
        kHhhhjk...kHHhhhjkyk
        kkkkkkk...kkkkkkkkk
    ]], P),
    stride = grid([[
        ....kNNnnnnnnnnkkkk
        .kkkNNnnkkNNnnnHHhjk
        kHkHNnnk..kNnnnhhhjk
        kHhhhjk....kkkkkHhjk
        .khhjk.........kHjk
        ..kkk...........kk
    ]], P),
    passing = grid([[
        ....kNNnnnnnnnnk
        ....kNNnkNNnnnk
        .....kkkNNnnkhjk
        .......kHHhjkhjk
        .....kkkHhhjkkk
        ....kHHhhhhjkyk
        ....kkkkkkkkkk
    ]], P),
}

local REVOLVER = grid([[
    .k....kkkk.k
    kekkkkMMMmkek
    kMMMMMmeemek
    kmmmmkeeeekHk
    .kkkkkkkkSSsk
    ......k.kSssk
    .......kksstk
    .........kHhk
    ..........kk
]], P)
local RAISED = REVOLVER:turn(1)

--- An arm from the shoulder by the elbow to the hand, which holds a revolver level or raised.
local function arm(points, raised, sleeve)
    local x, y = points[5], points[6]
    local limb = scene.inked(WIDTH, HEIGHT, function(c)
        return c:lines(points, sleeve, 3):light{ramps = {[P.c] = {P.C, P.d}}}
    end, P.k)
    return raised and limb:stamp(RAISED, x - 3, y - 10) or limb:stamp(REVOLVER, x - 10, y - 5)
end

--- A pose gives the legs, the two arms and how far the trunk is moved and the hat blown back.
local function figure(pose)
    local lean, rise, tilt = pose.lean or 0, pose.rise or 0, pose.tilt or 0
    local image = arm(pose.far, pose.farRaised, P.d)
    image:stamp(LEGS[pose.legs], 19, 35 - rise)
    image:stamp(SCARF_ENDS[pose.scarf], 34 + lean, 24 - rise):stamp(TORSO, 21 + lean, 25 - rise)
    image:stamp(pose.face or FACE, 18 + lean, 16 - rise):stamp(HAT:shear(tilt, 8), 15 + lean, 6 - rise)
    return image:stamp(arm(pose.near, pose.nearRaised, P.c))
end

local POSES = {
    stay = {legs = "planted", scarf = "hanging", nearRaised = true,
        far = {23, 28, 20, 32, 17, 32}, near = {35, 28, 38, 32, 42, 30}},
    run1 = {legs = "stride", scarf = "flying", rise = 2, lean = -1, tilt = 0.15, nearRaised = true,
        far = {22, 26, 19, 30, 15, 31}, near = {34, 26, 39, 29, 43, 26}},
    run2 = {legs = "passing", scarf = "hanging", lean = -1, farRaised = true, nearRaised = true,
        far = {22, 28, 17, 32, 11, 30}, near = {34, 28, 37, 33, 41, 33}},
    shootright = {legs = "braced", scarf = "flying", lean = 1, tilt = 0.15, face = SQUINT, nearRaised = true,
        far = {24, 28, 17, 28, 11, 28}, near = {36, 28, 41, 31, 44, 28}},
    shootleft = {legs = "braced", scarf = "flying", face = SQUINT, farRaised = true,
        far = {23, 28, 15, 28, 9, 24}, near = {32, 29, 24, 32, 16, 32}},
}

for name, pose in pairs(POSES) do
    actor("hero_cowboy_med_" .. name, figure(pose), {shadow = {28, scene.FEET, 13, 3}, wos = name == "run1"})
end

-- The flash and the bullet are placed by the muzzle.
sprite("hero_cowboy_med_fire", grid([[
    ...........o
    ......o...oyo
    ......oyo.oYo
    .......oYoyYyo
    ...ooooyYYYwYyo
    ooyyYYYwwwwwwwYo
    ...ooooyYYYwYyo
    .......oYoyYyo
    ......oyo.oYo
    ......o...oyo
    ...........o
]], P):recolour{[P.o] = P.R}, {origin = {16, 5.5}})

local streak = canvas(56, 5)
streak:rect(6, 2, 50, 1, gradient({P.w, P.w, alpha(P.w, 0.7), alpha(P.w, 0.35)}, 6, 0, 56, 0))
for _, y in ipairs {1, 3} do streak:rect(6, y, 26, 1, gradient({P.R, P.y, alpha(P.Y, 0.6)}, 6, 0, 32, 0)) end
sprite("bullet", streak:stamp(grid([[
    ..kkkkk
    .kYYYyok
    kYyyyyok
    .koooook
    ..kkkkk
]], P)), {origin = {56, 2.5}})
