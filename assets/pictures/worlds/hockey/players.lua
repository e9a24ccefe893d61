-- The shooter, the visiting skaters, the referee and the puck.

local parts = require "parts"
local P = require "palette"

local limb, figure = parts.limb, parts.figure

local HEAD = grid([[
    .....kkkkkkk
    ...kkBwwBBbbkk
    ..kBBwwBbbbbbdk
    .kBBwwbbbkbkbbdk
    .kBbwwbbbbbbbbdk
    kkkkkkkkkkkbbbdk
    .kooSSoooskddddk
    .kSSSSSSsskdwdk
    .kkwSSkwsstkdkyk
    .kkwSSkwssskkyyok
    kSSSsSSsRRsktkyook
    .kSsssssssktk.kook
    .kskwwwksktk...kk
    ..kskkksstk
    ...kkkkkkk
]], P)
local JERSEY = grid([[
    ...kkkkkkkkk
    .kkBBwwwwBbbkk
    kBBBbbwwbbbbbdk
    kBbbbbbbbbbbbdk
    kBbbbwwwbbbbddk
    .kbbbbbwbbbbdk
    .kbbbbwbbbbbdk
    .kbbbbwbbbbddk
    .kwwwwwwwwwWWk
    .krrrrrrrrqqqk
    .knnnnnnnnnnnk
    ..knnnnnnnnnk
]], P)
local BRUISER = grid([[
    ....kkkkkkkk
    ..kkggVVgnnnkk
    .kggnnnVVnnnnnk
    kgnknknnVVnnnnnk
    kgnnnnnnVVnnnnnk
    knnnnkkkkkkkkkkkk
    knnnksjjjSSSjjjk
    kngnksswjjSjjwsk
    knnktsswwkSkwwsk
    .kkotssssSSSSssSk
    .koootsooottttok
    .koooookkkkkkkok
    .khooookwwkwwkok
    ..khoookkkkkkook
    ...khhoooooohhk
    ....kkhhohhhkk
    ......kkkkkk
]], P)
local PADS = grid([[
    ....kkkkkkkkkk
    ..kkwwwwwwwwwWkk
    .kwwwwwwwwwwwWWWk
    kVVVvvvvvvvvvvvvuk
    kVvvvvvvvvvvvvvvuk
    kVvvvvvvvvwwwvvuuk
    kVvvvvvvvvwvwvvuk
    kvvvvvvvvvwwwvuk
    kvvvvvvvvvvvuuk
    kwwwwwwwwwwWWk
    kuuuuuuuuuuuk
    .knnnnnnnnnk
]], P)
local SKATE = grid("...kkkk ..kwgnk kkgwnnk knnnnnk .kWkkWk gwwwwwg", P)
local GLOVE = grid(".kkkk kwwWWk kgnnnk knnnnk .kkkk", P)

--- A leg from hip to ankle, ending in a skate.
local function leg(joints, sock, flip)
    return limb(joints, {P.n, sock}, {4, 4}):stamp(SKATE, joints[5] - 3, joints[6], {flipX = flip})
end

--- A stick from its butt through its heel to its toe.
local function stick(joints) return limb(joints, {P.H, P.w}, {2, 2}) end

local function arm(joints, sleeve)
    return limb(joints, {sleeve, sleeve}, {5, 4}):stamp(GLOVE, joints[5] - 2, joints[6] - 2)
end

