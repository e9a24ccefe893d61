-- The gangster: a heavy in pinstripes and spats, with dark glasses, a cigar and a bat.

local scene = require "world.scene"
local P = require "palette"

local SIZE = scene.ACTOR_HEIGHT

local HEAD = grid([[
    .....kkkk..kkkk
    ....kwwwwkkwwwgk
    ...kwwwwwggwwwggk
    ...kwwwwwwwwwwggk
    .k.krRRrrrrrrrqqk
    kwkkqqqqqqqqqqqqkkk
    kgwwwwwwwwwwwwwwwwgkk
    .kkggggggggggwwwwgggk
    ...kkkkkkkkkkkkkkkkk
    ...kjtkkkkkkkkkkkkk
    ..ksjsskwmekSkwmek
    ..kstsSkmeekSSkeek
    ..kktSSSkkkSSSSkkk
    ...ksSRSssssttssk
    ...kzsRsssssssssk
    ...kzzskwwwywkkkkkkk
    ...kzzzzkkkkkkHHhhRy
    ....kzzzzzzzzzkkkkk
    .....kkkkkkkkkk
]], P)

local TORSO = grid([[
    ...kkkkkkkkkkkkkkk
    .kkBBBbBbBkxxwxkBbk
    kBBbbBbbBbBkxwxkbbnk
    kBbbbBbbBbbkxwgkbrnk
    kBbbbBbbBbbBkwkBbbnk
    kbBbbBbbBbbbBkbbBbnk
    .kBbbBbbBbbybnbybnnk
    .kBbbBbbBbbbbnbbbnk
    .kbnnbnnbnnynnnynnk
    .knnnnnnnnnnnknnnk
    ..kkkkkkkkkkkkkkk
]], P)

local LEGS = {
    passing = grid([[
        ...kkkknbnnbBbbnk
        ..kxwgnnnnkbBbbnk
        ..kxwgkkkkkbBbnk
        ..kexk....kBbbnk
        ...kk.....kwwwgkk
        ..........kwwgemek
        ..........kkkkkkkk
    ]], P),
    stride = grid([[
        .kkk..knbnnnbBbbbkk.kk
        kxwgkknbnnkkbbBbbbnkmek
        kxwgnnbnnk..kkbbBbwwgek
        kxwgnnnkk.....kknwwgek
        kexkkkk.........kkwek
        .kk...............kk
    ]], P),
}

local FIST = grid(".kkkk kSSSsk kSsstk kssttk .kkkk", P)

local function arm(points, sleeve)
    return scene.inked(SIZE, SIZE, function(c)
        return c:lines(points, sleeve, 4):light{ramps = {[P.b] = {P.B, P.n}, [P.n] = {P.b, P.n}}}
    end, P.k)
end

local BAT = grid([[
    ..kkk
    .kCCck
    kCCccdk
    kCcccdk
    kCcccdk
    kCcccdk
    kCcccdk
    .kCccdk
    .kCccdk
    .kCccdk
    .kCcdk
    .kCcdk
    ..kcdk
    ..kcdk
    ..kwgk
    ..kwgk
    ..kwgk
    ..kwgk
    ..kwgk
    .kCcddk
    ..kkkk
]], P):pad(6, 0)

--- A pose gives the legs, the two arms, how far he is off the ground and how far the bat leans.
local function figure(pose)
    local rise, near, far = pose.rise, pose.near, pose.far
    local image = arm(far, P.n):stamp(FIST, far[5] - 2, far[6] - 2):stamp(LEGS[pose.legs], 11, 35 - rise)
    image:stamp(TORSO, 14, 25 - rise):stamp(HEAD, 17 + rise // 2, 7 - rise):stamp(arm(near, P.b))
    image:stamp(BAT:shear(pose.swing, 16), near[5] - 9, near[6] - 16)
    return image:stamp(FIST, near[5] - 2, near[6] - 2)
end

local SHADOW = {24, scene.FEET, 14, 3, P.shade}

actor("enemy_stay", figure{legs = "passing", rise = 0, near = {18, 28, 13, 31, 10, 26}, far = {30, 29, 34, 32, 37, 32},
    swing = 0}, {shadow = SHADOW})

return actor("enemy_run", figure{legs = "stride", rise = 2, near = {18, 26, 12, 28, 10, 23},
    far = {31, 27, 36, 30, 40, 27}, swing = -0.25}, {shadow = SHADOW, wos = true, hit = "enemy_hit"})
