-- The raider: a green crest, a breathing mask and a bike full of spikes.

local scene = require "world.scene"
local P = require "palette"
local parts = require "parts"

local SIZE = scene.ACTOR_HEIGHT

local CREST = grid([[
    ......kk...kk
    ..kk..kLkk.kLk
    ..kLkkkLLlkkLlk
    kk.kLLlkLllLllk
    kLkkkLlllllllfk
    .kLLlllffffffk
    ..kllffkkkkkk
    kkkllfk
    kLLlfk
    .kklfk
    ...kk
]], P)
local HEAD = grid([[
    ...kkkkkkkkk
    ..kwwwwwwwwwk
    .kgwwwwwwwwwwk
    .kgwkkkwwwwkkk
    kggwwkRkkwkRkk
    kgmgwkRYkwkYkk
    .kkkkwkkkkkkkk
    .kgghhkMMMMmmek
    ..kggkykMkmkmek
    ...kkkokmkmkek
    ......kkkkkkk
]], P)
local PAULDRON = grid([[
    k...k
    Mk.kMk
    kMkkMkk
    .kMMMmek
    kMmmmeek
    .kkkkkk
]], P)

local function biker(frame)
    local body = canvas(SIZE, SIZE)
    parts.panel(body, "M13 19L23 17L26 22L20 30H12Z", P.LEATHER, 2)
    body:stamp(HEAD, 18, 8):stamp(CREST:pad(2, 0):shear(-0.3 * (frame - 1), 6), 13, 2)
    parts.tube(body, {39, 36, 32, 21, 29, 21}, P.M, 1)
    parts.panel(body, "M17 31H30L28 38H18Z", P.STEEL, 1, function(c)
        c:rect(23, 33, 6, 1, P.k):rect(23, 35, 6, 1, P.k)
    end)
    parts.panel(body, "M2 22L11 28H21L25 25H32L34 31H8Z", P.RED, 1, function(c) c:rect(26, 27, 5, 1, P.y) end)
    parts.panel(body, "M35 22L47 20L40 25L47 27L36 29Z", P.BONE, 1, function(c) c:rect(35, 23, 3, 4, P.y) end)
    parts.tube(body, {15, 28, 21, 31, 18, 35, 21, 36}, P.d, 3)
    parts.tube(body, {18, 21, 23, 24, 29, 22}, P.g, 2)
    body:stamp(PAULDRON, 12, 15)
    local image = canvas(SIZE, SIZE)
    for _, x in ipairs {9, 38} do parts.wheel(image, x, 36, 6, frame / 2, P.RED) end
    parts.spikes(image, 3, 9, 29 - frame, 5)
    return image:stamp(body, 0, 1 - frame)
end

actor("enemy_run2", biker(2), {shadow = {24, scene.FEET, 22, 3}})
return actor("enemy_run1", biker(1), {shadow = {24, scene.FEET, 22, 3}, wos = true, hit = true})
