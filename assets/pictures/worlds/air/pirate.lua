-- The enemy: a sky pirate in a stubby monoplane with a grin painted on its nose.

local scene = require "world.scene"
local P = require "palette"
local propeller = require "propeller"

local SIZE = scene.ACTOR_HEIGHT

local PILOT = grid([[
    ....kkkkkk
    ..kkRRwRrrkk
    .kRRrrrrrwrrk
    .kRwrrrrrrrrk
    kqqqqqqqqqqqqk
    kjsSkkSSkkkkk
    ksSSwkSSSeek
    kysSSSSsSkkSk
    .kjjSSjjjjSsk
    .kjjjjwwwwjk
    ..kjjjjjjjjk
    ..keejjjjjk
]], P)
local KNOTS = {
    grid("kkk. kRrk .kqr krrk kkk.", P), grid(".... kkkk Rrrr kkqk .krk", P),
}

local FUSELAGE = grid([[
    ............kkkk..........kkkkkkk
    ........kkkkLLkhkkkkkkkkkkhkLLLLLkkkk
    .kkkkkkkLLLLLLLkhHHHHHHHHhkLLLLLLLkyYk
    kLLLLLLLLLllllllkkkkkkkkkklkkklllLkyYYk
    klllllGGllllllllllllllllllkwwwkkllkyyYk
    .kflllGGllllllllllllllllllkwwkwkllkyyykkk
    ..kfflGGlllllllllllllllllllkkkklllkyyykRRk
    ...kkfgglllllllllllllkklllllllllllkyyykrRRk
    .....kkgfflllllllllllkqkkkkkkkkkkkkyyykrrrk
    .......kkfffllllllllllkwwwwwwwwwwwkoyykqqk
    .........kkffffllllllllkwqwwqwwqwqkooykkk
    ...........kkffffffffffkqqqqqqqqqqkoook
    .............kkfffffffffkqwqqwqqwqkoook
    ...............kkkfffffffkwwwwwwwkoook
    ..................kkkkkkkkkkkkkkkkkkk
]], P)

local RUDDER = grid([[
    .kkkk
    kmmmmk
    kmeeeek
    keGGGeek
    kGkGkGek
    keGGGeeek
    keGeGeeek
    keeeeeeeek
    .keeeeeeeek
    .keeeeeeeek
]], P)

local WING = grid([[
    .....kkkkkkkkkkk
    ....kmmmmmmmmmmMk
    ...kmeeeeeeeeemk
    ..kmeeeeeeeeemk
    .kYyyyyyyyyyyk
    .keeeeeeeeekk
    ..kkkkkkkkk
]], P)

local WHEEL = grid([[
    ...kmk
    ..kkmkk
    .kmmmeek
    kmeGgeek
    kmeggeek
    .keeeek
    ..kkkk
]], P)

local function plane(phase)
    local image = canvas(SIZE, SIZE):stamp(RUDDER, 2, 10):stamp(KNOTS[phase % 2 + 1], 14, 9):stamp(PILOT, 17, 8)
    image:stamp(WHEEL, 26, 32):stamp(FUSELAGE, 3, 18):stamp(WING, 9, 27)
    return propeller(image, 44, 26, phase)
end

local frames = {}
for phase, rise in ipairs {0, 1, 0, -1} do
    frames[phase] = actor("enemy_run" .. phase, plane(phase):shift(0, -rise),
        {shadow = {25, scene.FEET + 2, 17, 2.5, P.shade}, wos = phase == 1, hit = phase == 1 and "enemy_hit"})
end

return frames
