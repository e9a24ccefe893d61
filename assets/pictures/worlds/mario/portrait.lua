-- The gardener as the menu shows her, with her sling drawn.

local scene = require "world.scene"
local P = require "palette"
local produce = require "produce"

local figure = canvas(75, 85)
local panel = scene.panelMaker(P.k)
local function part(...) panel(figure, ...) end

local EYE = grid(".kkkk kwwkkk wwwkwk wwkkkk wwkfkk .wwkk", P)

-- The braid, the legs and the apron.
for i, knot in ipairs {{55, 34}, {58, 38}, {61, 42}, {64, 45}} do
    local radius = 4.2 - i * 0.3
    scene.ball(figure:circle(knot[1], knot[2], radius + 1, P.k), knot[1], knot[2], radius, radius, P.CLAY)
end
part("M66 47L72 48L70 50L72 54L66 52Z", P.CLAY, 1)
part("M64 47L67 45L68 48L65 50Z", P.PLUM, 1)
part("M32 62H39V70H32Z M43 62H50V70H43Z", P.PLUM, 2)
for _, x in ipairs {31, 43} do
    part(("M%d 69h8v9h-12q-1 -4 4 -5Z"):format(x), P.STRAW, 2, function(c)
        c:rect(0, 77, 75, 1, P.v):rect(0, 71, 75, 1, P.o)
    end)
end
part("M30 44L13 46V51L30 51Z", P.SKIN, 1)
part("M24 44Q32 40 40 41Q50 40 52 46L50 56H31L30 52H24Z", P.LINEN, 2)
part("M33 42H35V46H44V42H46L48 55L53 66Q40 69 28 66L32 55Z", P.TEAL, 3, function(c)
    c:rect(0, 55, 75, 2, P.d):dots({34, 47, 44, 47}, P.y):line(32, 59, 31, 65, P.C)
end)
figure:stamp(produce.carrot, 39, 54)
part("M36 61H46V64Q41 67 36 64Z", P.TEAL, 1)

-- The head.
part("M25 18H54Q57 30 52 37H27Q22 30 25 18Z", P.CLAY, 2)
part("M27 20H50V33Q49 42 38 42Q28 42 26 34Z", {P.S, P.S, P.s}, 2, function(c)
    c:ellipse(29.5, 35, 2.5, 1.5, P.R):ellipse(45.5, 35, 3, 1.5, P.R)
    c:dots({28, 34, 30, 35, 32, 34, 43, 34, 45, 35, 47, 34, 35, 33, 35, 34, 36, 34}, P.t)
end)
part("M50 29Q54 28 54 32Q53 35 50 35Z", P.SKIN, 1)
part("M25 18H53L51 28L46 23L42 24L38 22L33 24L30 23L26 27Z", P.CLAY, 1)
figure:stamp(EYE, 28, 27, {flipX = true}):stamp(EYE, 39, 27, {flipX = true})
figure:stamp(grid("b.......b .bbbbbbb ..bwwwb ...bbb", P), 33, 36)

-- The hat.
local function weave(c)
    for y = 3, 22, 2 do
        for x = y * 3 % 6, 75, 6 do c:rect(x, y, 2, 1, mix(P.y, P.o, 0.45)) end
    end
end
part("M10 20Q14 12 39 12Q64 11 69 20Q66 25 56 23Q39 18 23 23Q13 25 10 20Z", P.STRAW, 2, weave)
part("M26 15Q26 2 39 2Q52 2 53 15Q39 18 26 15Z", P.STRAW, 3, function(c)
    weave(c)
    c:rect(0, 11, 75, 6, P.p):rect(27, 11, 12, 1, P.V):rect(48, 11, 6, 6, P.n)
end)
figure:stamp(scene.inked(11, 11, function(c)
    for _, petal in ipairs {{5.5, 2.5}, {2.5, 5}, {8.5, 5}, {3.5, 8}, {7.5, 8}} do
        c:circle(petal[1], petal[2], 1.7, P.w)
    end
    c:circle(5.5, 5.5, 1.7, P.y)
end), 47, 7)

-- The sling, and the arm that draws it.
part("M3 31H6L7 38L10 41L13 38L14 31H17L16 40L12 45V57H8V45L4 40Z", P.WOOD, 1)
part("M7 46H14V53H7Z", P.SKIN, 1, function(c) c:rect(7, 48, 4, 1, P.t):rect(7, 50, 4, 1, P.t) end)
figure:line(5, 33, 37, 50, P.b, 2):line(15, 33, 37, 48, P.r, 2):rect(3, 33, 3, 2, P.r):rect(14, 33, 3, 2, P.r)
part("M52 46L58 50Q58 55 53 55L42 53V49L52 50Z", P.SKIN, 1)
part("M47 43Q53 41 57 48L52 51Z", P.LINEN, 1)
part("M35 47H39V52H35Z", P.WOOD, 1)
part("M38 48Q41 46 44 48V53H38Z", P.SKIN, 1)

portrait(figure:shadow(39, 78, 20, 2.5))
