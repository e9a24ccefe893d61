-- The detective: a fedora, a trench coat with its collar up and a pistol.

local scene = require "world.scene"
local P = require "palette"

local WIDTH, HEIGHT = 56, scene.ACTOR_HEIGHT

local HAT = grid([[
    .......kkkk..kkkk
    ......kCCCCkkCccdk
    .....kCCCccddcccddk
    .....kCCcccccccccdk
    .....khhhhhhhjjjjjk.kk
    ...kkkhhhhjjjjjjjjkkcdk
    .kkCCCCCCcccccccccccddk
    kCCccccccccddddddddkkk
    .kkkkkkkkkkkkkkkkkk
]], P)

local FACE = grid([[
    ..kttttttttthhjk
    ..kjjjssjjjjshjk
    ..kskwSSkwwsshtsk
    ..kskwSSkwwsshstk
    .kSSSSSSsssssttk
    .kkttsSssssssstk
    ..kzsssssszzzzk
    ..kzjjjjzzzzzk
    ..kzzzzzzzzkk
    ...kkkkkkkk
]], P)
local SQUINT = FACE:copy():stamp(grid("ttttttttj jjjSSjjjs skwSSkwws", P), 3, 1)

local TRUNK = grid([[
    ............kk
    ..kk.......kCck
    .kCCkkkkkkkCCdk
    .kCCkwrwkCCCddk
    ..kCkwrwkCCdddk
    .kCcdkrqkCdccddk
    .kCccdkkCdcccddk
    .kCcjcdcjccccddk
    .kCcccdcccccdddk
    .khhyYyhhhhhjjjk
]], P)

local SKIRTS = {
    hanging = grid([[
        .kCcyoycccccdddk
        .kCcccdccdddcddk
        kCCcccdcccccdddk
        kCccckdcccccddddk
        kkkkkkkkkkkkkkkkk
    ]], P),
    flying = grid([[
        .kCcyoycccccdddkkkk
        .kCcccdcccccccccccdkk
        kCCcckdccccdddcccddddk
        kCcckjkddcccddddddkkk
        kkkkk..kkkkkkkkkkk
    ]], P),
}

local LEGS = {
    planted = grid([[
        ....kmek..kmeek
        ..kkkmek.kkmeek
        .kHHhhjkkHHhhjk
        .kkkkkkkkkkkkkk
    ]], P),
    braced = grid([[
        ..kmeek.....kmeek
        kkkmek......kkmeek
        kHHhjk.....kHHhhjk
        kkkkkk.....kkkkkkk
    ]], P),
    stride = grid([[
        kkkmeek.....kmeekkk
        kHkmek.......keeHhjk
        kHhhjk........kkHhjk
        .khjk..........khjk
        ..kk............kk
    ]], P),
}

local PISTOL = grid([[
    .k.......kk
    kmkkkkkkkmek
    kMMMMMMMMmek
    kmmmmeemmeek
    .kkkkmkSSsk
    ....kmkSSsk
    .....kksstk
    ......kHhhk
    .......kkk
]], P)
local FIST = grid(".kkk kSSsk kSstk .kkk", P)

--- An arm from the shoulder by the elbow to the hand, which holds the pistol if it is `armed`.
local function arm(points, sleeve)
    local x, y = points[5], points[6]
    local limb = scene.inked(WIDTH, HEIGHT, function(c)
        return c:lines(points, sleeve, 3):light{ramps = {[P.c] = {P.C, P.d}, [P.d] = {P.c, P.h}}}
    end, P.k)
    return points.armed and limb:stamp(PISTOL, x - 9, y - 5) or limb:stamp(FIST, x - 2, y - 1)
end

--- A pose gives the legs, the coat's skirt, the two arms and how far the trunk is moved and the hat blown back.
local function figure(pose)
    local lean, rise = pose.lean or 0, pose.rise or 0
    local image = arm(pose.far, P.d):stamp(LEGS[pose.legs], 19, 38 - rise):stamp(SKIRTS[pose.skirt], 20, 34 - rise)
    image:stamp(TRUNK, 20, 24 - rise)
    image:stamp(pose.face or FACE, 18 + lean, 16 - rise):stamp(HAT:shear(pose.tilt or 0, 8), 15 + lean, 8 - rise)
    return image:stamp(arm(pose.near, P.c))
end

local POSES = {
    stay = {legs = "planted", skirt = "hanging", far = {22, 29, 20, 33, 16, 33, armed = true},
        near = {34, 29, 38, 32, 36, 34}},
    run = {legs = "stride", skirt = "flying", rise = 2, lean = -1, tilt = 0.15,
        far = {22, 27, 18, 30, 14, 29, armed = true}, near = {33, 27, 38, 27, 42, 29}},
    shoot1 = {legs = "braced", skirt = "flying", lean = 1, tilt = 0.15, face = SQUINT,
        far = {23, 28, 17, 28, 11, 28, armed = true}, near = {34, 29, 39, 31, 42, 33}},
    shoot2 = {legs = "braced", skirt = "flying", lean = -1, face = SQUINT,
        far = {22, 29, 18, 31, 13, 31, armed = true}, near = {31, 29, 24, 33, 16, 33}},
}

for name, pose in pairs(POSES) do
    actor("hero_mafia_" .. name, figure(pose), {shadow = {28, scene.FEET, 13, 3, P.shade}, wos = name == "run"})
end

-- The flash and the bullet are placed by the muzzle.
local flash = canvas(22, 17):circle(14, 8.5, 8, alpha(P.amber, 0.2))
sprite("hero_mafia_fire", flash:stamp(grid([[
    ..........o
    ...........yo....o
    .......o...oYy..yo
    ........oyyyYYyyY
    ...ooyyyYYYwwwYYyo
    oyyYYYwwwwwwwwwwwYy
    ...ooyyyYYYwwwYYyo
    ........oyyyYYyyY
    .......o...oYy..yo
    ...........yo....o
    ..........o
]], P), 3, 3), {origin = {22, 8.5}})

local tracer = canvas(60, 5)
tracer:rect(2, 0, 22, 5, alpha(P.amber, 0.18))
tracer:rect(4, 1, 40, 3, gradient({P.o, alpha(P.o, 0.6), alpha(P.r, 0.3)}, 4, 0, 44, 0))
tracer:rect(4, 2, 56, 1, gradient({P.w, P.Y, P.y, alpha(P.o, 0.6)}, 4, 0, 60, 0))
sprite("bullet", tracer:stamp(grid("..YYYy .wwwwYy wwwwwwY .wwwwYy ..YYYy", P)), {origin = {60, 2.5}})
