-- The menu's card and the shooter's portrait.

local scene = require "world.scene"
local parts = require "parts"
local P = require "palette"
local covers = require "covers"
local players = require "players"
local rink = require "rink"
local village = require "village"

local block, limb = parts.block, parts.limb

local view = scene.backdrop(P.sky, 60, P.ice):stamp(village.aurora, -10, -48)
card(scene.arrange(view, {
    {village.peaks, 70, 62}, {village.pine, 12, 60}, {village.pine, 36, 66}, {village.stall, 142, 64},
    {rink.boards, 82, 76}, {rink.centre, 82, 134}, {players.visitor, 24, 96}, {covers.snowman, 146, 110},
}))

local function part(path, tones) return scene.shape(75, 79, path, tones, 2):outline(P.k) end
local BLUE = {P.B, P.b, P.d}

local FACE = grid([[
    ooo......oooo
    ..oo....oo
    .kkk.....kkkk
    .kwew....kweww
    .keew....keeww
    .kkkw....kkkww
    ......S
    R....tS.......RR
    .....tt......RR
    ...........k
    ..kkkkkkkkk
    ...kwwkwwwk
    ....kqRRqk
    .....kkkk
]], P)
local SKATE = grid([[
    ......kkkkkkk
    .....kwwgnnnk
    ....kgnnnnnnk
    .kkkwwgnnnrnk
    kggnnnnnnrrnk
    knnnnnnnnnnnk
    .kkWWkkkkWWk
    gwwwwwwwwwwwg
    .ggggggggggg
]], P)
local glove = block(11, 10, 3, P.n):rect(2, 2, 7, 2, P.w):dots({3, 6, 3, 7, 5, 6, 5, 7, 7, 6, 7, 7}, P.g)
local jersey = part("M25 36Q28 28 42 29Q57 28 59 37L55 56H29Z", BLUE):inside(function(c)
    c:rect(30, 49, 25, 2, P.w):rect(30, 51, 25, 2, P.r):lines({34, 33, 38, 35, 45, 32}, P.W)
    c:stamp(lettering("7", P.w):enlarge(2), 35, 38):line(51, 36, 49, 41, P.d):line(31, 38, 33, 44, P.d)
end)
local helmet = part("M25 14Q24 2 40 2Q56 2 55 17L53 24H48L47 13Z", BLUE)
helmet:rect(34, 3, 3, 10, P.w):rect(24, 13, 23, 1, P.k)
helmet:lines({28, 8, 29, 5, 31, 4}, P.ice):rect(26, 11, 21, 2, P.d):rect(34, 11, 3, 2, P.W)

portrait(parts.figure({
    limb({49, 56, 53, 62, 56, 69}, {P.n, P.W}, {10, 7}), limb({35, 56, 30, 62, 31, 69}, {P.n, P.w}, {10, 7}),
    {SKATE, 23, 70}, {SKATE, 49, 70}, limb({28, 36, 22, 43, 24, 52}, {P.d, P.b}, {9, 7}), jersey,
    part("M52 19Q60 12 66 18Q68 25 73 25Q68 32 62 28Q58 23 52 24Z", {P.Y, P.y, P.o})
        :lines({58, 19, 62, 20, 65, 26}, P.o):rect(55, 18, 2, 6, P.r),
    part("M26 12H50V24Q44 33 35 33Q27 31 26 23Z", {P.S, P.s, P.t}), {FACE, 28, 16},
    part("M43 13H49V26Q44 22 43 13Z", {P.Y, P.y, P.o}),
    helmet:dots({43, 5, 44, 5, 47, 7, 48, 7, 51, 19, 51, 20}, P.k):line(48, 25, 44, 32, P.n),
    limb({52, 43, 25, 55, 13, 73, 4, 73}, {P.H, P.H, P.w}, {3, 3, 4}),
    limb({56, 36, 62, 44, 52, 46}, {P.b, P.b}, {9, 7}):line(57, 41, 63, 37, P.w, 2),
    {glove, 44, 41}, {glove, 20, 49},
    {block(10, 6, 2, P.n), 0, 73},
}, 75, 79):pad(0, 0, 0, 6))
