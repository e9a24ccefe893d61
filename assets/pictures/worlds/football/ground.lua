-- The sky, the mown turf and its chalk lines.

local scene = require "world.scene"
local P = require "palette"

local WIDTH, HEIGHT = 63, 27
local SKY_ROWS, SKY_END = 120, 46

local sky = canvas(2, SKY_ROWS):fill(P.grassDark)
sprite("background", sky:rect(0, 0, sky.w, SKY_END, gradient(P.sky, 0, 0, 0, SKY_END * 0.6)))

local function turf(colour, tufts)
    local image = canvas(WIDTH, HEIGHT):fill(colour)
    local tuft = grid("x.x .x", {x = mix(colour, P.blade, 0.6)})
    for _, place in ipairs(tufts) do image:stamp(tuft, table.unpack(place)) end
    return image
end

tile("ground1", turf(P.grass, {{9, 6}, {44, 18}}))
tile("ground2", turf(P.grassDark, {{20, 20}, {51, 4}}))

-- The mower crossed the stripes along the lanes. Feet stand on row 13.
local ground = {lane = tile("lane", canvas(WIDTH, 35):rect(0, 0, WIDTH, 26, alpha(0xC8F068, 0.28)))}

-- Lines that run into the picture reach from the far touchline to the near one.
local DEPTH = 156

scene.standing("touchline", canvas(160, 2):fill(P.chalk))

local function ring(image, cx, cy, rx, ry)
    return image:ellipse(cx, cy, rx, ry, P.chalk):ellipse(cx, cy, rx - 2, ry - 1.5, CLEAR)
end

local circle = ring(canvas(96, 56), 48, 28, 48, 28):ellipse(48, 28, 4, 2, P.chalk)
scene.standing("halfway", canvas(96, DEPTH):stamp(circle, 0, 50):rect(47, 0, 2, DEPTH, P.chalk))

-- The lines at the goal's end lean with the goal; the goal line is at x 140 on the middle row.
local box = ring(canvas(170, DEPTH), 58, 78, 34, 25):rect(42, 0, 128, DEPTH, CLEAR)
box:ellipse(124, 80, 13, 6, alpha(P.worn, 0.3)):ellipse(126, 80, 8, 3, alpha(P.worn, 0.6))
box:frame(42, 15, 100, 128, P.chalk):rect(42, 15, 2, 128, P.chalk):rect(140, 0, 2, DEPTH, P.chalk)
box:frame(108, 42, 34, 74, P.chalk):rect(108, 42, 2, 74, P.chalk):ellipse(72, 78, 3, 1.5, P.chalk)
scene.standing("penalty_area", box:shear(-0.32, 78))

local TURF = {b = P.blade, d = 0x3A8C48, m = 0x8C8450, W = P.worn, w = P.chalk, y = P.y}
scene.standing("skid", grid([[
    ............WWWWWW..b.b
    ..WW.WWWWWWWmmmmmmWWbbd
    WWWWWWmmWmmmmmmmWWW.dd
    .......WWWWWWWW
]], TURF))
scene.standing("daisies", grid([[
    .w
    wyw.......w
    .w...b...wyw
    .d..b.b...w
    .....d....d
]], TURF))

return ground
