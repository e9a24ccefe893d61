-- Everything that grows, and the brushes that paint it over the ruins.

local scene = require "world.scene"
local P = require "palette"

local plants = {}
local function add(name, image) plants[name] = scene.standing(name, image) end

--- A mass of leaves that fills an ellipse: clumps with toothed lower edges, the upper ones laid last.
function plants.foliage(image, cx, cy, rx, ry, tones, seed)
    local roll = random(seed)
    image:ellipse(cx, cy, rx, ry, tones[3])
    for y = cy + ry - 4, cy - ry + 2, -5 do
        local half = rx * math.sqrt(1 - ((y - cy) / ry) ^ 2)
        for x = cx - half + 3, cx + half - 2, 9 do
            local px, py = math.floor(x) + roll(-2, 2), y + roll(-2, 2)
            image:ellipse(px + 1, py + 2, 6, 4, tones[3]):ellipse(px, py, 6, 3.5, tones[2])
            image:dots({px - 4, py + 3, px - 1, py + 4, px + 2, py + 3}, tones[2])
            if (px - cx) / rx + 2 * (py - cy) / ry < roll() then
                image:ellipse(px - 1, py - 2, 4, 1.6, tones[1]):dots({px - 4, py, px - 1, py}, tones[1])
            end
        end
    end
    return image
end

--- An arching frond from x, y that ends `dx`, `dy` away.
local function frond(image, x, y, dx, dy, tones)
    local blade, length = canvas(image.w, image.h), math.sqrt(dx * dx + dy * dy)
    local function along(t) return x + dx * t, y + dy * t - math.abs(dx) * 1.1 * t * (1 - t) end
    for step = 0, math.floor(length) do
        local t = step / length
        local px, py = along(t)
        local girth = math.sin(t * math.pi) * (2 + length / 14)
        blade:circle(px, py + 0.5, 0.8 + girth * 0.5, tones[2])
        if step % 3 == 0 then blade:line(px, py, px + dx / length * 2, py + girth + 1, tones[2], 1.5) end
    end
    image:stamp(blade:light{ramps = {[tones[2]] = {tones[1], tones[3]}}}:outline(P.F))
end

function plants.fern(image, x, y, size)
    for i, tip in ipairs {{-0.35, -1}, {0.4, -0.95}, {-0.8, -0.6}, {0.85, -0.55}, {-1, -0.15}, {1, -0.15}} do
        frond(image, x, y, tip[1] * size, tip[2] * size, i <= 2 and P.DARK_LEAF or P.LEAF)
    end
    return image
end

function plants.vine(image, x, y, length)
    for step = 0, length do
        local px = x + math.floor(1.2 * math.sin(step / 4 + x) + 0.5)
        image:set(px, y + step, P.F)
        if step % 3 == 0 then
            local side = step % 2 == 0 and px + 1 or px - 2
            image:rect(side, y + step, 2, 2, P.l):set(side, y + step, P.L)
        end
    end
    return image
end

local palm = scene.inked(72, 84, function(c)
    c:stamp(scene.shape(72, 84, "M25 83Q27 46 34 20H38Q32 50 33 83Z", P.LEATHER, 2))
    c:inside(function(bark) for y = 26, 82, 5 do bark:rect(0, y, 72, 1, P.h) end end)
end, P.k)
for i, tip in ipairs {{-22, 19}, {23, 20}, {-14, -14}, {16, -13}, {-32, 6}, {32, 7}, {-26, -6}, {27, -5}} do
    frond(palm, 36, 19, tip[1], tip[2], i <= 4 and P.DARK_LEAF or P.LEAF)
end
for _, x in ipairs {33, 38} do scene.ball(palm:circle(x, 23, 3.4, P.k), x, 23, 2.5, 2.5, P.LEATHER) end
add("palm", plants.fern(palm, 29, 82, 13))

local tree = scene.inked(130, 128, function(c)
    c:stamp(scene.shape(130, 128, "M34 127Q56 112 56 76L30 46H40L62 62L64 40H72L73 60L96 44H104L77 76Q76 112 100 127"
        .. "H84L70 116L66 127H58L58 117L48 127Z", P.LEATHER, 4))
    c:lines({63, 74, 62, 96, 57, 112}, P.h):lines({69, 84, 70, 104, 78, 116}, P.h)
    plants.foliage(plants.foliage(c, 30, 46, 25, 13, P.DARK_LEAF, 1), 100, 44, 25, 14, P.DARK_LEAF, 2)
    plants.foliage(c, 64, 25, 44, 20, P.LEAF, 3)
end, P.F)
for _, vine in ipairs {{18, 34}, {38, 46}, {88, 26}, {110, 42}} do plants.vine(tree, vine[1], 56, vine[2]) end
add("tree", tree)

local BLOOM = grid(".R.R RRyrr .yYy Rryrq .r.q", P)
local bush = scene.inked(52, 28, function(c) plants.foliage(c, 26, 15, 21, 10, P.LEAF, 8) end, P.F)
add("bush", bush:stamp(BLOOM, 11, 11):stamp(BLOOM, 26, 6):stamp(BLOOM, 35, 15):shadow(27, 25, 24, 3, P.shade))
add("bracken", plants.fern(canvas(48, 28), 24, 25, 20):shadow(24, 25, 16, 2, P.shade))
add("flowers", grid([[
    ..w..........Y
    .wyw........YoY
    ..w.....w....Y
    ..f.l..wyw.l.f
    .lfl....w...lf
    ........f
]], P))
return plants
