-- The coin and the two markers. They mean the same in every world, so they keep their shapes and hues.

local scene = require "world.scene"

local bonus = {}

local COLOURS = {
    k = scene.INK, w = 0xFFFFFF,
    Y = 0xFFF3A8, y = 0xFFC93C, o = 0xD9822B,
    R = 0xFF9A5C, r = 0xF5333C, q = 0xA3183C,
    B = 0xC8F6FF, b = 0x3CB4F5, n = 0x2458C4,
}

local COIN = [[
    ....kkkkk
    ..kkYYYyykk
    .kYYyoooyyyk
    .kYyoyyyyyok
    kYyoyyYyyYyok
    kYoyyYYoyyYok
    kYoyyYYoyyYok
    kyoyyYYoyyYok
    kyyoyyoyyYyok
    .kyyyyyyYyok
    .kyyyYYYyook
    ..kkoooookk
    ....kkkkk
]]

-- The red marker takes the heat down: an arrow on a round badge.
local ARROW = [[
    ...www
    ...www
    ...www
    wwwwwwwww
    .wwwwwww
    ..wwwww
    ...www
    ....w
]]
local SNOWFLAKE = [[
    ....w
    .w..w..w
    ..w.w.w
    ...www
    wwwwBwwww
    ...www
    ..w.w.w
    .w..w..w
    ....w
]]

-- An aura's canvas is centred on the enemy's feet.
local AURA_WIDTH, AURA_HEIGHT, FEET_X, FEET_Y = 48, 96, 24, 48

local function redBadge(P)
    return scene.inked(20, 20, function(c)
        c:circle(9.5, 9.5, 8.5, P.w):circle(9.5, 9.5, 7.5, P.q):circle(9.2, 8.9, 6.8, P.r)
        c:stamp(grid(ARROW, P), 5, 6)
    end, P.k)
end

local function blueBadge(P)
    local function diamond(c, radius, colour)
        c:polygon({11.5, 11.5 - radius, 11.5 + radius, 11.5, 11.5, 11.5 + radius, 11.5 - radius, 11.5}, colour)
    end
    return scene.inked(24, 24, function(c)
        diamond(c, 10.4, P.B)
        diamond(c, 9.4, P.n)
        c:stamp(grid(SNOWFLAKE, P), 7, 7)
    end, P.k)
end

--- Tongues of fire that lean back from the run.
local function flames(P)
    local fire = "M10 50C0 44 3 34 2 24Q6 27 8 31C10 24 6 18 8 10Q14 14 16 20C19 15 17 9 18 4C26 8 28 13 29 18"
        .. "Q33 15 32 9C40 15 39 22 40 28Q43 26 43 22C48 34 47 45 38 50Q24 54 10 50Z"
    local function layer(colour, scale)
        return ('<path d="%s" fill="$%s" transform="translate(24 50) scale(%s) translate(-24 -50)"/>')
            :format(fire, colour, scale)
    end
    return pixelSvg(AURA_WIDTH, AURA_HEIGHT, layer("r", 0.98) .. layer("R", 0.8) .. layer("Y", 0.6), P):outline(P.q)
end

-- Each crystal's foot, its tip and half its width.
local CRYSTALS = {{18, 9, 11, 5}, {29, 37, 12, 5}, {24, 23, 4, 6}, {15, 2, 24, 4}, {33, 45, 25, 4}, {11, 2, 39, 3},
    {37, 46, 40, 3}}

local function ice(P)
    local image = scene.inked(AURA_WIDTH, AURA_HEIGHT, function(c)
        c:ellipse(FEET_X, FEET_Y, 21, 5, P.b):ellipse(FEET_X, FEET_Y - 1, 19, 4, P.B)
    end, P.n)
    for _, crystal in ipairs(CRYSTALS) do
        local foot, tipX, tipY, half = table.unpack(crystal)
        local x, y = tipX + (foot - tipX) * 0.22, tipY + (FEET_Y - tipY) * 0.22
        image:stamp(scene.inked(AURA_WIDTH, AURA_HEIGHT, function(c)
            c:polygon({foot - half, FEET_Y, x - half, y, tipX, tipY, x + half, y, foot + half, FEET_Y}, P.b)
            c:polygon({foot - half, FEET_Y, x - half, y, tipX, tipY, foot, FEET_Y}, P.B)
        end, P.n))
    end
    return image
end

--- Adds the coin and both markers, and returns the coin. Options: `colours` replaces entries of the palette above;
--- `badgeX` and `badgeY` move the badges from their place, 9 pixels above the feet, to keep a face free.
function bonus.add(options)
    options = options or {}
    local P = {}
    for key, colour in pairs(COLOURS) do P[key] = options.colours and options.colours[key] or colour end
    local function badge(name, image)
        sprite(name, image, {origin = {image.w // 2 - (options.badgeX or 0), image.h // 2 - (options.badgeY or 0)}})
    end
    badge("bonus_red", redBadge(P))
    badge("bonus_blue", blueBadge(P))
    sprite("bonus_red_bg", flames(P))
    sprite("bonus_blue_bg", ice(P))
    return sprite("bonus_coin_small", grid(COIN, P))
end

return bonus
