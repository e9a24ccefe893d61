-- The explorer: a sun helmet, a ginger beard and a brass blunderbuss.

local scene = require "world.scene"
local P = require "palette"

local WIDTH, HEIGHT = 56, scene.ACTOR_HEIGHT

local HELMET = grid([[
    .........kkkk
    ......kkkwwAakkk
    .....kwwwwAAAAaak
    ....kwwwAAAAAAAaak
    ...kwwAAAAAAAAAaabk
    ...kwAAAAAAAAAaaabk
    ...kcCCccccccccdddk
    .kkkddddddddddddddkkk
    kwwwwAAAAAAAAAAaaaaabk
    .kkkkkkkkkkkkkkkkaabbk
    .................kkkk
]], P)
local FACE = grid([[
    ..kttttttttttrqk
    ..krrrSSrrrrsrqk
    ..kSkwSSkwwSsrstk
    ..kSkwSSkwwSsrstk
    .kSSSSsSSSSsrrkk
    .kSsssRRRRRrrrqk
    .kRttRRRRrrrrrqk
    kRRRkkkrrrrrrqk
    .kRRrssrRrrrqqk
    ..kRRrrrrrqqkk
    ...kRrqrqqkk
    ....kkkkkk
]], P)
local AIMING = FACE:copy():stamp(grid("SrrSSrrrr SkwSSSSSS SkwSSkkkS", P), 3, 1)

local TORSO = grid([[
    ..kkkkkkkkkk
    .kAAAAAAhHabk
    kAAAAAAhHaabk
    kAbbAAhHaaabk
    kAaaAhHaaaabk
    kAAAhHaaaabbk
    kAahHaaaabbbk
    khhyYhhhhhhhk
    kbboybbbbbbbk
]], P)
local PACK = grid([[
    ..kkkkk
    .kRRrrrk
    kRrqqqrqk
    kRrqRrrqk
    .kqqqqqk
    kbHHHHHhk
    kHhhyhhhk
    kHHHoHHhk
    kHHHHHHhk
    kHHHHHhhk
    .kkkkkkk
]], P)
local LEGS = {
    planted = grid([[
        ...kaaabbkaaabbk
        ...kaabbkkaaabbk
        ....kSsk..kSstk
        ....kwgk..kwggk
        ..kkkHhk.kkHHhk
        .kHHHhhkkHHHhhk
        .kkkkkkkkkkkkkk
    ]], P),
    braced = grid([[
        ...kaaabbkaaabbk
        ..kaabbkk.kaaabbk
        ..kSskk....kkSstk
        .kkwgk......kwggk
        kkHHhk.....kkHHhk
        kHHhhk....kHHHhhk
        kkkkkk....kkkkkkk
    ]], P),
    stride = grid([[
        ...kaaabbkaaabbkkkk
        kk.kaabbkkaaabSwHHhk
        kHkkSskk..kkkksgHhhk
        kHHwgk........kkkHhk
        .kHhhk...........kk
        ..kkk
    ]], P),
    passing = grid([[
        ...kaaabbkaaabbk
        ....kbbkaaabbkk
        .....kkkSstkHhk
        .......kwggkHhk
        .....kkkHHhkkk
        ....kHHHHhhk
        ....kkkkkkkk
    ]], P),
}
local BLUNDERBUSS = grid([[
    .kk
    kYykk............kk
    kYYyykkkkkkkkkkkkMk
    kwYYYYYYhYYYYyhMMmkkk
    kYyyyyyyhyyyyohmmHHHHkk
    kyoookkkkHHHHHHHhSSsHHHk
    kyokk...kkSSskkkkSsskhhk
    .kk......kSstk...kkk.kk
    ..........kkk
]], P)

--- A pose gives the legs, how far the trunk is moved, how far the helmet jumps and where the gun is held.
local function figure(pose)
    local lean, rise = pose.lean or 0, pose.rise or 0
    local gunX, gunY = pose.gun[1], pose.gun[2]
    local image = canvas(WIDTH, HEIGHT):stamp(LEGS[pose.legs], 19, 35 - rise)
    image:stamp(PACK, 33 + lean, 22 - rise):stamp(TORSO, 22 + lean, 26 - rise)
    image:stamp(pose.face or FACE, 18 + lean, 15 - rise):stamp(HELMET, 16 + lean, 5 - rise - (pose.jolt or 0))
    image:stamp(scene.inked(WIDTH, HEIGHT, function(c)
        c:lines({33 + lean, 30 - rise, gunX + 23, gunY + 8, gunX + 19, gunY + 6}, P.s, 2)
        c:circle(33 + lean, 29.5 - rise, 2.5, P.A)
    end, P.k))
    return image:stamp(BLUNDERBUSS, gunX, gunY)
end

local POSES = {
    stay = {legs = "planted", gun = {7, 26}},
    run1 = {legs = "stride", rise = 2, lean = -1, jolt = 1, gun = {5, 24}},
    run2 = {legs = "passing", lean = -1, gun = {8, 27}},
    shoot = {legs = "braced", lean = 2, jolt = 1, face = AIMING, gun = {8, 24}},
}
for name, pose in pairs(POSES) do
    actor("hero_serioussam_" .. name, figure(pose), {shadow = {28, scene.FEET, 13, 3}, wos = name == "run2"})
end

-- The flash and the bullet are placed by the muzzle.
local flash = canvas(22, 20)
for _, puff in ipairs {{12, 4, 3.5}, {13, 16, 3.5}, {7, 7, 3}, {7, 14, 2.5}} do
    scene.ball(flash, puff[1], puff[2], puff[3], puff[3], {P.w, P.w, P.g})
end
flash:polygon({22, 7, 5, 2, 10, 8, 0, 10, 10, 12, 5, 18, 22, 13}, P.R)
flash:polygon({22, 8, 11, 5, 14, 9, 6, 10, 14, 11, 11, 15, 22, 12}, P.y):ellipse(18, 10, 4, 1.6, P.w)
sprite("hero_serioussam_fire", flash, {origin = {22, 10}})

local shot = canvas(56, 12)
for _, pellet in ipairs {{7, 0}, {0, 4}, {10, 7}} do
    local x, y = pellet[1], pellet[2]
    shot:rect(x + 4, y + 2, 42, 1, gradient({P.w, P.Y, alpha(P.w, 0.7), alpha(P.w, 0.35)}, x, 0, x + 46, 0))
    shot:stamp(grid(".kkk kwYyk kYyok kyook .kkk", P), x, y)
end
sprite("bullet", shot, {origin = {56, 6}})
