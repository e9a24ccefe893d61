-- The hero: an aviator with a long white scarf, in a yellow biplane.

local scene = require "world.scene"
local P = require "palette"
local propeller = require "propeller"

local WIDTH, HEIGHT = 64, scene.ACTOR_HEIGHT

local PILOT = grid([[
    ....kkkkkkk
    ..kkHHHHHhhkk
    .kkkkHkkkkhhjk
    kCwckkCwcckhhjk
    kCcckkCccckeejk
    .kkkSSkkkkhhhjk
    .kSkwSSkwShHHjk
    .kSkkSSkkShHhjk
    kSSSSSSSSshhhjk
    .kSSkwwwkshhjk
    ..kSSkkksskjk
    ..kwwwwwwwGgk
    ..kGGGggggggk
]], P)
local AIMING = PILOT:copy():stamp(grid([[
    kkSSkkk
    kwSSSSS
    SSSSSSS
    Skwwwwk
]], P), 3, 6)
local ALARMED = PILOT:copy():stamp(grid([[
    wwSSww
    kwSSkw
    SSkkkS
    SSkqkS
]], P), 3, 6)

local FUSELAGE = grid([[
    ......kkkkkkkkkkkkkkkkkkk..........kkkk
    .....kRRRRkYYYYYYYYYYYYkHkkkkkkkkkkHkYYkkkk
    ....kRwRRrkYYYYYYYYYYYYYkHHHHHHhhhhkYYYYYYYkkkkkkkkkk
    ....kRRrrrkyyyyyyyyyyyyyykkkkkkkkkkyyyyyyyyYYYYYYYYYyk
    ..kkkrrrrrkyyyyyyyyyyyyyyyyyyyyyyyyyydddyyyyyyyyyyyyok
    .kMMkrkkkrkyMMMMMMMMmkyyyyyyyyyyyyyydwwwdyyyyyyyyyook
    kMwMkrrrrrkymkmkmkkkkyrrrrrrrrrrrrrrdwwwdrrrrrooookk
    kmmmkrkkkrkyyyyyyyyyyyyyyyyyyyyyyyyydwwwdyyoooookk
    .kmekrrrrqkyyyyyyyyyyyyyyyyyyyyyyyyyydddoooookkk
    ..kkkqrrqqkoyyyyyyyyyyyyyyyyyyyyyyooooooookkk
    ....kqqqqqkooooooooooooooooooooooooooookkk
    .....kqqqqkooooooooooooooooooooooookkkk
    ......kkkkkkkkkkkkkkkkkkkkkkkkkkkkk
]], P)

local WING = grid([[
    ...kkkkkkkkkkkkkkkk
    .kkRRRRwwwRRRRRRRRRkkkk
    kRRrrrrGGGrrrrrrrrrrRRRk
    krrrrrrGGGrrrrrrrrrrqqk
    .kqqqqqgggqqqqqqqqqkkk
    ..kkkkkkkkkkkkkkkkk
]], P)

local RUDDER = grid([[
    .....kkkkk
    ....kRRwwrk
    ...kRRrGGrrk
    ..kRRrrGGrrk
    ..kRrrrGGrrk
    .kRrrrrGGrqk
    .kRrrrrGGrqk
    kRrrrrrGGqqk
    krrrrrrggqk
    kqqqqqqggk
]], P)
local TAILPLANE = grid([[
    .kkkkkkkkk
    kRRRRRRrrrk
    .kkqqqqqkk
    ...kkkkk
]], P)

local WHEEL = grid([[
    ..kkkk
    .kmmeek
    kmeGgeek
    kmGwGgek
    keGGggek
    keeggeek
    .keeeek
    ..kkkk
]], P)

local GUN = grid([[
    .kkkkkkkkkkkk
    kMMmMmMmkMMmk
    .kkkkkkkkeeek
]], P)

local function scarf(phase)
    return scene.inked(WIDTH, HEIGHT, function(c)
        for i = 0, 11 do
            local y = 18 - i * 0.7 + math.sin(i * 0.7 - phase * math.pi / 2) * math.min(1.5, i * 0.3)
            c:rect(41 + i, y, 1, 3, P.w):rect(41 + i, y + 2, 1, 1, P.g)
        end
    end, P.k)
end

local function biplane(phase, pilot, recoil)
    local image = scarf(phase):stamp(RUDDER, 50, 13)
    image:lines({14, 12, 26, 20}, P.m):lines({26, 12, 14, 20}, P.m)
    image:stamp(pilot, 29, 9):stamp(GUN, 8 + recoil, 18):stamp(FUSELAGE, 4, 20):stamp(TAILPLANE, 50, 23)
    for _, x in ipairs {14, 26} do image:line(x, 11, x + 2, 30, P.k, 3):line(x, 11, x + 2, 30, P.H) end
    image:lines({17, 33, 18, 37, 24, 33}, P.k, 2):stamp(WHEEL, 14, 34):stamp(WING, 8, 7):stamp(WING, 12, 29)
    return propeller(image, 6, 27, phase)
end

local OPTIONS = {shadow = {30, scene.FEET + 2, 21, 2.5, P.shade}}

local frames = {}
for phase, rise in ipairs {2, 3, 2, 1} do
    frames[phase] = actor("hero_air_run" .. phase, biplane(phase, PILOT, 0):shift(0, -rise), OPTIONS)
end
actor("hero_air_shoot", biplane(2, AIMING, 1):shift(1, -2), OPTIONS)

local stricken = biplane(1, ALARMED, 0)
for _, puff in ipairs {{13, 19, 4}, {19, 13, 5}, {27, 7, 5.5}} do
    scene.ball(stricken, puff[1], puff[2], puff[3], puff[3], {P.M, P.m, P.e})
end
sprite("hero_air_wos", stricken:stamp(grid("...r ..rr.r .ryrrr rryYyr ryYwYr .ryYr", P), 8, 18))

frames.fire = sprite("hero_air_fire", grid([[
    .......r
    .......rr...r
    ........ryrryr
    ...rrrrryYyYYr
    rryyYYYwwwwwwYr
    ...rrrrryYyYYr
    ........ryrryr
    .......rr...r
    .......r
]], P), {origin = {15, 4.5}})

local tracer = canvas(60, 5):rect(10, 2, 50, 1, gradient({P.r, P.o, P.y, alpha(P.Y, 0.7)}, 10, 0, 60, 0))
tracer:ellipse(16, 2.5, 16, 1.9, P.r):roundRect(0, 0, 14, 5, 2.5, P.q):roundRect(1, 1, 17, 3, 1.5, P.y)
frames.bullet = sprite("bullet", tracer:rect(2, 2, 24, 1, P.Y):rect(2, 2, 8, 1, P.w), {origin = {60, 2.5}})

return frames
