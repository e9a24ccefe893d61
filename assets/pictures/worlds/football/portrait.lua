-- The striker's large portrait, with a boot on the ball. Parts are laid back to front.

local scene = require "world.scene"
local P = require "palette"

local W, H = 75, 85
local SKIN, CURLS, GOLD = {P.B, P.b, P.c}, {0x946C70, P.H, P.h}, {P.Y, P.y, P.o}
local RED, WHITE = {P.R, P.r, P.q}, {P.w, P.w, P.g}

local figure = canvas(W, H)

--- Lays an outlined part on the figure; `detail` draws within it.
local function part(...) scene.panelMaker(P.k)(figure, ...) end

local FACE = grid([[
    kkk.........kkkkk
    .kkkk.....kkkkk
    .
    .kkkk.....kkkkkk
    kwkhww...kwkhwww
    .kkhww....kkhwww
    .khHww....khHww
    ..ccc.BB...cccc
    .....BBB.c
    .....cccc......k
    ..k..........kkc
    ...kkkkkkkkkkwk
    ....kwwwwwwwwk
    .....kkwwwgkk
    .......kkkk
]], P)

local THUMBS_UP = grid([[
    .....kk
    ....kBBk
    ....kBbk
    .kkkkBbk
    kBBBBBbbk
    kcccBbbbk
    kBBBbbbck
    kcccbbbck
    .kBbbbcck
    ..kkkkkk
]], P)

local BALL = grid([[
    .....kkkkkk
    ...kkwwNnnnkk
    ..kwwwwwnnwwgk
    .kwwwwwwgwwwwgk
    .kNwwwwwgwwwwgk
    kNnwwwwNnwwwwnnk
    kNnggNNnnnnggnnk
    knwwwNnnnnnwwgnk
    kwwwwwnnnnwwwggk
    kwwwwwnnnnwwwggk
    kwwwwgwwwwgwgggk
    .kwNnwwwwwgnngk
    .knnnnwwggnnnnk
    ..knnnggggnnnk
    ...kkggggggkk
    .....kkkkkk
]], P)

-- The standing leg, then the one on the ball.
part("M42 59H49L50 68H43Z", SKIN, 2)
part("M43 66H51L50 74H44Z", RED, 2, function(c) c:rect(0, 67, W, 1, P.w) end)
part("M44 73H51L52 78H37Q37 75 43 74Z", GOLD, 1, function(c) c:dots({42, 75, 44, 75, 46, 74}, P.q) end)
figure:stamp(BALL, 11, 63)
part("M33 54L26 54Q22 55 19 60L24 63L28 60L33 61Z", SKIN, 2, function(c)
    c:polygon({14, 52, 24, 55, 28, 64, 14, 66}, P.r):line(23, 55, 26, 61, P.w):line(21, 61, 24, 61, P.q)
end)
part("M18 60L24 62V66H10Q10 63 16 62Z", GOLD, 1, function(c) c:dots({15, 63, 17, 62, 19, 62}, P.q) end)
part("M29 53H49L51 63H41L39 61L31 63Z", WHITE, 2, function(c) c:line(47, 55, 48, 62, P.r) end)

-- The arms: a thumb up, a fist on the hip.
part("M28 41L21 44L16 39L12 42Q16 50 21 50L30 46Z", SKIN, 2)
figure:stamp(THUMBS_UP, 9, 32)
part("M32 37Q26 38 22 42L25 48L32 46Z", RED, 1, function(c) c:line(22, 42, 25, 48, P.w, 2) end)
part("M53 40L61 45Q63 48 60 51L53 56L49 52L56 48L50 45Z", SKIN, 2)

part("M31 37H47Q53 38 57 42L53 47L49 45V55Q40 57 30 55V44Z", RED, 2, function(c)
    c:lines({30, 45, 38, 50, 48, 45}, P.w, 3):line(56, 42, 53, 46, P.w, 2):line(41, 54, 45, 53, P.q)
    c:polygon({32, 37, 45, 37, 38.5, 44}, P.w):polygon({35, 37, 42, 37, 38.5, 42}, P.c)
    c:stamp(grid("Yyy yyo .o", P), 44, 41)
end)

-- The head: a ring of curls, then the face and the band with its knot.
part("M54 21L63 19L66 22L58 24L64 29L60 31L53 25Z", WHITE, 1)
local hair = canvas(W, H):ellipse(39, 16, 17, 13, P.h)
for _, curl in ipairs {
    {52, 25}, {54, 18}, {53, 11}, {48, 7}, {42, 5}, {35, 5}, {29, 7}, {24, 11}, {23, 16}, {46, 12}, {39, 11}, {32, 12},
} do
    scene.ball(hair, curl[1], curl[2], 4, 4, CURLS)
end
figure:stamp(hair:outline(P.k))
part("M24 17H49V30Q48 38 36 39Q26 39 24 31Z", SKIN, 2, function(c) c:rect(47, 17, 3, 9, P.h) end)
part("M49 26Q53 23 53 28Q53 32 49 32Z", SKIN, 1, function(c) c:rect(50, 27, 1, 3, P.c) end)
part("M22 16Q37 12 56 18V22Q37 17 22 20Z", WHITE, 1, function(c) c:lines({22, 17, 36, 16, 56, 19}, P.r) end)
figure:stamp(FACE, 27, 22)

portrait(figure:shadow(33, 77, 25, 2))
