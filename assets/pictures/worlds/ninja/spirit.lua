-- The masked spirit: a horned mask and a wild mane on a wisp of ghost light, lunging with its claws out.

local scene = require "world.scene"
local P = require "palette"

local SIZE = scene.ACTOR_HEIGHT
local GHOST, MANE = {P.G, P.a, P.b}, {P.V, P.v, P.u}

local MASK = grid([[
    .k...............k
    kYk.............kyk
    kYyk...........kYok
    kYyk..kkkkkkk..kyok
    kYyykkwwwwwwwkkYyok
    .kyoowwwwwwwwwwyok
    .kkorrwwwwwwwwrrkk
    .kwkkrrrwwwwrrrkgk
    kwwkkkkrrwwrrkkkggk
    kwwkYYkkkwwkkkYkggk
    kwwkYYrYkwwkrYYkggk
    kwwwkkkkwwwwkkkwggk
    kwrrwwwwwwggwwwrrgk
    kwwwkwwwwwwwwwkwggk
    kgwwkkkkkkkkkkkwgk
    .kwwkwwkkkkkwwkwgk
    .kgwkwqqqqqqqwkggk
    ..kgwkqrrrrrqkwgk
    ...kgwkkkkkkkwgk
    ....kkgggggggkk
    ......kkkkkkk
]], P)

local CLAW = grid([[
    ...kkkkk
    kkkGGGawwk
    GGGGaakkkwk
    aaaaaaGwwkk
    bbbaabkkkwk
    kkkbbawk.k
    ...kkkkwk
    .......k
]], P)

local function part(path, tones, depth, detail)
    return scene.shape(SIZE, SIZE, path, tones, depth):inside(detail):outline(P.k)
end

local body = canvas(SIZE, SIZE):stamp(CLAW:recolour{[P.G] = P.a, [P.a] = P.b}, 36, 21)
body:stamp(part("M33 20Q37 30 30 36Q24 40 17 37Q12 35 8 39Q8 34 12 32Q5 33 1 27Q7 29 11 26Q16 19 24 18Z", GHOST, 3,
    function(c) c:lines({12, 30, 17, 29, 22, 25}, P.G):lines({16, 34, 21, 34, 26, 31}, P.b) end))
body:stamp(part("M36 10Q31 4 24 6L18 4L20 9Q14 8 10 11L16 13Q11 15 8 20L15 19L13 24Q17 24 20 22L20 27L28 25Z", MANE, 2,
    function(c)
        c:lines({15, 10, 20, 10, 24, 11}, P.V):lines({13, 17, 17, 15, 22, 15}, P.V)
        c:lines({18, 13, 23, 13}, P.u):lines({16, 18, 22, 18}, P.u):lines({17, 22, 23, 21}, P.u)
    end))
body:stamp(MASK, 22, 4)
body:stamp(scene.inked(SIZE, SIZE, function(c)
    return c:lines({25, 28, 29, 31, 34, 31}, P.a, 3):light{ramps = {[P.a] = {P.G, P.b}}}
end, P.k):rect(0, 0, 26, SIZE, CLEAR)):stamp(CLAW, 33, 28)

-- It gives light, so the ground under it is brighter instead of darker.
actor("enemy", body, {shadow = {24, scene.FEET, 13, 2.5, alpha(P.a, 0.25)}, wos = "enemy_wos1", hit = true})

return body
