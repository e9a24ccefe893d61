-- The striker: curls, a headband and golden boots.

local scene = require "world.scene"
local P = require "palette"
local player = require "player"

local KIT = {skin = P.b, sleeve = P.r, shorts = P.w, sock = P.r, boot = P.y, girth = 3}

local HEAD = grid([[
    .....kkk.kkkk
    ...kkHHHkHHhhkk
    ..kHHHhhHHhhhHhkk
    .kHHhhhhhhhHHhhhhk
    kHHhhHHhhhhhhhhHhk
    kHhhhhhhhHhhhhhhhhk
    .kwwwwwwwwwwwgghhhk
    .kwwwwwwwwwwwggggk
    ..kBkkBBBbkkkbhhggk
    ..kBBBkBBkbbbbhhhhk
    ..kBkwBBBkwwbbccbhk
    ..kBkwBBBkwwbbcbbk
    ..kBBBccBbbbbbbckk
    ..kBbbbbbbkbbbckk
    ...kbbwwwwkbbcck
    ....kbbcccbbcck
    .....kkkkkkkkk
]], P)
local SHOUTING = HEAD:copy():stamp(grid([[
    bbkwwkbb
    bbkqqkbb
    kbbrrbbb
]], P), 4, 13)
local LOOKING_DOWN = HEAD:copy():stamp(grid([[
    kkBBBkkkb
    BBBBBbbbb
    wwBBBwwwb
    kwBBBkkwb
]], P), 4, 8)

local SHIRT = grid([[
    ..kkkkkkkk
    .kRwwbcwwqk
    kRRrwwwrrqqk
    kRrrrrrryrqk
    kwwrrrrrrwgk
    kRwwwrrwwgqk
    kRrrwwwwrqqk
    kRrrrrrrqqqk
    .kkkkkkkkkk
]], P)

local POSES = {
    stay = {head = {HEAD, 17, 5}, torso = {SHIRT, 21, 21}, ball = {9, 32},
        farArm = {23, 24, 19, 27, 16, 25}, nearArm = {32, 24, 36, 27, 33, 30},
        farLeg = {24, 30, 23, 35, 24, 39, 21, 39}, nearLeg = {29, 30, 31, 35, 32, 39, 29, 39}},
    pause = {head = {LOOKING_DOWN, 18, 5}, torso = {SHIRT, 22, 21}, ball = {7, 18},
        farArm = {25, 24, 22, 26, 21, 28}, nearArm = {33, 24, 37, 26, 41, 24},
        farLeg = {25, 30, 19, 32, 16, 35, 13, 34}, nearLeg = {30, 30, 29, 35, 30, 39, 27, 39}},
    run1 = {head = {HEAD, 15, 4}, torso = {SHIRT, 20, 20}, ball = {4, 31},
        farArm = {22, 23, 17, 26, 14, 22}, nearArm = {31, 23, 36, 24, 37, 28},
        farLeg = {28, 29, 32, 34, 37, 33, 38, 36}, nearLeg = {24, 29, 20, 33, 19, 38, 16, 37}},
    run2 = {head = {HEAD, 16, 6}, torso = {SHIRT, 20, 22}, ball = {7, 32}, spin = 1,
        farArm = {22, 25, 19, 28, 18, 29}, nearArm = {30, 25, 30, 29, 25, 28},
        farLeg = {25, 31, 24, 35, 26, 39, 23, 39}, nearLeg = {28, 31, 28, 35, 33, 36, 33, 39}},
    shoot = {head = {SHOUTING, 21, 5}, torso = {SHIRT:pad(0, 0, 3, 0):shear(0.3), 22, 21},
        farArm = {26, 24, 20, 22, 16, 19}, nearArm = {35, 24, 39, 27, 43, 25},
        farLeg = {30, 30, 30, 35, 32, 39, 29, 39}, nearLeg = {25, 31, 18, 31, 12, 29, 10, 26}},
}

for name, pose in pairs(POSES) do
    local image = player.figure(KIT, pose)
    if pose.ball then image:stamp(player.BALL:turn(pose.spin or 0), table.unpack(pose.ball)) end
    local shadow = pose.ball and {22, scene.FEET, 15, 3} or {27, scene.FEET, 12, 3}
    actor("hero_football_" .. name, image, {shadow = shadow, wos = name == "shoot"})
end

-- The ball in flight is placed by the end of its trail, at the boot.
local trail = canvas(56, 11)
trail:polygon({6, 0, 56, 5, 56, 6, 6, 11}, gradient({P.y, alpha(P.Y, 0.8), alpha(P.w, 0.4)}, 6, 0, 56, 0))
trail:polygon({6, 3, 42, 5, 42, 6, 6, 8}, P.w):rect(14, 0, 12, 1, P.w):rect(20, 10, 14, 1, P.w)
sprite("bullet", trail:stamp(player.BALL), {origin = {56, 5.5}})
