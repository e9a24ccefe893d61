-- What the skaters come out from behind: the changing cabin, the ice machine and a snow fort.

local scene = require "world.scene"
local parts = require "parts"
local P = require "palette"
local players = require "players"
local village = require "village"

local block = parts.block
local SNOW = {P.w, P.snow, P.W}

local cabin = canvas(164, 78):rect(2, 12, 158, 64, P.k)
for y = 13, 70, 6 do
    cabin:rect(3, y, 156, 5, P.h):rect(3, y, 156, 1, P.H):rect(20 + y * 7 % 120, y + 3, 9, 1, P.j)
    cabin:stamp(block(7, 7, 3, P.H), 154, y - 1)
end
for _, x in ipairs {22, 60, 96} do
    cabin:stamp(block(22, 18, 0, P.y), x, 30):rect(x + 10, 31, 2, 16, P.j):rect(x + 1, 38, 20, 1, P.j)
    cabin:roundRect(x - 1, 46, 24, 3, 1, P.snow)
end
cabin:stamp(block(24, 44, 2, P.r), 126, 32):stamp(block(12, 10, 3, P.Y), 132, 36)
cabin:stamp(block(14, 14, 0, P.g), 84, 0):stamp(village.roof(164), 0, 5)
village.lamps(cabin, 4, 112, 19):stamp(parts.board(37, 11, "LOCKERS", P.u, P.Y), 116, 20)
for _, x in ipairs {30, 38, 78, 86, 94} do
    cabin:line(x + 3, 52, x + 3, 58, P.w):stamp(players.skate:recolour{[P.n] = P.w, [P.g] = P.W}, x - 1, 58)
end
scene.standing("cabin", cabin)

local machine = canvas(164, 64)
for i, x in ipairs {14, 22, 30, 38} do machine:stamp(players.stick{x, 22 + i % 2 * 3, x + 2, 58, x + 7, 60}) end
machine:stamp(block(52, 6, 0, P.h), 2, 38):stamp(block(5, 30, 0, P.h), 48, 33)
machine:stamp(block(9, 24, 3, P.n), 64, 14):stamp(grid([[
    .....kkk
    ....kwwWk
    ...kkkkkkk
    ..kRRrrrrqk
    .kRrrrrrrrqk
    .kwwWwwWwwWk
    .kkkkkkkkkkk
    .kWsSSkSSkSk
    .kWssSkSSkSkk
    .kWWssSSSSRRk
    ..kWWwwwwwwk
    ..kWWwwkkwwk
    .kkkWWwwwwk
    kYyykkWWwkk....kk
    kyyyyykkkyk...kgk
    kyyoyyyyyykkkkkgk
    kyyoyyyyyyyykSskgk
    kyyooooooooyksskgk
    kyyykkkkkkkkkkkkgk
    kwwwwwwwWWk...kgk
    kyyyyyyyook..kgk
    kyyyyyyyook.kgk
]], P), 72, 12):stamp(block(16, 16, 2, P.g), 90, 22):stamp(block(8, 7, 3, P.o), 94, 16)
machine:stamp(block(60, 40, 5, P.b), 103, 1):rect(105, 24, 56, 2, P.w):rect(105, 27, 56, 1, P.y)
machine:stamp(lettering("ICE", P.w):enlarge(2), 112, 9):stamp(lettering("CREW", P.Y), 137, 14)
machine:stamp(block(104, 24, 3, P.snow), 59, 33):rect(61, 40, 100, 3, P.b):stamp(block(6, 6, 2, P.y), 157, 34)
machine:stamp(block(108, 10, 1, P.n), 55, 53)
for _, x in ipairs {72, 130} do machine:stamp(block(19, 19, 9, P.n), x, 45):stamp(block(9, 9, 4, P.W), x + 5, 50) end
scene.standing("ice_machine", machine)

local function snowball(rx, ry)
    return scene.inked(2 * rx + 2, 2 * ry + 2, function(c) scene.ball(c, rx + 1, ry + 1, rx, ry, SNOW) end, P.g)
end

local snowman = canvas(44, 52):stamp(snowball(14, 12), 7, 26):stamp(snowball(10, 9), 11, 10)
snowman:stamp(block(22, 6, 2, P.r), 11, 26):stamp(block(6, 12, 1, P.r), 13, 29):stamp(block(16, 11, 2, P.n), 14, 1)
snowman:stamp(block(24, 4, 1, P.n), 10, 10):rect(20, 16, 2, 2, P.k):rect(27, 16, 2, 2, P.k)
snowman:polygon({24, 19, 37, 21, 24, 22}, P.o):dots({19, 22, 20, 23, 22, 24, 24, 24, 24, 36, 24, 41, 24, 46}, P.k)

--- Lays `rows` courses of ice bricks upwards from row `base`, with battlements on top.
local function wall(image, left, columns, base, rows)
    local pick = random(left)
    local function brick(x, y, w)
        image:stamp(block(w + 1, 9, 1, pick{P.snow, P.ice, P.ice, P.W}):recolour{[P.k] = P.blue}, x, y)
    end
    for row = 1, rows do
        local y, inset = base - 8 * row, row % 2 * 7
        for x = left + inset, left + 14 * (columns - 1), 14 do brick(x, y, 14) end
        if inset > 0 then
            brick(left, y, 7)
            brick(left + 14 * columns - 7, y, 7)
        end
    end
    for column = 0, columns - 1 do brick(left + 14 * column + 2, base - 8 * rows - 5, 10) end
end

local fort = canvas(168, 74)
wall(fort, 0, 8, 68, 4)
wall(fort, 106, 4, 68, 7)
fort:behind(function(c) c:rect(107, 12, 55, 56, P.W) end)
for x = 0, 140, 20 do fort:stamp(snowball(13, 5), x, 61 + x // 20 % 2) end
for _, at in ipairs {{20, 56}, {29, 56}, {38, 56}, {24, 49}, {33, 49}, {29, 42}} do
    fort:stamp(snowball(4, 4), at[1], at[2])
end
-- The fire button stands over the fort's walls at every width, so they are plain;
-- the snowman waits on the menu's card.
scene.standing("snow_fort", fort)

return {snowman = snowman}
