-- The rim and the soft shadow around it keep a button's silhouette when the game draws it translucent over busy
-- scenery, and let it stand on any world's colour and on a dimmed page.

local S = require "interface.style"
local symbols = require "symbols"

local OUTLINE, HALO = 3.5, 3

--- A face of `w` x `h` around the origin, above its darker edge.
local function body(w, h, radius, depth, colour)
    local face = S.box(-w / 2, -h / 2, w, h, radius)
    local whole = S.box(-w / 2, -h / 2, w, h + depth, radius)
    return {
        S.faded(0.22, S.line(whole, S.INK, 2 * (OUTLINE + HALO))),
        S.faded(0.3, S.line(whole, S.INK, 2 * (OUTLINE + HALO / 2))),
        S.inked(whole, darker(colour, 0.36), OUTLINE),
        S.fill(face, lighter(colour, 0.4)),
        S.clipped(face, S.at(0, depth / 2, S.fill(face, colour))),
    }
end

--- The arrows stand over the lanes, where the hero stays under them: their face is clear glass inside a dark rim
--- and a thin white ring, which darken or lighten what lies under them but never tint it, so the hero shows in his
--- own colours. The rim and the outlined symbol carry the silhouette.
local GLASS, RING = 0.12, 2.5

local function glass(w, colour)
    local rim = S.circle(0, 0, w / 2)
    return {
        S.faded(0.22, S.line(rim, S.INK, 2 * (OUTLINE + HALO))),
        S.faded(0.3, S.line(rim, S.INK, 2 * (OUTLINE + HALO / 2))),
        S.faded(GLASS, S.fill(rim, colour)),
        S.line(rim, S.INK, 2 * OUTLINE),
        S.line(S.circle(0, 0, w / 2 - OUTLINE - RING / 2), S.WHITE, RING),
    }
end

--- The symbol inside an outline of ink, which reads on any colour that the glass lets through.
local function outlined(symbol, width)
    local around = {}
    for turn = 0, 7 do
        local angle = turn * math.pi / 4
        around[#around + 1] = S.at(width * math.cos(angle), width * math.sin(angle), symbol(S.INK, S.INK))
    end
    return around
end

local GLASS_BUTTONS = {up = true, down = true}

-- Name, colour, the picture's size, the face's where it is to be smaller than that allows, and how far the button
-- stands below the picture's middle.
local BUTTONS = {
    {"options", S.BLUE, 96}, {"back", S.CORAL, 96}, {"share", S.TEAL, 96}, {"rateus", S.AMBER, 96},
    {"music", S.VIOLET, 96}, {"music_off", S.SLATE, 96}, {"sound", S.VIOLET, 96}, {"sound_off", S.SLATE, 96},
    {"facebook", S.TEAL, 96}, {"twitter", S.TEAL, 96},
    {"up", S.SKY, 96}, {"down", S.SKY, 96}, {"fire", S.CORAL, 96},
    {"heart", S.ROSE, 96},
    -- These two stand under the menu's phone, so they sit low in their pictures.
    {"check", S.GREEN, 96, nil, 8}, {"play", S.GREEN, 112, 88, 8},
    {"restart", S.GREEN, 112, 68}, -- leaves room for the advertisement's reward on its left
    {"rating", S.ORANGE, 76}, {"rewarded", S.VIOLET, 76}, {"email", S.SKY, 76}, {"plus_small", S.GREEN, 48},
}

for _, button in ipairs(BUTTONS) do
    local name, colour, size, face, drop = table.unpack(button)
    local depth = math.floor(size / 15)
    face = face or size - depth - 2 * (OUTLINE + HALO)
    local scale, shade = face / 86, darker(colour, 0.3)
    local draw, base = symbols[name], nil
    if GLASS_BUTTONS[name] then
        base = {glass(face, colour), S.at(0, 0, outlined(draw, 3), scale)}
    else
        base = {body(face, face, face / 2, depth, colour), S.at(0, 3 * scale, draw(shade, colour), scale)}
    end
    tile("btn_" .. name, S.drawCentred(size, size, S.at(0, (drop or 0) - depth / 2, {
        base,
        S.at(0, 0, draw(S.WHITE, mix(colour, shade, 0.5)), scale),
    })))
end

-- The price is centred 4 below the middle.
tile("btn_buy", S.drawCentred(170, 88, S.at(0, 2, body(154, 60, 30, 6, S.VIOLET))))
