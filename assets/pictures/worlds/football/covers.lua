-- What the defenders come out from: their tunnel, the bus they parked on the pitch, and their dugout.

local scene = require "world.scene"
local P = require "palette"
local defender = require "defender"

local WIDTH, HEIGHT = 164, 68
local VIOLET, WHITE, GOLD = {P.V, P.v, P.u}, {P.w, 0xECF0FA, P.g}, {P.Y, P.y, P.o}

local function part(path, tones, depth)
    return scene.shape(WIDTH, HEIGHT, path, tones, depth):outline(P.k)
end

local function sign(image, text, cx, cy, board, ink)
    local words = lettering(text, ink)
    local plate = canvas(words.w + 6, 9):fill(board):stamp(words, 3, 2):pad(1):outline(P.k)
    return image:stamp(plate, cx, cy, {centre = true})
end

local function cover(name, image)
    scene.standing(name, image:behind(function(c) c:roundRect(0, HEIGHT - 9, WIDTH, 9, 4, scene.SHADOW) end))
end

-- The tunnel is a row of inflated ribs with an arch at its mouth.
local tunnel = canvas(WIDTH, HEIGHT)
for rib = 0, 9 do
    local path = ("M%d 65V30q0 -21 14 -21h14V65Z"):format(rib * 14 - 12)
    tunnel:stamp(part(path, rib % 2 == 0 and VIOLET or WHITE, 3))
end
tunnel:inside(function(c) c:rect(0, 54, WIDTH, 11, alpha(P.u, 0.25)):rect(0, 17, WIDTH, 2, alpha(P.w, 0.35)) end)
tunnel:stamp(part("M132 65V26Q132 6 144 6H152Q163 6 163 26V65Z", GOLD, 2))
tunnel:stamp(part("M146 65V30Q146 15 153 15Q159 15 159 30V65Z", {P.k, P.h, P.u}, 2))
tunnel:stamp(grid("ww...ww .wk..wk", P), 149, 32)
for y = 28, 58, 10 do tunnel:line(133, y, 143, y + 1, P.o) end
cover("tunnel", sign(tunnel, "VISITORS", 112, 34, P.n, P.Y))

local bus = part("M1 12Q1 8 5 8H154Q160 8 161 16L163 38V58Q163 60 160 60H1Z", WHITE, 2)
bus:inside(function(c)
    c:rect(1, 43, 162, 17, P.v):rect(1, 56, 162, 4, P.u):rect(1, 41, 162, 2, P.y):rect(2, 13, 158, 1, P.g)
end)
local EMPTY_WINDOW = 50
for x = 6, 118, 22 do
    local pane = canvas(20, 20):fill(P.d):polygon({0, 0, 11, 0, 0, 14}, P.a):line(15, 0, 2, 17, P.a)
    if x ~= EMPTY_WINDOW then pane:stamp(defender.head:tint(P.d, 0.3), 1, 4) end
    bus:stamp(pane:frame(0, 0, 20, 20, P.k), x, 17)
end
bus:stamp(part("M141 18H158L160 39H141Z", {P.A, P.a, P.d}, 2)):line(152, 19, 144, 32, P.A, 2)
bus:rect(150, 26, 7, 8, P.Y):rect(151, 28, 5, 1, P.r):rect(151, 31, 4, 1, P.o) -- a parking ticket
bus:rect(158, 46, 5, 4, P.Y):rect(158, 50, 5, 1, P.o):stamp(part("M152 56H163V60H152Z", {P.w, P.g, P.e}, 1))
bus:stamp(part("M92 4H126L129 7H89Z", WHITE, 1)):stamp(lettering("AWAY TEAM", P.Y), 86, 47)
bus:behind(function(c) c:rect(2, 60, 159, 6, P.k) end)
for _, x in ipairs {34, 136} do
    bus:circle(x, 56, 10, P.k):circle(x, 56, 8.5, P.H)
    scene.ball(bus, x, 56, 5, 5, {P.w, P.g, P.e}):circle(x, 56, 1.5, P.h)
end
cover("bus", bus)

local dugout = part("M1 20H162V64H1Z", {P.N, P.n, P.n}, 1)
for x = 2, 150, 23 do dugout:rect(x, 22, 21, 20, 0x3C5498):line(x + 14, 24, x + 4, 38, P.N, 2) end
for x = 5, 110, 15 do
    dugout:stamp(part(("M%d 54V44q0 -3 3 -3h6q3 0 3 3V54Z"):format(x), GOLD, 2))
    dugout:stamp(part(("M%d 54h12v3h-12Z"):format(x), GOLD, 1)):rect(x + 5, 58, 2, 5, P.e)
end
dugout:rect(1, 62, 161, 3, P.e):rect(1, 62, 161, 1, P.g)

-- The fire button stands over the bench at every width, so nobody sits there and no ball lies about.
for _, x in ipairs {1, 80, 160} do dugout:stamp(part(("M%d 20h3V65h-3Z"):format(x), WHITE, 1)) end
local roof = part("M1 21V12Q1 5 8 5H156Q163 5 163 12V21Z", {P.A, P.a, P.d}, 3)
for x = 11, 150, 23 do roof:rect(x, 5, 2, 16, P.w):line(x + 12, 8, x + 7, 14, P.A, 2) end
cover("dugout", dugout:stamp(roof))
