-- What lies beyond the boards: aurora, peaks, pines, the stand, a stall and the scoreboard.

local scene = require "world.scene"
local parts = require "parts"
local P = require "palette"

local village = {}
local function add(name, image) village[name] = scene.standing(name, image) end

local aurora, pick = canvas(190, 100), random(4)
for _ = 1, 46 do aurora:set(pick(0, 189), pick(0, 99), pick{P.w, P.W, P.g}) end
for x = 0, 188, 2 do
    local angle = x / 190 * 2 * math.pi
    for _, hem in ipairs {70 + 7 * math.sin(angle) + 3 * math.sin(3 * angle), 34 + 9 * math.cos(angle + 1)} do
        local rise = pick(4, 7)
        for step, glow in ipairs {alpha(0x7CFFC4, 0.6), alpha(P.E, 0.4), alpha(P.E, 0.22), alpha(P.violet, 0.25)} do
            aurora:rect(x, math.floor(hem) - step * rise, 2, rise, glow)
        end
    end
end
add("aurora", aurora)

local peaks = canvas(200, 50)
for _, peak in ipairs {{40, 10}, {150, 14}, {96, 0}} do
    local x, y = table.unpack(peak)
    peaks:polygon({x - 50 + y, 50, x, y, x + 50 - y, 50}, 0x46609C)
    peaks:polygon({x, y, x + 50 - y, 50, x + 8, 50, x - 2, y + 20}, 0x34487E)
    peaks:polygon({x, y, x - 15, y + 15, x - 8, y + 12, x - 6, y + 19, x - 1, y + 13}, P.W)
    peaks:polygon({x, y, x - 1, y + 13, x + 6, y + 18, x + 8, y + 12, x + 16, y + 16}, 0x8498CC)
end
add("peaks", peaks)

local pine = canvas(30, 46):rect(13, 38, 4, 8, P.j)
for tier = 3, 0, -1 do
    local top, half = 1 + tier * 8, 6 + tier * 2.6
    pine:polygon({15, top, 15 + half, top + 15, 15 - half, top + 15}, P.f)
    pine:polygon({15, top, 16, top + 15, 15 - half, top + 15}, P.e)
    pine:polygon({15, top, 14 + half * 0.8, top + 11, 16, top + 9, 13, top + 12, 15 - half * 0.8, top + 11}, P.snow)
end
add("pine", pine:outline(P.k))

local forest = canvas(192, 40):rect(0, 28, 192, 12, 0x8CA4D4)
for x = 0, 191, 12 do forest:stamp(pine:resize(16, 24):tint(P.sky[5], 0.6), x, pick(4, 10), {wrap = true}) end
add("forest", forest)

--- Lays a sagging string of lamps across `image`.
function village.lamps(image, left, right, y)
    for x = left, right do
        local sag = y + math.floor(3 * math.sin((x - left) % 24 / 24 * math.pi))
        image:set(x, sag, P.k)
        if x % 6 == 0 then image:rect(x, sag + 1, 2, 2, ({P.Y, P.R, P.E})[x // 6 % 3 + 1]) end
    end
    return image
end

--- A snowed-in roof with icicles.
function village.roof(w)
    return scene.inked(w, 18, function(c)
        c:rect(2, 9, w - 4, 4, P.j):roundRect(1, 1, w - 2, 9, 5, P.snow)
        for x = 6, w - 6, 7 do c:ellipse(x, 9, 4, 1.5 + x % 2, P.snow):rect(x, 10, 1, 3 + x % 4, P.snow) end
        return c:light{ramps = {[P.snow] = {P.w, P.W}}, depth = 2}
    end)
end

local FANS = {coats = {P.b, P.B, P.B, P.y, P.r, P.w}, hats = {P.r, P.w, P.y, P.E}, haze = P.g}
local stand = canvas(112, 58):rect(5, 10, 102, 48, P.j)
for row = 0, 3 do
    parts.crowd(stand, 8 + row % 2 * 3, 106, 27 + row * 9, FANS, 0.3)
    stand:rect(5, 27 + row * 9, 102, 1, P.H)
end
for _, x in ipairs {2, 105} do stand:stamp(parts.block(6, 50, 0, P.h), x, 9) end
add("stand", village.lamps(stand:stamp(village.roof(112)), 7, 103, 13))

local stall = canvas(54, 50):stamp(parts.block(46, 42, 0, P.h), 4, 8):rect(9, 22, 36, 14, P.Y):frame(8, 21, 38, 16, P.k)
stall:stamp(grid([[
    ...kwwk
    ..kwwwwk
    .kkkkkkkk
    .kSSSSssk
    .kSkSSksk
    .kRSSSsRk
    ..kSqqsk
    .krkkkkrk
    krrwwwwrqk
    krrwwwwrqk
]], P), 14, 26)
stall:rect(30, 27, 8, 9, P.g):rect(31, 28, 2, 7, P.W):rect(40, 32, 3, 4, P.r)
add("stall", stall:stamp(village.roof(54)):stamp(parts.board(31, 11, "COCOA", P.r, P.w), 12, 11))

local score = canvas(56, 62):stamp(parts.block(5, 36, 0, P.g), 9, 26):stamp(parts.block(5, 36, 0, P.g), 42, 26)
score:stamp(parts.block(54, 30, 2, P.n), 1, 3):roundRect(2, 1, 52, 4, 2, P.snow):rect(5, 15, 46, 14, P.k)
score:stamp(lettering("HOME  AWAY", P.W), 28, 10, {centre = true})
add("scoreboard", score:stamp(lettering("3 : 3", P.y):enlarge(2), 28, 22, {centre = true}))

return village
