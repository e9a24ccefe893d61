-- What passes by: peaks and other travellers above the clouds, islands and ships far below.

local scene = require "world.scene"
local P = require "palette"

local FAR_INK = 0x54548C

local function sun()
    local image = canvas(56, 56):circle(28, 28, 28, alpha(P.Y, 0.14)):circle(28, 28, 21, alpha(P.Y, 0.28))
    return image:circle(28, 28, 14, P.Y):circle(27.5, 27.5, 12, 0xFFFCE4)
end

local function peak(image, x, top, half)
    local bottom, snowline = image.h, top + (image.h - top) * 0.4
    local rock = canvas(image.w, bottom):polygon({x - half, bottom, x - half * 0.5, snowline + 6, x - half * 0.35,
        snowline + 3, x - 2, top, x + 2, top + 1, x + half * 0.3, snowline - 4, x + half * 0.45, snowline - 2,
        x + half, bottom}, 0x94A0D8)
    local shaded = canvas(image.w, bottom):polygon({x, top, x - 3, snowline - 5, x + 4, snowline + 3, x - 1,
        snowline + 12, x + 8, bottom, image.w, bottom, image.w, top}, P.k)
    image:stamp(rock:map(function(_, i, y)
        local snow = y < snowline + math.abs((i + top) % 10 - 5) * 1.4 - 3
        if shaded:get(i, y) then return snow and P.cloud[3] or 0x7480C0 end
        return snow and P.w or nil
    end))
end

local function peaks()
    local image = canvas(124, 56)
    peak(image, 92, 17, 32)
    peak(image, 24, 26, 24)
    peak(image, 56, 1, 42)
    return image
end

local function balloon(radius, first, second)
    local middle, neck = radius + 1, math.floor(radius * 2.45)
    local image = scene.inked(2 * middle, neck + radius // 2 + 7, function(c)
        c:circle(middle, middle, radius, first)
        c:polygon({middle - radius * 0.8, radius * 1.65, middle + radius * 0.8, radius * 1.65, middle + radius * 0.22,
            neck, middle - radius * 0.22, neck}, first)
        local envelope = c:map(function(_, x, y)
            local _, _, w = c:crop(0, y, c.w, 1):bounds()
            local across = (x + 0.5 - middle) / (w / 2)
            local colour = math.floor(math.asin(across) * 2.1 + 0.5) % 2 == 0 and first or second
            return across + (y - middle) / radius * 0.5 > 0.65 and darker(colour, 0.2) or colour
        end)
        return envelope:rect(middle - radius // 4, neck + 4, radius // 4 * 2, radius // 4 + 1, P.H)
    end, FAR_INK)
    return image:rect(middle - radius // 4, neck, 1, 3, FAR_INK):rect(middle + radius // 4 - 1, neck, 1, 3, FAR_INK)
end

-- A miller's island, adrift with its waterfall.
local function millIsland()
    local image = scene.inked(72, 72, function(c)
        c:polygon({4, 42, 68, 42, 62, 52, 54, 54, 47, 63, 41, 61, 35, 70, 27, 59, 19, 58, 14, 50, 8, 49}, 0xC49478)
        c:inside(function(rock)
            rock:polygon({46, 42, 72, 42, 72, 72, 33, 72, 38, 56, 44, 53}, 0x94708C)
            rock:lines({12, 48, 22, 49}, 0x94708C):lines({24, 54, 33, 55}, 0x94708C):lines({50, 49, 57, 48}, 0xC49478)
        end)
        c:ellipse(36, 42, 33, 4.5, P.l):ellipse(35, 40.5, 32, 3.5, P.L)
        c:rect(13, 33, 2, 7, P.h)
        scene.ball(c, 14, 29, 7, 6, {0xB4DC74, P.L, P.l})
        c:polygon({32, 18, 42, 18, 45, 41, 29, 41}, P.G):polygon({39, 18, 42, 18, 45, 41, 40, 41}, P.g)
        c:polygon({30, 19, 37, 10, 44, 19}, P.r):roundRect(34, 34, 4, 7, 1, P.h)
        c:rect(49, 34, 12, 7, P.G):polygon({47, 35, 50, 29, 60, 29, 63, 35}, P.R):rect(52, 36, 2, 2, P.c)
        c:rect(57, 36, 2, 5, P.h)
    end, FAR_INK)
    local sail = canvas(34, 34):polygon({19, 14, 29, 4, 33, 8, 23, 18}, P.w)
    for quarter = 0, 3 do
        image:stamp(sail:outline(FAR_INK):line(17, 16, 28, 5, P.h):turn(quarter), 19, 2)
    end
    image:rect(21, 42, 3, 28, gradient({P.C, P.C, alpha(P.C, 0.7), alpha(P.w, 0.4)}, 0, 42, 0, 70))
    return image:dots({22, 44, 22, 45, 21, 50, 21, 51, 23, 56, 23, 57}, P.w):rect(35, 18, 2, 2, P.j)
end

local function geese()
    local colours = {w = P.w, n = FAR_INK, o = P.o}
    local poses = {
        grid(".....nn ....nw .nn.ww owwwwwww ...wwwn", colours),
        grid(". . .nn owwwwwww ...wwwn ....wn .....n", colours),
    }
    local image = canvas(48, 26)
    for i, place in ipairs {{0, 9}, {12, 4}, {14, 14}, {25, 0}, {27, 17}, {39, 19}} do
        image:stamp(poses[i % 3 // 2 + 1], place[1], place[2])
    end
    return image
end

--- Land seen through the haze. Each hill is {x, y, rx, ry}.
local function island(hills)
    local image = canvas(76, 22)
    for _, layer in ipairs {{P.shallows, 6}, {0xC4DCD0, 1.5}, {0x68B4B0, -1}} do
        for _, hill in ipairs(hills) do
            image:ellipse(hill[1], hill[2], hill[3] + layer[2], hill[4] + layer[2] / 2, layer[1])
        end
    end
    for _, hill in ipairs(hills) do image:ellipse(hill[1] - 2, hill[2] - 2, hill[3] * 0.55, hill[4] * 0.6, 0x88CCB0) end
    return image
end

local function hazy(text) return grid(text, P):tint(P.sea, 0.4) end

local LIGHTHOUSE = hazy(".r. rYr .w. .r. www rrr www")
local SAILING_SHIP = hazy([[
    ....w
    ...ww..w
    ..www.ww
    .wwwgwww
    ....h..h
    hhhhhhhhhh
    .hjjjjjjjCC.CCC..C
]])
local WHALE = hazy([[
    .w.w
    ..w
    ..w........d.d
    .ddddd......d
    dddddddd...dd
    CCCCCCCCC.CCCC
]])

local pieces = {
    sun = sun(),
    peaks = peaks(),
    balloon = balloon(14, P.R, P.G),
    balloon_far = balloon(8, P.y, 0x48B8B0):tint(P.sky[7], 0.25),
    mill = millIsland(),
    geese = geese(),
    island = island {{24, 11, 16, 5}, {42, 13, 14, 4}, {64, 10, 5, 2.5}}:stamp(LIGHTHOUSE, 46, 5),
    islets = island {{14, 12, 7, 3}, {34, 9, 9, 3.5}}:stamp(SAILING_SHIP, 56, 8),
    whale = WHALE,
}
for name, image in pairs(pieces) do sprite(name, image) end

return pieces
