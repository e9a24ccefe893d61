-- The sheriff's large portrait, for the menu and the title page. Parts are laid back to front.

local scene = require "world.scene"
local P = require "palette"

local W, H = 75, 85
local COAT, DENIM, LEATHER = {P.C, P.c, P.d}, {0x7878B8, P.N, P.n}, {P.H, P.h, P.j}
local SKIN, WHISKERS, SCARF = {P.S, P.s, P.t}, {P.w, P.w, P.g}, {P.R, P.r, P.q}

local figure = canvas(W, H)

--- Lays an outlined part on the figure; `detail` draws within it.
local function part(...) scene.panelMaker(P.k)(figure, ...) end

local REVOLVER = grid([[
    ....................kk
    .kk.......kkkkkk...kmk
    kmekkkkkkkMMMMMmkkkmk
    kMMMMMMMMkMeeemekMmek
    kmmmmmmmmkmMMmmekmmek
    .kkkeeeeekmeeeeekmekkk
    ....kkkkkkeeeeeekkSSsk
    ..........kkkkkkSSSsssk
    ...........ke.kSSttsssk
    ............kkkSSssssk
    ..............kSttsstk
    ...............ksssttk
    ................kkkHhk
    ..................kkk
]], P)

local STAR = grid([[
    ....k
    ...kYk
    kkkkYykkk
    kYYYwyyok
    .kYyyyok
    .kyyoyok
    kyokkkook
    kkk...kkk
]], P)

local EYES = grid([[
    kkkkk......kkkkkkk
    wkkww......wwkkwwk
    wkdww......wwkdww
    .kkw........wkkwt
    ............ttt
]], P)

-- Legs, boots and spurs.
part("M28 65H51L54 76H44L40 71H38L35 76H25Z", DENIM, 2)
part("M25 75L30 76L35 75L34 82H30V81L27 82H18Q18 79 25 78Z", LEATHER, 2, function(c) c:dots({29, 78, 31, 78}, P.W) end)
part("M44 75L49 76L54 75V82H50V81L47 82H39Q39 79 45 78Z", LEATHER, 2, function(c) c:dots({48, 78, 50, 78}, P.W) end)
figure:stamp(grid("..k kkYk yYwyk kkok ..k", P), 55, 78)

-- The far arm takes aim.
part("M31 49L31 57L26 60L19 60V54L25 53Z", {P.c, P.d, P.n}, 2, function(c) c:rect(19, 53, 3, 8, P.g) end)
figure:stamp(REVOLVER, 0, 48)

-- Shirt, gun belt and open coat.
part("M30 46H49L51 68H28Z", WHISKERS, 1, function(c)
    c:rect(39, 48, 3, 16, P.g):dots({36, 58, 36, 61}, P.h):rect(0, 63, W, 1, P.k):rect(0, 64, W, 4, P.h)
    c:rect(33, 63, 7, 5, P.y):rect(35, 65, 3, 1, P.v):rect(33, 63, 6, 1, P.Y):rect(34, 67, 6, 1, P.o)
end)
part("M29 47H33L32 60L30 70L26 69L28 58Z", COAT, 1)
part("M43 46L51 47L53 60L58 71Q51 72 45 69L42 58Z", COAT, 3, function(c) c:line(47, 64, 51, 64, P.d) end)

-- The near arm holds up the other gun.
part("M50 47Q54 47 58 53L60 48L67 49Q66 59 60 61Q55 60 52 55Z", COAT, 2, function(c) c:line(59, 48, 67, 49, P.w, 2) end)
figure:stamp(REVOLVER:turn(1), 59, 27):stamp(STAR, 43, 52)

part("M28 44H50L49 49Q43 52 36 57Q31 52 28 48Z", SCARF, 2, function(c)
    c:dots({34, 52, 38, 53, 42, 50, 37, 50}, P.w)
end)

-- The head.
part("M46 24H55Q57 32 55 37L57 41L52 41L52 44L46 42Z", WHISKERS, 2)
part("M24 22H50V38Q49 47 36 48Q26 48 24 40Z", SKIN, 2, function(c)
    c:rect(0, 22, W, 5, P.t):rect(32, 30, 3, 4, P.S):ellipse(44.5, 37, 2.5, 1.5, mix(P.s, P.R, 0.5))
end)
figure:rect(47, 24, 5, 7, P.w):rect(47, 31, 3, 5, P.w):rect(47, 24, 8, 3, P.g):dots({49, 33, 49, 34, 49, 35}, P.g)
part("M50 31Q54 29 54 33Q54 37 50 37Z", SKIN, 1, function(c) c:rect(51, 33, 1, 2, P.t) end)
figure:stamp(EYES, 25, 30)
part("M21 26L27 26L31 29V30L23 29Z", WHISKERS, 1)
part("M35 29L40 26L46 25L45 28L35 30Z", WHISKERS, 1)
part("M31 38Q25 36 21 40Q18 42 15 39Q15 46 22 46Q28 46 31 42Q35 47 42 47Q49 46 49 40Q46 43 42 40Q37 36 31 38Z",
    WHISKERS, 2, function(c) c:line(26, 40, 23, 42, P.g):line(36, 40, 40, 43, P.g) end)
scene.ball(figure:ellipse(30.5, 37, 4.6, 3.6, P.v), 30.5, 36.4, 3.8, 3.2, SKIN)

-- The hat.
part("M24 20C24 12 25 5 29 2C32 0 35 4 38 4C41 4 44 0 47 2C51 5 52 12 53 20Z", LEATHER, 4, function(c)
    c:line(38, 5, 38, 9, P.j):line(39, 6, 39, 8, P.H):line(29, 5, 27, 11, P.H, 2)
    c:rect(0, 14, W, 4, P.y):rect(0, 17, W, 1, P.o):rect(48, 14, 6, 4, P.o):rect(26, 14, 8, 1, P.Y)
    c:rect(0, 13, W, 1, P.j):dots({29, 15, 34, 15, 39, 15, 44, 15}, P.r)
end)
part("M6 12C10 10 13 17 22 18C32 20 46 20 55 18C63 16 66 9 70 11C71 18 63 25 53 25C42 24 30 24 22 25C13 24 5 19 6 12Z",
    LEATHER, 2, function(c) c:lines({9, 14, 15, 18, 23, 20, 34, 21}, P.H) end)

portrait(figure:shadow(38, 82, 25, 3))
