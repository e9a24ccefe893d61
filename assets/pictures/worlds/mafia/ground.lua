-- The sky, the wet asphalt with its three lanes, the pavement and what lies and shines on the road.

local scene = require "world.scene"
local P = require "palette"

local WIDTH, HEIGHT = 63, 27
local SKY_ROWS, SKY_END = 120, 46

local ground = {}

local function add(name, c) ground[name] = scene.standing(name, c) end

local sky = canvas(2, SKY_ROWS):fill(P.asphalt)
sprite("background", sky:rect(0, 0, sky.w, SKY_END, gradient(P.sky, 0, 0, 0, SKY_END)))

--- Lays glints of water on `c`, each as x, y and length.
local function glints(c, colour, list)
    for _, glint in ipairs(list) do c:rect(glint[1], glint[2], glint[3], 1, colour) end
    return c
end

tile("asphalt1", glints(canvas(WIDTH, HEIGHT):fill(P.asphalt), P.sheen, {{5, 4, 9}, {11, 6, 4}, {38, 17, 7}}))
tile("asphalt2", glints(canvas(WIDTH, HEIGHT):fill(P.asphalt), P.sheen, {{33, 8, 6}, {12, 21, 10}, {50, 23, 3}}))

-- Feet stand on row 22, in the strip that tyres have polished.
local lane = canvas(WIDTH, 53):rect(0, 12, WIDTH, 19, P.worn)
glints(lane, P.worn, {{0, 10, 22}, {30, 11, 27}, {8, 31, 30}, {44, 32, 16}})
glints(lane, P.asphalt, {{4, 16, 19}, {34, 16, 8}, {24, 26, 24}, {54, 26, 5}})
lane:rect(14, 39, 32, 2, P.marking):rect(14, 41, 32, 1, P.worn):dots({20, 40, 21, 40, 39, 39}, P.pavement)
ground.lane = tile("lane", lane)

local function pavement()
    local c = canvas(192, 17):rect(0, 0, 192, 11, P.pavement):rect(0, 0, 192, 2, P.pavementDark)
    for x = 6, 191, 16 do c:line(x, 2, x - 4, 10, P.pavementDark) end
    c:rect(0, 11, 192, 1, P.pavementLight):rect(0, 12, 192, 3, P.pavementDark):rect(0, 15, 192, 2, P.gloom)
    for x = 2, 191, 32 do c:rect(x, 11, 1, 4, P.worn) end
    return c:rect(106, 12, 17, 3, function(x) return x % 3 == 0 and P.e or P.k end)
end

--- A light's reflection, broken by the wet road into strokes that shorten towards the viewer.
local function reflection(colour, w, h, seed)
    local c, pick = canvas(w + 12, h), random(seed)
    for y = 0, h - 1, 2 do
        local strength = 1 - y / h
        local length = w * (0.25 + 0.75 * strength) * (0.55 + 0.45 * pick())
        local x = (c.w - length) / 2 + pick(-4, 4)
        c:rect(x, y, length, 1, alpha(colour, 0.08 + 0.22 * strength))
        c:rect(x + length * pick() / 2, y, length / 3, 1, alpha(colour, 0.25 * strength))
    end
    return c
end

--- A puddle that mirrors the sky and a sign, with a ring where a drop has fallen.
local function puddle(colour)
    local function water(c, y, paint)
        return c:ellipse(22, 6 + y, 20, 4, paint):ellipse(36, 9 + y, 17, 3.5, paint):ellipse(13, 11 + y, 7, 1.5, paint)
    end
    local c = water(water(canvas(54, 15), -1, P.gloom), 0, P.sky[3])
    return c:inside(function(mirror)
        mirror:rect(0, 8, 54, 7, P.sky[4]):ellipse(14, 6.5, 6, 2, P.far):ellipse(14, 6.5, 4.5, 1, P.sky[3])
        glints(mirror, alpha(colour, 0.55), {{26, 4, 9}, {29, 6, 12}, {27, 8, 8}, {32, 10, 6}})
    end)
end

local function manhole()
    local c = canvas(30, 12):ellipse(14, 6.5, 13, 5, P.gloom):ellipse(14, 6, 12, 4.3, P.pavementDark)
    return c:ellipse(14, 6, 10, 3.2, function(x, y) return (x + y * 2) % 4 < 2 and P.worn or nil end)
end

add("pavement", pavement())
add("pink_reflection", reflection(P.pink, 52, 62, 1))
add("mint_reflection", reflection(P.mint, 40, 50, 2))
add("lamp_reflection", reflection(P.amber, 22, 84, 3))
add("pink_puddle", puddle(P.pink))
add("amber_puddle", puddle(P.amber):flipX())
add("manhole", manhole())
add("playing_cards", grid([[
    ..wwwww
    ..wwrww...wwwww
    .wwrrww...wwkwww
    .wwwww.....wkkww
    .ggggg.....wwwww
    ...........ggggg
]], P):tint(P.asphalt, 0.55))

return ground
