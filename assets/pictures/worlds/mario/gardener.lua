-- The hero: a freckled gardener with a straw hat, an apron and a seed sling.

local scene = require "world.scene"
local P = require "palette"

local WIDTH = 56

local HEAD = grid([[
    .........kkkkkkk
    ........kYYYYyyyk.kk
    .......kYYyYyyyyokwwk
    .......kYyyyyoyykwyywk
    ...kkkkkpVVpppppnkwwkkk
    .kkYYYYYnppppnnnnnkkyyokk
    kYYYyYYyYYyyYyyyyyyyoyyook
    kyyyyyyyyyyyyyoyyoyooooook
    .kkoooookkkkkkkkkkkkoookk
    ...kkkkkAAaAAaabaaabkkk
    .....kAAassasssaaaabk
    .....kaSkwSSSkwssaabk
    ......kSkkSSSkkssastk
    .....kSSkkSSSkkssbstk
    .....kStSSSSStStsbkk
    ......kSSbSSSbsssbk
    ......kSSSbbbSsstk
    .......ksSSSsstkk
    ........kkkkkkk
]], P)
local TORSO = grid([[
    ..kkkkkkkk
    .kwckwwcwgk
    kwwCccccwggk
    kwkCccccdggk
    .kCCccccdgk.kk
    .kdddddddddkcck
    .kCckkkkcdnkdk
    kCCcdyadccdk.k
    kCccddddccdk
    kcccccccdddk
    .kkkkkkkkkk
]], P)
local BOOT = grid([[
    ..knnk
    .kYyyok
    .kYyyok
    kYyyyok
    kyyoook
    kkkkkkk
]], P)
local BRAID = {
    hanging = grid("kaak .kAak .kabk ..kAak ..kabk ..kVpk ..kAaak ...kkk", P),
    flying = grid("......kk kkkkkkAak aAaAaVaak ababbpkbk kkkkkk.k", P),
}
local FORK = grid([[
    .kk....kk
    kWuk..kWuk
    krrk..krrk
    kWuk..kWvk
    kWuukkWuvk
    .kWuuuuvk
    ..kkWvkk
    ..kSSssk
    ..kSsssk
    ..kssttk
    ...kuvk
    ....kk
]], P)

local function arm(x1, y1, x2, y2)
    return scene.inked(WIDTH, scene.ACTOR_HEIGHT, function(c)
        c:line(x1, y1, x2, y2, P.s, 2):line(x1, y1, (2 * x1 + x2) / 3, (2 * y1 + y2) / 3, P.w, 3)
    end)
end

--- `boots` are x, y and quarter turns; `fork`, `hand` and `pouch` are points; `lean` and `bob` move the upper body.
local function gardener(pose)
    local image = canvas(WIDTH, scene.ACTOR_HEIGHT)
    local lean, bob = pose.lean or 0, pose.bob or 0
    local forkX, forkY = table.unpack(pose.fork)
    local handX, handY = table.unpack(pose.hand)
    for _, boot in ipairs(pose.boots) do image:stamp(BOOT:turn(boot[3] or 0), boot[1], boot[2]) end
    image:stamp(arm(24, 28 + bob, forkX + 6, forkY + 8)):stamp(BRAID[pose.braid], 34 + lean, 21 + bob)
    image:stamp(TORSO, 22, 25 + bob):stamp(HEAD, 15 + lean, 7 + bob):stamp(FORK, forkX, forkY)
    image:stamp(arm(32, 28 + bob, handX, handY))
    if pose.pouch then
        local x, y = table.unpack(pose.pouch)
        image:line(forkX + (x < forkX and 1 or 8), forkY + 2, x, y, P.r):rect(x - 1, y - 1, 2, 3, P.v)
    end
    return image
end

local function add(name, pose, wos)
    actor("hero_mario_" .. name, gardener(pose), {shadow = {WIDTH / 2, scene.FEET - 0.5, 11, 3}, wos = wos})
end

add("stay", {boots = {{21, 36}, {28, 36}}, braid = "hanging", fork = {8, 21}, hand = {26, 30}, pouch = {24, 29}})
add("run1", {boots = {{20, 34}, {31, 32, 3}}, braid = "flying", fork = {9, 22}, hand = {37, 30}, bob = -1})
add("run2", {boots = {{21, 34}, {27, 36}}, braid = "hanging", fork = {10, 24}, hand = {30, 33}, bob = 1, lean = -1})
add("shoot", {boots = {{20, 36}, {29, 36}}, braid = "flying", fork = {8, 21}, hand = {38, 26}, pouch = {2, 23},
    lean = 1}, true)

-- A pumpkin seed ahead of its streak.
local seed = grid("....kkkk ..kkwwwYk kkwwwwYYyk kwwwYYYyyk .kkkYyyyk ....kkkk", P)
local streak = gradient({P.w, P.Y, alpha(P.Y, 0.7), alpha(P.L, 0.55), alpha(P.L, 0.3)}, 8, 0, 54, 0)
local bullet = canvas(54, 6):rect(8, 2, 46, 2, streak):rect(10, 0, 12, 1, alpha(P.w, 0.6))
sprite("bullet", bullet:rect(13, 5, 16, 1, alpha(P.w, 0.6)):stamp(seed), {origin = {bullet.w, 3}})