local function shooter(pose)
    local x, y = pose.lean or 0, pose.dip or 0
    return figure{
        leg(pose.back, P.W), leg(pose.front, P.w), arm(pose.lowArm, P.d), {JERSEY, 26 + x // 2, 19 + y},
        {HEAD, 24 + x, 6 + y}, stick(pose.stick), {GLOVE, pose.lowArm[5] - 2, pose.lowArm[6] - 2},
        arm(pose.topArm, P.b),
    }
end

local function ready(pose)
    pose.back, pose.front = pose.back or {36, 30, 37, 33, 39, 36}, pose.front or {30, 30, 27, 33, 28, 36}
    pose.lowArm, pose.topArm = pose.lowArm or {28, 22, 24, 26, 23, 31}, pose.topArm or {39, 22, 41, 26, 35, 26}
    pose.stick = pose.stick or {36, 25, 14, 39, 7, 39}
    return shooter(pose)
end

local PUCK = grid(".kkkkkk kggggnnk knnnnnkk .kkkkkk", P)
local onIce = {shadow = parts.SHADOW}
actor("hero_hockey_stay", ready{}:stamp(PUCK, 3, 39), onIce)
actor("hero_hockey_pause", ready{dip = 1, stick = {36, 26, 13, 35, 7, 32}}:stamp(PUCK, 4, 25), onIce)
actor("hero_hockey_run1", ready{lean = -2, dip = 1, back = {36, 30, 41, 33, 46, 34}}, onIce)
actor("hero_hockey_run2",
    ready{lean = -1, dip = -1, back = {35, 30, 32, 33, 35, 36}, front = {30, 29, 23, 29, 22, 33}},
    {shadow = parts.SHADOW, wos = true})
actor("hero_hockey_shoot2", ready{
    lean = -3, dip = 2, back = {36, 31, 42, 32, 48, 30}, lowArm = {27, 24, 22, 26, 18, 25},
    topArm = {36, 24, 34, 28, 28, 28}, stick = {30, 28, 7, 21, 3, 15},
}:behind(function(swish) swish:lines({17, 41, 10, 38, 5, 32, 3, 24}, P.w, 2) end), onIce)

local function skater(back, front, dip)
    return figure{
        leg(back, P.v, true), leg(front, P.V, true), {PADS, 22, 18 + dip}, {BRUISER, 29, 4 + dip},
        stick{27, 24 + dip, 47, 39 - dip, 53, 38 - dip}, {GLOVE, 37, 30},
        arm({25, 21 + dip, 22, 25 + dip, 29, 26 + dip}, P.V),
    }
end

local visitor = actor("enemy_stay", skater({26, 30, 21, 33, 16, 34}, {31, 30, 35, 33, 33, 36}, 1),
    {shadow = parts.SHADOW, wos = true, hit = "enemy_hit"})
actor("enemy_run", skater({29, 30, 31, 33, 29, 36}, {27, 29, 24, 33, 20, 32}, -1)
    :dots({13, 39, 11, 37, 15, 41, 9, 40, 17, 40}, P.w), onIce)

local REFEREE = grid([[
    ...kkkkkk
    ..kggnnnnk
    .kgnnnnnnnk
    .kkkkkkkkkk
    .kSkSSSksk
    .kSSStSssk
    .ksWWWWWtk
    ..ksskytk
    .kkkkkkkkkk
    kwnwnwnwnWnk
    kwnwnwnwnWnk
    kwnwnwnwnWnk
    .knwnwnwnWk
    .knwnwnwnWk
    .kkkkkkkkkk
    .kgnnnnnnnk
    .kgnnkknnnk
    .kgnk..knnk
    .knnk..knnk
]], P)

local function referee(left, right)
    local function sleeve(joints)
        return limb(joints, {P.o, P.w}, {3, 3}):stamp(parts.block(5, 5, 1, P.s), joints[5] - 2, joints[6] - 2)
    end
    return figure{{SKATE, 24, 36}, {SKATE, 33, 36, {flipX = true}}, sleeve(left), sleeve(right), {REFEREE, 26, 18}}
end

actor("judge_stay", referee({26, 28, 23, 31, 25, 33}, {37, 28, 40, 31, 38, 33}), {shadow = {32, 42, 10, 2}})
actor("judge_goal", referee({26, 27, 22, 23, 21, 17}, {37, 27, 41, 23, 42, 17}), {shadow = {32, 42, 10, 2}})

local trail = canvas(60, 10):polygon({5, 1, 60, 5, 5, 9}, alpha(P.r, 0.7)):polygon({5, 2, 46, 5, 5, 8}, P.y)
trail:polygon({5, 3, 32, 5, 5, 7}, P.w):rect(16, 0, 14, 1, P.w):rect(22, 9, 18, 1, P.w)
sprite("bullet", trail:stamp(PUCK:resize(11, 6), 0, 2), {origin = {60, 5}})

return {visitor = visitor, skate = SKATE, stick = stick}
