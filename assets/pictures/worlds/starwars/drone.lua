-- The drone: one glaring eye in violet armour, with a pair of snapping claws.

local scene = require "world.scene"
local P = require "palette"

local SIZE = scene.ACTOR_HEIGHT

local EYE = grid([[
    .kkkkk
    kMMMMMkkk
    kmmmMMMMMkkk
    kkkkmmmMMMMMkkk
    kgggkkkmmmMMMMMk
    kGwwgggkkkmmmmMk
    kwwwwwfflfkkkkmk
    kwwwwflLlkklfgkk
    kwwwwflwwkklfwk
    kwwwwflwlkklfwk
    kGwwwflllkklfwk
    kGwwwfllLkkLfGk
    .kGwwwfLLLLfGk
    .kgGGwwffffGgk
    ..kkgGGGGGgkk
    ....kkkkkkk
]], P)

local HORN = grid([[
    kkk
    kVVkkk
    .kVVVVkkk
    ..kvvVVVVkk
    ...kuvvvVVVk
    ....kuuvvvvVk
    .....kuuvvvvk
    .....kuuuvvvk
]], P)

local JET = grid([[
    kkk
    kMMkkk
    kMmkMMk
    kmmkmmk
    kmekmmk
    kmekeek
    keekeek
    kenkkk
    kkk
]], P)

local CLAWS = {
    open = grid([[
        ...kkkk
        ..kGGGGk
        .kGgkkkGk
        kMgk...k
        kMmk
        kmgk...k
        .kggkkkgk
        ..kMgggk
        ...kkkk
    ]], P),
    shut = grid([[
        .
        ...kkkk
        .kkGGGGkk
        kMGgkkGGGk
        kMmkkkkkk
        kmggkkgggk
        .kkMgggkk
        ...kkkk
    ]], P),
}

local function shell()
    return scene.inked(SIZE, SIZE, function(c)
        scene.ball(c, 26, 21, 14, 13, {P.V, P.v, P.u})
        c:inside(function(seams)
            seams:lines({20, 9, 18, 14, 17, 20, 18, 27, 21, 33}, P.j):line(12, 22, 17, 22, P.j)
            seams:lines({19, 28, 25, 31, 33, 31, 38, 28}, P.j):dots({20, 18, 20, 24, 15, 18}, P.Y)
        end)
    end, P.k)
end

local function arm(image, points, claw)
    image:stamp(scene.inked(SIZE, SIZE, function(c) c:lines(points, P.M, 2) end, P.k))
    return image:stamp(CLAWS[claw], points[5], points[6] - 4)
end

local function drone(pose)
    local image = canvas(SIZE, SIZE)
    for i, colour in ipairs {P.f, P.l, P.L} do image:ellipse(8, 21.5, pose.flame + 2 - 2 * i, 4.6 - i, colour) end
    image:stamp(HORN:recolour{[P.V] = P.v, [P.v] = P.u, [P.u] = P.j}, 20, 2 + pose.flap)
    arm(image, {30, 30, 35, 33, 38, 31 - pose.flap}, pose.far)
    image:stamp(HORN, 7, 28 - pose.flap, {flipY = true}):stamp(HORN, 9, 5 + pose.flap):stamp(JET, 7, 17)
    image:stamp(shell()):stamp(EYE, 25, 12)
    return arm(image, {22, 32, 23, 37, 28, 36 + pose.flap}, pose.near):shift(0, pose.flap)
end

local GLOW = {24, scene.FEET + 1, 14, 2.5, alpha(P.v, 0.28)}

actor("enemy_stayup", drone {flame = 8, flap = -1, near = "shut", far = "open"}, {shadow = GLOW})
actor("enemy_staydown", drone {flame = 5, flap = 1, near = "shut", far = "shut"}, {shadow = GLOW})
local level = drone {flame = 7, flap = 0, near = "open", far = "open"}
actor("enemy_stay", level, {shadow = GLOW, wos = "enemy_wos", hit = "enemy_hit"})

return level
