-- The temple's guard: a bomb in a jade mask, with a brass key in its back and the legs of a bird.

local scene = require "world.scene"
local P = require "palette"

local SIZE = scene.ACTOR_HEIGHT

local MASK = grid([[
    .k....kk....k
    kRk..kRRk..kRk
    kRrk.kRrk.kRrk
    .kkkkkkkkkkkkk
    kYYYYYYYyyyyyok
    kCkkCCCCcccckkk
    kCkwkkCCcckkwkk
    kCkwwrkCckrwwkk
    kCckkkkCckkkkdk
    kCcccckCcdkccdk
    kcckkkkkkkkkkdk
    .kckwkwwkwwkwk
    .kckwkqqqqqkwk
    .kcckkkkkkkkdk
    ..kkccccdddkk
    ....kkkkkkk
]], P)
local KEYS = {
    grid([[
        .kkkk
        kYYyyk
        kYkkyk
        kYkkok
        kyyyokkkkk
        .kyyYYYyyy
        .kyooooooo
        kYyyokkkkk
        kYkkok
        kykkok
        kyoook
        .kkkk
    ]], P),
    grid([[
        .
        .
        .
        .kkkk
        kYYYykkkkk
        kYkkyYYyyy
        kykkoooooo
        kyoookkkkk
        .kkkk
    ]], P),
}
local SPARKS = {
    grid("...R .R.y.R ..yYy RyYwYyR ..yYy .R.y.R ...R", P),
    grid("R.....R .y.R.y ..YYY .RYwYR ..YYY .y.R.y R.....R", P),
}
local CLAW = grid(".kkk kkYykkk kYyyYYyk kokkokkok .k..k..k", P)

--- Each leg is its hip, knee and ankle, and the claw's turn in quarters.
local STRIDES = {
    {{22, 29, 18, 34, 13, 33, 1}, {28, 29, 33, 33, 34, 37, 0}},
    {{27, 30, 31, 34, 27, 35, 0}, {24, 30, 24, 34, 21, 38, 0}},
}

local function leg(image, joints)
    local x, y, turn = table.unpack(joints, 5)
    image:stamp(scene.inked(SIZE, SIZE, function(c) c:lines({table.unpack(joints, 1, 6)}, P.y, 1) end, P.k))
    image:stamp(CLAW:turn(turn), x - 2 - 2 * turn, y - 1 - turn)
end

local function bomb(frame)
    local image = canvas(SIZE, SIZE)
    for _, joints in ipairs(STRIDES[frame]) do leg(image, joints) end
    local body = scene.inked(SIZE, SIZE, function(c)
        c:lines({23, 8, 21, 5, 17, 5}, P.A):rect(21, 7, 7, 4, P.o):rect(21, 7, 5, 2, P.y)
    end, P.k)
    body:stamp(KEYS[frame], 5, 15):stamp(SPARKS[frame], 11, 2)
    body:stamp(scene.inked(SIZE, SIZE, function(c)
        scene.ball(c, 26, 21, 12, 11.5, P.IRON):inside(function(shell)
            shell:rect(14, 24, 12, 2, P.o):dots({16, 24, 19, 24, 22, 24}, P.Y):rect(20, 13, 3, 1, P.w)
        end)
    end, P.k))
    return image:stamp(body:stamp(MASK, 26, 13), 0, 2 * frame - 3)
end

actor("enemy_run2", bomb(2), {shadow = {24, scene.FEET, 12, 3}, wos = true, hit = "enemy_hit"})
return actor("enemy_run1", bomb(1), {shadow = {24, scene.FEET, 14, 3}})
