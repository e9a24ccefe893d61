-- What drifts by: planets, rocks, and the traces of other travellers.

local scene = require "world.scene"
local P = require "palette"

--- A sphere lit from the top left. `rampAt(u, v)` gives the tones, light to dark, of a point from -1 to 1.
local function globe(radius, rampAt)
    return canvas(2 * radius, 2 * radius):circle(radius, radius, radius, function(x, y)
        local u, v = (x + 0.5) / radius - 1, (y + 0.5) / radius - 1
        local facing = -0.55 * u - 0.5 * v + 0.67 * math.sqrt(math.max(0, 1 - u * u - v * v))
        return bands(rampAt(u, v), function() return (1 - facing) * 0.85 end, 0.3)(x, y)
    end)
end

local function ringedPlanet()
    local belts = {
        {0xFFDCA0, 0xE8A878, 0x9C5C74, 0x4A2C62}, {0xF8A868, 0xD87860, 0x84446C, 0x3E2458},
        {0xFFC484, 0xE09068, 0x905070, 0x4A2C62}, {0xE07C5C, 0xB4565C, 0x6E3666, 0x3E2458},
    }
    local ball = globe(31, function(u, v)
        local latitude = v + 0.24 * u - 0.2 * math.sqrt(math.max(0, 1 - u * u - v * v)) + 0.02 * math.sin(u * 11)
        return belts[math.floor(latitude * 5.5 + 0.6 * math.sin(latitude * 9)) % #belts + 1]
    end)
    local function ring(near)
        local tones = {0x84446C, 0xD8A490, 0xF4D4B0, CLEAR, 0xB07C88}
        return canvas(128, 64):fill(function(x, y)
            local along, across = x - 63.5, y - 31.5 + 0.24 * (x - 63.5)
            local band = math.floor((math.sqrt(along ^ 2 + (across * 4.6) ^ 2) - 39) / 4.6) + 1
            return (across > 0) == near and tones[band] or nil
        end)
    end
    return ring(false):stamp(ball, 33, 1):stamp(ring(true))
end

local function oceanPlanet()
    local sea, land = {0x6CD8E8, 0x3C98D0, 0x28549C, 0x1E2860}, {0xC4F0A0, 0x6CBC84, 0x34707C, 0x1E3460}
    local ice = {P.w, P.G, P.M, P.e}
    return globe(17, function(u, v)
        if v + 0.3 * u < -0.78 + 0.06 * math.sin(u * 14) then return ice end
        return math.sin(u * 4 + 2 * math.sin(v * 5)) + math.sin(v * 6 + u * 3 + 1) > 0.55 and land or sea
    end):pad(1):outline(alpha(P.c, 0.3))
end

local function lavaPlanet()
    local crust, lava = {0xC85C64, 0xA04460, 0x78325C, 0x5A2854}, {P.Y, P.y, P.O, P.o}
    return globe(23, function(u, v)
        local rift = math.sin(u * 5 + 1.6 * math.sin(v * 6)) * math.sin(v * 4 + 1 + 1.2 * math.sin(u * 7))
        return math.abs(rift) < 0.07 and lava or crust
    end)
end

local function crater(image, x, y, radius, tones)
    image:ellipse(x + 0.6, y + 0.8, radius, radius * 0.8, tones[1]):ellipse(x, y, radius, radius * 0.8, tones[4])
    image:ellipse(x + radius * 0.25, y + radius * 0.25, radius * 0.75, radius * 0.55, tones[3])
end

local function asteroid(radius, seed)
    local pick, corners, middle = random(seed), {}, radius + 2
    for i = 0, 8 do
        local angle, reach = (i + pick() * 0.5) * math.pi / 4.5, radius * (0.8 + 0.25 * pick())
        corners[2 * i + 1] = middle + reach * math.cos(angle)
        corners[2 * i + 2] = middle + 0.82 * reach * math.sin(angle)
    end
    return scene.inked(2 * middle, 2 * middle, function(c)
        c:polygon(corners, P.rock[3])
        local face = c:silhouette(P.rock[2]):shift(-radius // 4, -radius // 3)
        c:stamp(face, 0, 0, {inside = true}):inside(function(pits)
            crater(pits, middle - radius * 0.3, middle - radius * 0.15, radius * 0.27, P.rock)
            if radius > 7 then crater(pits, middle + radius * 0.35, middle + radius * 0.15, radius * 0.17, P.rock) end
        end)
        return c:light{ramps = {[P.rock[2]] = {P.rock[1], P.rock[3]}, [P.rock[3]] = {P.rock[2], P.rock[4]}}}
    end, P.k)
end

--- A strip of rocks, each given as x, y and radius.
local function belt(height, rocks)
    local image = canvas(288, height)
    for i, rock in ipairs(rocks) do image:stamp(asteroid(rock[3], i + height), rock[1], rock[2], {centre = true}) end
    return image
end

local function solarPanel(image, x, y, w, h)
    image:rect(x, y, w, h, P.b):rect(x, y, w, 1, P.c):rect(x, y + 1, w, h // 2 - 1, P.d)
    for column = x + 3, x + w - 2, 4 do image:rect(column, y, 1, h, P.n) end
end

-- A roadside diner on a truss.
local function diner()
    return scene.inked(76, 50, function(c)
        c:rect(2, 29, 72, 2, P.M):rect(37, 8, 2, 38, P.m):rect(35, 40, 6, 3, P.M):rect(37, 46, 2, 2, P.r)
        for _, x in ipairs {1, 60} do
            solarPanel(c, x, 21, 15, 7)
            solarPanel(c, x, 32, 15, 7)
        end
        scene.ball(c, 38, 33, 13, 7, {P.M, P.m, P.e})
        scene.ball(c, 38, 24, 14, 9, {P.w, P.G, P.g})
        c:roundRect(19, 24, 38, 10, 4, P.g):rect(22, 24, 32, 1, P.w):rect(21, 31, 34, 2, P.d)
        for x = 23, 51, 5 do c:rect(x, 26, 4, 4, P.y):rect(x, 26, 4, 1, P.Y) end
        c:rect(29, 28, 2, 2, P.o):rect(44, 28, 2, 2, P.o)
        -- It drifts right under the HUD, so it has no sign board: a beacon on its mast calls the hungry in.
        c:rect(37, 5, 2, 3, P.m):roundRect(35, 2, 6, 4, 1, P.r):rect(36, 2, 2, 1, P.O)
    end, P.k)
end

local function satellite()
    return scene.inked(36, 24, function(c)
        c:rect(4, 15, 28, 1, P.M):rect(17, 7, 2, 5, P.M)
        solarPanel(c, 1, 12, 11, 7)
        solarPanel(c, 24, 12, 11, 7)
        c:rect(14, 11, 8, 10, P.O):rect(14, 11, 3, 10, P.y):rect(14, 17, 8, 1, P.o)
        c:ellipse(18, 4, 6, 4, P.G):rect(10, 0, 16, 4, CLEAR):rect(12, 4, 12, 1, P.w):rect(18, 2, 1, 2, P.M)
        c:set(18, 1, P.r)
    end, P.k)
end

local function comet()
    local image = canvas(72, 20)
    for i, colour in ipairs {alpha(P.d, 0.25), alpha(P.c, 0.35), alpha(P.C, 0.7)} do
        image:polygon({66, 9 + i, 66, 19 - i, 22 * i - 14, 3 * i + 4, 20 * i - 6, 3 * i + 2, 19 * i - 19, 3 * i - 3},
            colour)
    end
    return image:circle(66, 14, 4, P.c):circle(66.5, 14, 2.8, P.w):dots({30, 13, 18, 2, 42, 4, 12, 9}, P.c)
end

local function galaxy()
    local image = canvas(56, 32)
    local tones = {alpha(P.Y, 0.9), alpha(P.S, 0.65), alpha(P.g, 0.5), alpha(P.M, 0.35), alpha(P.M, 0.18)}
    return image:fill(function(x, y)
        local u = (x - 27.5) / 27
        local v = (y - 15.5) / 11 - u * 0.6
        local reach = math.sqrt(u * u + v * v)
        local gap = 0.5 + 0.5 * math.sin(2 * math.atan(v, u) - reach * 9)
        return tones[math.floor((reach + gap * math.min(0.7, reach * 1.8)) * #tones) + 1]
    end)
end

local pieces = {
    ringed_planet = ringedPlanet(),
    ocean_planet = oceanPlanet(),
    lava_planet = lavaPlanet(),
    moon = globe(7, function() return P.rock end):dots({4, 5, 5, 5, 8, 3, 6, 9, 7, 9, 7, 8}, P.rock[3]),
    galaxy = galaxy(),
    comet = comet(),
    diner = diner(),
    satellite = satellite(),
    far_rocks = belt(28, {{12, 17, 5}, {25, 9, 3}, {66, 19, 3}, {104, 13, 8}, {120, 21, 3}, {168, 8, 3}, {205, 18, 6},
        {219, 12, 2}, {258, 20, 4}}):tint(P.violets[4], 0.35),
    near_rocks = belt(40, {{24, 22, 17}, {50, 24, 8}, {128, 22, 11}, {198, 19, 5}, {222, 24, 14}}):tint(P.night, 0.3),
}
for name, image in pairs(pieces) do sprite(name, image) end
pieces.asteroid = asteroid(11, 4)

return pieces
