-- The detective's large portrait, for the menu and the title page. Parts are laid back to front.

local scene = require "world.scene"
local P = require "palette"

local W, H = 75, 85
local TROUSERS, SLEEVE_IN_SHADE = {P.m, P.e, P.x}, {P.c, P.d, P.h}

local figure = canvas(W, H)

local function part(...) scene.panelMaker(P.k)(figure, ...) end

local PISTOL = grid([[
    ..k.............kk
    .kmkkkkkkkkkkkkkmk
    kMMMMMMMMMMMMMMMmek
    kmmmmmeeemmmememeek
    kmmmmmmmmmmmememek
    .kkeeeeeeeekkkkkekk
    ...kkkkkkekSSSSsskk
    .......ke.kSSttsssk
    ........kkkSSSssssk
    ..........kSSttsstk
    ...........ksssttk
    ............kkeeek
    ..............kkk
]], P)

local EYES = grid([[
    jjjj........jjjjjj
    .jjjjj....jjjjjjjj
    .kkkkk.....kkkkkk
    .wkkww.....wkkwww
    .wknww.....wknww
    ..ttt.......tttt
]], P)

local BADGE = grid([[
    .k.kk.k
    kYkYYkyk
    kYYYyyok
    kYywyyok
    kYyooyok
    .kyyyok
    ..kyok
    ...kk
]], P)

part("M29 66H37L36 75H28Z", TROUSERS, 2)
part("M42 66H50L52 75H44Z", TROUSERS, 2)
part("M28 75H36V78H21Q22 75 28 75Z", P.FELT, 1)
part("M44 75H52V78H39Q40 75 44 75Z", P.FELT, 1)

-- The far arm levels the pistol.
part("M30 45L30 55L26 59H17V52L23 51Z", SLEEVE_IN_SHADE, 2, function(c) c:rect(20, 50, 1, 10, P.j) end)
figure:stamp(PISTOL, 0, 46)

-- The coat, blown back, with its belt; the near hand is in its pocket.
part("M28 43H50L52 58Q58 63 67 64Q62 72 50 71L39 71L36 66L33 71L24 70L28 58Z", P.COAT, 3, function(c)
    c:line(36, 52, 36, 66, P.h):line(45, 62, 48, 70, P.d):line(51, 62, 58, 68, P.d):line(29, 63, 28, 68, P.C)
    c:rect(0, 57, 53, 4, P.h):rect(0, 60, 53, 1, P.j):rect(32, 57, 6, 4, P.y):rect(34, 58, 2, 2, P.j)
    c:dots({32, 54, 40, 54, 32, 64, 40, 64}, P.j)
end)
part("M31 42H43L36 53Z", P.LINEN, 1, function(c) c:polygon({34, 44, 39, 44, 37, 47, 39, 53, 34, 53, 35, 47}, P.r) end)
part("M50 44Q58 47 61 54Q60 59 52 63L49 58L54 54L49 51Z", P.COAT, 2, function(c) c:line(52, 56, 55, 61, P.h) end)
part("M46 25H54Q55 34 51 38H46Z", P.FELT, 2)
part("M23 38L30 42L35 53L27 49L28 46Z", {P.C, P.C, P.c}, 1)
part("M56 35L53 44L47 47L48 49L38 53L43 42Z", {P.C, P.C, P.c}, 1)

-- The head: a square jaw that has missed a shave.
part("M23 20H49V35Q47 42 38 45H28Q24 44 23 38Z", P.SKIN, 2, function(c)
    c:polygon({22, 37, 31, 36, 41, 36, 46, 32, 50, 32, 50, 46, 22, 46}, P.z):rect(0, 20, W, 5, P.t)
    c:lines({27, 40, 35, 40, 38, 38}, P.j):rect(29, 42, 5, 1, P.s):rect(46, 23, 3, 9, P.h)
    c:dots({26, 42, 37, 42, 40, 41, 42, 38, 44, 37, 44, 40}, P.t)
end)
part("M49 29Q53 27 53 31Q53 35 49 35Z", P.SKIN, 1, function(c) c:rect(50, 31, 1, 2, P.t) end)
figure:stamp(EYES, 24, 26):stamp(BADGE, 44, 49):line(27, 40, 20, 38, P.C):set(19, 38, P.r)
figure:rect(30, 30, 2, 5, P.S):rect(28, 33, 3, 2, P.S):lines({27, 34, 28, 35, 32, 35, 33, 34}, P.t)

-- The fedora, its brim snapped down in front.
part("M23 20L26 7Q28 2 32 3Q37 6 42 3Q48 1 50 7L53 17Z", P.COAT, 4, function(c)
    c:lines({30, 7, 29, 11}, P.d):lines({35, 6, 38, 7, 43, 5}, P.d):polygon({20, 15, 55, 11, 55, 18, 20, 22}, P.h)
    c:line(22, 15, 54, 11, P.j):rect(45, 13, 3, 5, P.j)
end)
part("M10 25Q16 20 24 19Q40 18 53 15Q60 12 64 14Q62 21 52 22Q36 24 24 24Q16 27 10 25Z", P.COAT, 2)

portrait(figure:shadow(38, 78, 25, 2))
