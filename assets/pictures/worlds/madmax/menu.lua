-- The menu's card, and the courier's portrait: at the wheel, with her spanner held high.

local scene = require "world.scene"
local P = require "palette"
local biker = require "biker"
local distance = require "distance"
local parts = require "parts"
local road = require "road"
local roadside = require "roadside"

local view = scene.backdrop(P.sky, 52, P.asphalt):stamp(road.lane, 0, 84):stamp(road.lane, 100, 84)
card(scene.arrange(view, {
    {distance.sun, 44, 68}, {distance.smog, 120, 18}, {distance.city, 82, 60}, {distance.works, 146, 58},
    {distance.plain, 82, 74}, {road.verge, 70, 82}, {roadside.sign, 12, 66}, {roadside.drums, 146, 80},
    {road.crack, 136, 102}, {biker, 25, 98},
}))

local EYES = grid([[
    qqqq......qqqqq
    .kkkk....kkkkkkk
    kwkcw....wkcwwk
    .wkkw....wkkww
    ..kk......kkw
]], P)
local GRIN = grid([[
    ........k
    kkkkkkkkk
    .kwwwwwk
    ..kqRRk
    ...kkk
]], P)

local figure = canvas(75, 79)
local function part(...) parts.panel(figure, ...) end

part("M46 10Q53 1 61 6Q66 10 73 6Q71 15 63 15L68 20Q56 22 49 17Z", P.RED, 2, function(c)
    c:lines({52, 10, 58, 10, 63, 13}, P.q)
end)
parts.tube(figure, {52, 54, 54, 34, 61, 36, 66, 54}, P.m, 2)
part("M46 35Q55 27 62 29L72 25L68 32L73 35Q58 34 48 41Z", P.TEAL, 2)
part("M27 39H48L52 56H25Z", P.LEATHER, 3, function(c) c:rect(35, 42, 1, 12, P.y) end)
parts.tube(figure, {28, 43, 17, 39, 13, 30}, P.s, 4)
part("M10 33V17Q4 14 7 6L9 5V12H14V5L16 6Q19 14 13 17V33Z", P.STEEL, 1)
part("M8 25H16V32H9Z", P.LEATHER, 1, function(c) c:rect(8, 27, 4, 1, P.k):rect(8, 29, 4, 1, P.k) end)
part("M22 20Q19 3 37 3Q53 3 52 21L50 32H24Z", P.RED, 3)
part("M26 36H48L47 42Q40 45 33 48Q28 44 26 40Z", P.TEAL, 2)
part("M23 17H46L47 25Q52 23 51 28L46 31Q42 39 33 39Q23 38 23 28Z", P.SKIN, 2, function(c)
    c:ellipse(32, 26, 8, 8, P.S):stamp(EYES, 25, 22):stamp(GRIN, 29, 31):rect(30, 29, 2, 1, P.t)
    c:dots({25, 29, 27, 30, 40, 29, 42, 28}, P.t):polygon({36, 16, 48, 16, 47, 27, 43, 19, 40, 21}, P.r)
end)
part("M22 11H52V15H22Z", P.LEATHER, 1)
for _, x in ipairs {27, 38} do
    figure:circle(x, 13, 6, P.k):circle(x, 13, 5, P.M):circle(x, 13, 4, P.k)
    scene.ball(figure, x, 13, 3.4, 3.4, P.TEAL):rect(x - 2, 11, 2, 1, P.w)
end
part("M3 47H17V51H3Z", P.STEEL, 1, function(c) c:dots({5, 48, 8, 48, 11, 48, 14, 48}, P.k) end)
part("M16 45H27V54H16Z", P.IRON, 2, function(c) c:rect(19, 47, 5, 1, P.k):rect(19, 50, 5, 1, P.k) end)
part("M2 61L10 54H29L33 56H47L52 51H70L73 58L60 70H6Z", P.YELLOW, 3, function(c)
    c:polygon({28, 70, 35, 56, 39, 56, 32, 70}, P.r):polygon({34, 70, 41, 56, 43, 56, 36, 70}, P.r)
    c:dots({15, 56, 20, 56, 25, 56, 55, 53, 61, 53, 67, 53}, P.u):ellipse(8, 59, 3, 2, P.w)
end)
parts.tube(figure, {48, 44, 50, 52, 41, 54}, P.s, 4)
part("M36 51H42V57H36Z", P.LEATHER, 1)
part("M44 46Q44 39 51 40Q55 42 54 47Z", P.STEEL, 2)
parts.wheel(figure, 17, 68, 8, 0.5, P.STEEL)
parts.wheel(figure, 60, 66, 10, 0.5, P.STEEL)
portrait(figure:shadow(38, 76, 35, 3):pad(0, 0, 0, 6))
