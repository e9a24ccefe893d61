-- The goal, and what lies about beyond the lines.

local scene = require "world.scene"
local P = require "palette"
local player = require "player"

-- The goal opens to the left. Its far post stands on row 40 and its near one on row 96.
local function netting(x, y)
    return ((x + y) % 6 == 0 or (x - y) % 6 == 0) and alpha(P.w, 0.5) or alpha(0x14402C, 0.22)
end
local goal = canvas(56, 100):polygon({3, 3, 24, 6, 32, 40, 53, 96, 21, 96, 3, 40}, netting)
goal:lines({3, 3, 24, 6, 32, 40, 53, 96, 21, 96}, P.g):lines({21, 59, 44, 62, 53, 96}, P.w):line(24, 6, 44, 62, P.w)
goal:stamp(player.BALL, 25, 64) -- in the middle of the net, clear of the lane arrows on wide screens
scene.standing("goal", goal:stamp(scene.inked(56, 100, function(c)
    return c:lines({3, 40, 3, 3, 21, 59, 21, 96}, P.w, 3):light{ramps = {[P.w] = {P.w, P.g}}}
end, P.n)))

scene.standing("corner_flag", scene.inked(14, 26, function(c)
    c:rect(1, 1, 1, 24, P.w):polygon({2, 1, 13, 5, 2, 10}, P.y):polygon({2, 5, 13, 5, 2, 10}, P.r)
end))

scene.standing("photographer", grid([[
    ............kkkkk
    ...........kNNNnnk
    ......kkk..kNnnnnnkk
    kkk...kYk..kssshhkkk
    kAgkkkkkkkkkksshhk
    kagwwgkHHhhkssstk
    kaggggkHhhhkkttkkk
    kdekkkkhSskoyyyyook
    kkk..k.kSskyYyyyook
    .....k..kkyyywwwwgk
    .....k...kkkyyyyook
    .....k..kNNNnnnnnnk
    .....k..kNnkknnnnnk
    .....k.kkNnk.kNnnkkk
    .....kkwwwgk.kNnnwgk
    ....kkkkkkkk.kkkkkkk
]], P):pad(0, 0, 0, 2):shadow(12, 16, 9, 2))

scene.standing("cone", grid([[
    ....k
    ...kRk
    ...kRk
    ..kwwgk
    ..kRrqk
    .kRRrqqk
    kRRrrrqqk
    kkkkkkkkk
]], P):pad(0, 0, 1, 0))

scene.standing("trophy", grid([[
    ...kkkkkkkkkk
    .kkkYYyyyyookkk
    kyykYwyyyyookook
    kykkYwyyyyookkok
    kyykYYyyyyookook
    .kkykYyyyookokk
    ...kkkYyyokkk
    ......kyok
    .....kYyyok
    ....kkkkkkkk
    .kkkkHHhhhhkkkk
    kwwwwwwwwwwwwggk
    kRrrrrrrrrrrrqqk
    kRrryrrrrrryrqqk
    kRrrryyyyyyrrqqk
    kRrrrrrrrrrrrqqk
    kyyyyyyyyyyyyook
    kkkkkkkkkkkkkkkk
]], P):pad(2, 0, 2, 2):shadow(10, 18, 10, 2))
