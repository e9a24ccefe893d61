-- The defender: a roaring bruiser with a bristling crest, in the visitors' hoops.

local scene = require "world.scene"
local P = require "palette"
local player = require "player"

local KIT = {skin = P.s, sleeve = P.v, shorts = P.u, sock = P.y, boot = P.h, girth = 4}

local HEAD = grid([[
    .....k..kk.kkk
    ..kkkHkkHHkHHhk
    .kHHHhHHhhHhhhk
    ..khhhhhhhhhhkk
    .khhttSSSSSSSSSk
    .khtSSSSSSSSSSSsk
    .kSSSskkkSSSSSkkk
    .kSsssskkkksskkkk
    kkkssswwwkksskwwk
    kStkssswwkssskwsk
    kStsssssssSSSSSttk
    .kktsssssssttttttk
    ..kttsskkkkkkkkkk
    ..ktttskwwkwwwkwk
    ..ktttskqqqqqqqk
    ...ktttkqrrrwwkk
    ...kttttkkkkkkssk
    ....kktttttttttk
    ......kkkkkkkkk
]], P)

local SHIRT = grid([[
    .....kkkkkkkk
    ...kkVVVVvvvvkk
    ..kVVVvvvvvvvvuk
    .kYYyyyyyyyyyyyok
    .kYyyyyyyyyyyyook
    kVVvvvvvvvvvvvuuk
    kVvvvvvvvvvvvvuuk
    kYyyyyyyyyyyyyook
    kyyyyyyyyyyyyook
    kVvvvvvvvvvvuuk
    .kvvvvvvuuuuuk
    ..kkkkkkkkkkk
]], P)

local POSES = {
    run1 = {head = {HEAD, 22, 3}, torso = {SHIRT, 17, 18},
        farArm = {31, 23, 37, 27, 41, 23}, nearArm = {19, 21, 13, 22, 11, 27},
        farLeg = {22, 30, 18, 35, 12, 34, 11, 38}, nearLeg = {27, 30, 33, 33, 34, 38, 38, 37}},
    run2 = {head = {HEAD, 23, 5}, torso = {SHIRT, 17, 20},
        farArm = {21, 23, 15, 25, 14, 29}, nearArm = {21, 23, 23, 29, 30, 28},
        farLeg = {27, 32, 29, 35, 27, 39, 31, 39}, nearLeg = {22, 32, 21, 36, 16, 36, 16, 39}},
}

local frames = {}
for name, pose in pairs(POSES) do
    local first = name == "run1"
    frames[name] = actor("enemy_" .. name, player.figure(KIT, pose),
        {shadow = {25, scene.FEET, 14, 3}, wos = first, hit = first and "enemy_hit"})
end
frames.head = HEAD

return frames
