-- The temple's three terraces, from behind which the bombs come running.

local scene = require "world.scene"
local P = require "palette"
local masonry = require "masonry"
local plants = require "plants"

local WIDTH, HEIGHT = 168, 96
local SANDSTONE = {[P.stoneLight] = 0xF4D8A0, [P.stone] = 0xD4A874, [P.stoneShade] = 0xA07458, [P.joint] = 0x74503C}
local RED_PAINT = {[P.stoneLight] = P.R, [P.stone] = P.r, [P.stoneShade] = P.q, [P.joint] = P.y}

--- Adds a terrace: a long wall that ends in a gate tower with a god's face, or with a dark gate where a button of the
--- HUD may stand over it; `dress` adds what sets it apart.
local function terrace(name, seed, gem, dress, gate)
    local image = masonry.wall(canvas(WIDTH, HEIGHT), "M0 48H104V92H0Z", seed)
    masonry.frieze(image, 0, 42, 102)
    masonry.wall(image, "M101 38H153L155 92H99Z", seed + 1)
    image:stamp(masonry.frieze(canvas(WIDTH, HEIGHT), 99, 33, 57):recolour(RED_PAINT))
    if gate then
        masonry.carve(image, "M114 92V64Q114 54 127 54Q140 54 140 64V92Z", {P.n, P.k, P.k}, 1)
    else
        image:stamp(masonry.face(canvas(WIDTH, HEIGHT), 111, 46, gem):recolour(SANDSTONE))
    end
    dress(image)
    scene.standing(name, image:shadow(90, 92, 76, 4, P.shade))
end

local function overgrowth(image, x, y, rx, seed)
    image:stamp(scene.inked(WIDTH, HEIGHT, function(c) plants.foliage(c, x, y, rx, 9, P.LEAF, seed) end, P.F))
    for offset = 4 - rx, rx - 4, 9 do plants.vine(image, x + offset, y + 7, 10 + (x + offset) * 7 % 17) end
end

terrace("shrine", 1, P.RED, function(image)
    image:stamp(masonry.wall(canvas(WIDTH, HEIGHT), "M106 33V24H112V16H120V8H135V16H143V24H149V33Z", 6), 0, 0,
        {behind = true})
    masonry.brazier(image, 88, 42)
    overgrowth(image, 44, 40, 26, 2)
end)

terrace("clockwork", 11, P.WATER, function(image)
    masonry.carve(image, "M40 88V62L48 55H86L94 62V88Z", {P.F, P.n, P.n}, 1, function(c)
        for _, cog in ipairs {{56, 73, 11}, {80, 68, 9}, {76, 87, 6}} do
            local x, y, radius = table.unpack(cog)
            for tooth = 1, radius do
                local angle = tooth / radius * 2 * math.pi
                c:circle(x + (radius + 1) * math.cos(angle), y + (radius + 1) * math.sin(angle), 1.8, P.o)
            end
            scene.ball(c, x, y, radius, radius, P.BRASS):circle(x, y, radius * 0.6, P.o):circle(x, y, 2.5, P.k)
        end
    end)
    overgrowth(image, 104, 36, 11, 5)
    plants.fern(image, 20, 91, 18)
end)

terrace("rampart", 21, P.BRASS, function(image)
    overgrowth(image, 72, 44, 22, 7)
    masonry.brazier(image, 146, 33)
    plants.fern(plants.fern(image, 96, 93, 22), 34, 93, 18)
    plants.fern(image, 152, 93, 12)
end, true)
