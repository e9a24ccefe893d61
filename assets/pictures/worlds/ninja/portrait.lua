-- The ninja's large portrait, for the menu and the title page. Parts are laid back to front.

local scene = require "world.scene"
local P = require "palette"

local W, H = 75, 85
local SKIN = {P.S, P.s, P.t}

local figure = canvas(W, H)

local function part(...) scene.panelMaker(P.k)(figure, ...) end

local function star(x, y)
    figure:stamp(scene.inked(W, H, function(c)
        for _, way in ipairs {{1, 0}, {0, 1}, {-1, 0}, {0, -1}} do
            local dx, dy = table.unpack(way)
            local tipX, tipY = x + 9 * dx, y + 9 * dy
            c:polygon({x, y, tipX, tipY, x + 3 * (dx - dy), y + 3 * (dy + dx)}, P.M)
            c:polygon({x, y, tipX, tipY, x + 3 * (dx + dy), y + 3 * (dy - dx)}, P.w)
        end
        c:circle(x, y, 1.5, P.k)
    end, P.k))
end

local function bindings(c)
    for y = 65, 80, 3 do c:line(0, y + 8, W, y - 8, P.g) end
end

local EYES = grid([[
    kkk...............kkk
    kkkkk..........kkkkkk
    .kwkkkk......kkkkkwwk
    .kwwnwkk....kknwwwwk
    .kwwnnk......knnwwwk
    ..wwnnw......wnnwww
    ...ttt........tttt
]], P)

-- The sword, the scarf's ends and the headband's.
part("M47 42L62 20L66 23L51 45Z", P.WRAP, 1,
    function(c) c:dots({62, 24, 63, 24, 60, 27, 61, 27, 58, 30, 59, 30}, P.w) end)
part("M53 29L62 35L60 37L52 32Z", P.GOLD, 1)
part("M46 40Q56 42 62 37Q68 33 74 36L70 39L73 43Q67 41 63 45Q55 50 46 46Z", P.GOLD, 2,
    function(c) c:lines({52, 44, 59, 43, 65, 39}, P.o) end)
part("M51 14Q57 7 68 8L64 11L66 13Q58 12 54 17Q60 15 62 18L52 19Z", P.LINEN, 1)

-- A wide stance.
part("M30 58H48Q57 61 60 69L52 72L40 66L30 66L27 71L18 69Q19 60 30 58Z", P.SUIT, 3,
    function(c) c:line(25, 65, 29, 62, P.q):line(48, 63, 53, 67, P.q) end)
part("M19 69L27 70L26 75H20Z", P.LINEN, 1, bindings)
part("M52 71L59 69L61 75H55Z", P.LINEN, 1, bindings)
part("M20 75H27V78H13Q14 75 20 75Z", P.WRAP, 1)
part("M55 75H62V78H50Q51 75 55 75Z", P.WRAP, 1)

-- The far arm holds a star ready.
part("M30 44L30 52Q22 56 16 54L17 47L22 47Z", {P.r, P.q, P.q}, 1)
part("M18 47L17 54Q11 53 8 46L13 43Z", P.WRAP, 2)
star(10.5, 32.5)
part("M7 40Q10 37 14 40L14 45Q10 48 7 45Z", SKIN, 1, function(c) c:rect(7, 41, 4, 1, P.t):rect(7, 43, 4, 1, P.t) end)

-- The jacket, the sash and the near arm.
part("M29 42H48L49 60H29Z", P.SUIT, 3, function(c)
    c:polygon({32, 44, 43, 44, 36, 53}, P.n):line(43, 45, 33, 57, P.k):line(44, 46, 35, 57, P.R)
end)
part("M28 57H50V61H28Z", P.WRAP, 1)
part("M34 57H38L41 68L37 67L36 62L34 67L31 66Z", P.WRAP, 1)
part("M45 45Q52 44 58 51L54 56L45 52Z", P.SUIT, 2)
part("M58 51L63 55L60 60L54 56Z", P.WRAP, 1)
part("M61 55Q66 54 67 58Q66 62 61 61Z", SKIN, 1, function(c) c:dots({64, 57, 65, 57, 63, 59, 64, 59}, P.t) end)
part("M25 38H50Q52 44 47 46Q36 50 26 45Q23 42 25 38Z", P.GOLD, 2,
    function(c) c:lines({28, 43, 36, 45, 46, 42}, P.o) end)

-- The hood.
part("M19 21C19 8 27 3 36 3C47 3 53 11 53 22C53 34 46 41 34 41C24 41 19 33 19 21Z", P.SUIT, 4, function(c)
    c:lines({24, 10, 28, 7, 33, 6}, P.R, 2):lines({27, 34, 33, 36, 42, 34}, P.q):lines({27, 31, 24, 34}, P.R)
end)
part("M20 19H46Q48 25 44 29Q36 31 30 28Q25 31 21 29Z", SKIN, 1,
    function(c) c:rect(0, 19, W, 2, P.t):rect(28, 24, 3, 4, P.S) end)
figure:stamp(EYES, 21, 21)
part("M20 13Q36 11 52 13L53 18Q36 16 19 18Z", P.LINEN, 1, function(c) c:rect(46, 10, 9, 9, P.g) end)

portrait(figure:shadow(38, 78, 27, 2))
