-- The scout: a stubby white ship with its pilot under a glass bubble.

local scene = require "world.scene"
local P = require "palette"

local WIDTH, HEIGHT = 68, scene.ACTOR_HEIGHT

local PILOT = grid([[
    ....kkkkkkk
    ..kkyyOOOOokk
    .kyyOOOOOOOook
    kyOOOOOOOOGGook
    kOOoSOOoSOGgook
    .koSSSoSSGwwGok
    .kSkwSSkwGwcgok
    .kSkkSSkkGGggok
    .kRSSSSSRskkook
    ..kSSqqSsskook
    ...kkssskkkkk
    ..kGwwwwGGgk
]], P)
local ALARMED = PILOT:copy():stamp(grid([[
    wwSSww
    kwSSkw
    SSkkSS
    SSkqkS
]], P), 3, 6)

local HULL = grid([[
    ...............kkkkkkkkkkkkkkkkkkkkkkkk
    ...........kkkkMMMMMMMMmmmmmmmmmmmmeekwkkkk
    ........kkkwwwwkkkkkkkkkkkkkkkkkkkkkkwwwwwGkkkkk
    .....kkkyOwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwGGGkMMMMk
    ...kkyyyOOwwwwwwwwwwwGGGGGGGGGGGGGGGGGGGGGgkMmmmk
    ..kyyYyOOOwwwGGGGGGGGGGGGGGGGGGGGGGGeGeGeGgkmmmmk
    .kyyyOOOOOGGGccccccccccccccccccccGGGeGeGeGgkeeeek
    kOOOOOOOOoGGddddddddddddddddddddGGGGGGGGGGgkmmmmk
    kOOOOOOOooGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGggkeeeek
    .kooooooooggGGGGGGGGGGGGGGGGGGGGGGGGGGGggggkeeenk
    ..kkooooooggggggggggggggggggggggggggggggggMknnnnk
    ....kkkkooMgggggggggggggggggggggggggggMMMkkkkkkk
    ........kkkkMMMMMMMMMMMMMMMMMMMMMMMMMMkkk
    ............kkkkkkkkkkkkkkkkkkkkkkkkkk
]], P)

local FIN = grid([[
    .........kkkkk
    .......kkyyyOk
    ......kyyOOOok
    .....kyOOOOok
    ....kwwwwwGgk
    ...kwwwwwGGgk
    ...kyOOOOOok
    ..kyOOOOOOok
    .kyOOOOOOook
    .kOOOOOOook
    kOOOOOooook
    kOOOooooook
]], P)

local BOOSTER = grid([[
    ..kkkkkkkkkkkk
    .kyOwwwwwwGGkMkd
    kyOOGGGGGGGgkmCCcd
    .kooggggggggkekd
    ..kkkkkkkkkkkk
]], P)

local CANNON = grid([[
    .kkkkk
    kCkMMMk
    kckmmek
    .kkkkk
]], P)

local function bubble(pilot)
    return scene.inked(28, 20, function(c)
        c:ellipse(14, 14, 12, 13, P.c):ellipse(14.4, 14.5, 11, 12.4, P.d):ellipse(16, 17, 9, 11, P.b)
        c:stamp(pilot, 7, 5):rect(0, 18, 28, 2, CLEAR)
        c:lines({4, 10, 5, 7, 8, 4, 10, 3}, P.w):dots({4, 12, 12, 2}, P.C)
    end, P.k)
end

--- A wing from the hull's side out to `tip`, the row of its booster.
local function wing(image, tip)
    image:stamp(scene.inked(WIDTH, HEIGHT, function(c)
        c:polygon({23, 29, 38, 29, 44, tip + 1, 32, tip + 1}, P.O)
        return c:light{ramps = {[P.O] = {P.y, P.o}}}
    end, P.k))
    return image:stamp(BOOSTER, 30, tip - 2)
end

local function exhaust(length)
    local flame = canvas(WIDTH, HEIGHT)
    for i, colour in ipairs {P.d, P.c, P.C, P.w} do
        flame:ellipse(53, 27, length * (1.22 - 0.22 * i), 5.2 - i, colour)
    end
    return flame:rect(0, 0, 53, HEIGHT, CLEAR)
end

--- A pose gives the row of the near wing's tip, the flame's length, the hover and the nose's pitch.
local function ship(pose)
    local image = exhaust(pose.flame)
    image:stamp(FIN, 41, 10):stamp(HULL, 4, 20):stamp(CANNON, 1, 26)
    image = wing(image, pose.tip):turn(1):shear(pose.pitch or 0, 29):turn(3)
    return image:stamp(bubble(pose.pilot or PILOT), 15, 4, {behind = true}):shift(0, pose.sink or 0)
end

local POSES = {
    stay = {tip = 36, flame = 11},
    stayup = {tip = 36, flame = 14, sink = -1},
    staydown = {tip = 36, flame = 8, sink = 1},
    turnright = {tip = 33, flame = 14, pitch = 0.08, sink = -1},
    turnleft = {tip = 38, flame = 14, pitch = -0.08},
}

local frames = {}
for name, pose in pairs(POSES) do
    frames[name] = actor("hero_ship_" .. name, ship(pose), {shadow = {31, scene.FEET + 1, 20, 2.5, P.glow}})
end
sprite("hero_ship_turnleft_wos", ship {tip = 39, flame = 3, pitch = -0.16, pilot = ALARMED})

local bolt = canvas(64, 7)
bolt:rect(8, 3, 56, 1, gradient({P.C, P.c, alpha(P.c, 0.6), alpha(P.d, 0.5)}, 24, 0, 64, 0))
bolt:ellipse(20, 3.5, 20, 2.6, alpha(P.d, 0.7)):ellipse(9, 3.5, 9, 3.5, P.d):ellipse(15, 3.5, 14, 1.8, P.c)
bolt:ellipse(8, 3.5, 7, 2.5, P.c):ellipse(8, 3.5, 6, 1.6, P.w):rect(8, 3, 20, 1, P.w)
frames.bullet = sprite("bullet", bolt, {origin = {64, 3.5}})

return frames
