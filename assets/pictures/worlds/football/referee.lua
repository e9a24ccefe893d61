-- The referee, who blows his whistle and throws up his flag at every goal.

local scene = require "world.scene"
local P = require "palette"
local player = require "player"

local KIT = {skin = P.s, sleeve = P.w, shorts = P.h, sock = P.w, boot = P.h, girth = 2}

local HEAD = grid([[
    ...kkkkkk
    ..kSSwSSsk
    .kSSSSSsssk
    kgSSSSSsssgk
    kgSkSSskssgk
    ksSkSSskssck
    .kSSSttsstk
    .kShhhhhstk
    ..ksssssttk
    ...kkkkkkk
]], P)
local BLOWING = HEAD:copy():stamp(grid([[
    ..RRhhhhRR
    kkkkkkssRR
    kYyyyksstk
    .kkyokkkk
    ...kk
]], P), 0, 6)

local SHIRT = grid([[
    .kkkkkkkk
    kwhwyhwhgk
    kwhwywwhgk
    kwhwhhwrgk
    kwhwhhwhgk
    kwhwhhwhgk
    kwhwhhghgk
    .kkkkkkkk
]], P)

local FLAG = grid([[
    kkkkkkkkk
    kwyyyrrrk
    kwyyyrrrk
    kwyyyrrrk
    kwrrryyyk
    kwrrryyyk
    kwrrryyyk
    kwkkkkkkk
    kwk
    kwk
    kwk
]], P)

local SHADOW = {shadow = {26, scene.FEET, 8, 2}}

actor("judge_stay", player.figure(KIT, {
    head = {HEAD, 20, 15}, torso = {SHIRT, 21, 24}, farArm = {22, 26, 18, 28, 20, 31},
    nearArm = {31, 26, 33, 28, 34, 30},
    farLeg = {24, 32, 24, 36, 24, 39, 22, 39}, nearLeg = {28, 32, 28, 36, 28, 39, 30, 39},
}):stamp(FLAG:flipY(), 33, 30, {behind = true}), SHADOW)

actor("judge_goal", player.figure(KIT, {
    head = {BLOWING, 20, 13}, torso = {SHIRT, 21, 22}, farArm = {22, 24, 17, 24, 13, 23},
    nearArm = {31, 24, 34, 21, 35, 16},
    farLeg = {24, 30, 22, 34, 22, 38, 20, 38}, nearLeg = {28, 30, 30, 34, 30, 38, 32, 38},
}):stamp(FLAG, 34, 4, {behind = true}):line(16, 18, 14, 16, P.w):line(18, 16, 17, 13, P.w), SHADOW)
