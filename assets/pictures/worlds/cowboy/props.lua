-- Plants, animals and odds and ends. What lies between the lanes has no outline and keeps to the sand's colours.

local scene = require "world.scene"
local P = require "palette"
local timber = require "timber"

local props = {}

local function add(name, image) props[name] = scene.standing(name, image) end

--- Adds something that stands up, with its shadow.
local function addUpright(name, image, shadowWidth)
    image = image:pad(3, 0, 3, 2)
    add(name, image:shadow(image.w / 2 + 1, image.h - 3, shadowWidth / 2, 2.5, P.shade))
end

local GREENS = {ramps = {[P.l] = {P.L, P.f}}, depth = 1}

--- A ribbed cactus from its limbs, trunk last; each is a thickness and a list of points.
local function saguaro(w, h, limbs)
    return scene.inked(w, h, function(c)
        for _, limb in ipairs(limbs) do c:lines(limb[2], P.l, limb[1]) end
        c = c:rect(0, h - 1, w, 1, CLEAR):light(GREENS)
        for _, limb in ipairs(limbs) do
            local x, top = limb[2][1], limb[2][2]
            c:line(x, top, x, limb[2][4] - 2, function(_, y) return y % 5 > 0 and P.f or P.Y end)
        end
        return c
    end, P.j)
end

addUpright("saguaro", saguaro(30, 46, {
    {5, {4, 14, 4, 25, 7, 28, 13, 28}}, {5, {25, 9, 25, 18, 22, 21, 16, 21}}, {7, {14, 4, 14, 45}},
}), 20)
addUpright("saguaro_small", saguaro(22, 28, {
    {3, {3, 8, 3, 14, 5, 16, 9, 16}}, {3, {17, 11, 17, 17, 15, 19, 11, 19}}, {5, {10, 3, 10, 27}},
}), 14)

addUpright("prickly_pear", grid([[
    .............rR
    ....R.......jrrj
    ...jrj.....jLLllj
    ..jLLlj...jLLlYlfj
    .jLYllfj..jLllllfj
    .jLlllfj..jLYlllfj
    .jLllYfj..jllllffj
    ..jllfjjjjjjllffj.jjj
    ...jjfjLLlljjffj.jLllj
    .....jLLlYllfjj.jLlYlfj
    .....jLllllllfjjjLlllfj
    .....jLYlllYlfjLljllfj
    .....jllllllffjllfjjj
    ......jllYlffjlffj
    .......jjjjjjjjjj
]], P), 20)

local fence = canvas(62, 15)
timber.beam(fence, 0, 3, 62, 2, timber.PINE):rect(0, 8, 42, 2, P.u):line(42, 8, 56, 12, P.u, 2)
for _, x in ipairs {3, 21, 39, 56} do timber.beam(fence, x, x % 2, 3, 15 - x % 2, timber.PINE) end
add("fence", fence:pad(0, 0, 0, 1):behind(function(c) c:rect(0, 14, 62, 2, P.track) end))

-- The sheriff's dapple grey, saddled and waiting.
addUpright("horse", grid([[
    .......j..j
    ......jwjjgj
    .....jjwgeejj
    ....jeewwweeej
    ....jewwwwweeej
    ...jwwjwwwwgeej
    ..jwwwjwwwwgeeej
    .jwwwwwwqwwwgeej
    jggwwwwqgwwwgeeej...jj.....jj
    jgjgwwqgjwwwwgeej..jHhj...jHj
    jggqqqgjjwwwwwgeejjjHHhjjjHhjjjjjj
    .jgggjj.jwwwwwwgewwrhHHHHHhjrwwwwwjjj
    ..jjj...jwwwwwwwwwwrrhhhhhjrrwwwwwwjeej
    ........jwwwwwwwwwwryrrhjrryrwwgwwwgjeej
    ........jwwwwgwwwwwrrrrhjrrrrwwwwgwgjeeej
    ........jwwwwwwwgwwqqqqhjqqqqwgwwwwgjeeej
    ........jgwwwwwwwwwwwwwhjwwwwwwwwwwgjeeej
    .........jgwwwwgwwwwwwjmmjwwgwwwwwggjeeej
    ..........jgwwwggggggggjjggggjwwwwgj.jeej
    ..........jgjwwgjjjjjjjjjjjjjgjwwwgj.jeej
    ..........jgjwwj...........jggjjwwgj.jej
    ..........jgjwgj............jggjjwwgj.j
    ..........jgjwgj.............jgj.jwgj
    ..........jgjwgj.............jgj.jwgj
    ..........jgjwgj.............jgj.jwgj
    .........jejwwgj............jeejjwwgj
    .........jjjeeej............jjjjjeeej
    ...........jjjjj................jjjjj
]], P), 36)

add("hens", grid([[
    .......rr
    v.....vwwv
    wv....vwjyy
    wwvvvvwwrv............v
    vwwwwwwwv......vvvvvvuv
    vwggwwwwv...r.vWWWWWuuv
    .vwwggwv...rvWWWWuuWWv
    ..vvvvv....vjWvWWWWuv
    ...o.o.....yvv.vvvvv
    ...oooo..y.......o.o
]], P))

local SAND = {l = P.sandLight, t = P.track, r = P.rut, d = P.sandDark, w = P.w, g = 0xB8B068, G = 0x9C9C5C}

add("tufts", grid([[
    ....g
    .g..g..g
    ..g.g.g
    g.gGg.G.g
    .GgGGGGG...........g..g
    .tGGGGGttt.......g.g.G
    ..ttttttt.........GgGG
    .................ttGGttt
]], SAND))

add("pebbles", grid([[
    ...lll
    ..lllttr
    .llttttrr
    .rtttrrrd........ll
    ttddddddttt.....lttr
    ..ttttttt.......rrddt
    ...........lt
    ...........rdt
]], SAND))

local hoofprints = canvas(46, 10)
for step = 0, 4 do
    hoofprints:stamp(grid(".rrr r... .rrr", SAND), step * 10, step % 2 * 4 + step // 2)
end
add("hoofprints", hoofprints)

add("horseshoe", grid([[
    ..ddddd
    .dlrrrdd
    dd.....dd
    dr.....rd
    .dd...dd
    ddt...tdd
]], SAND))

add("steer_skull", grid([[
    .l...............l
    lw...............wl
    lwl....wwwww....lwr
    .rwwwlwwwwwwwlwwwr
    ..rrrrwwwwwwlrrrr
    .....rwddwddlr
    .....rwddwddlr
    ......rwwwwlrttt
    ....tttrwwlrttttt
    .....ttrwdlrtttt
    .......trrrtt
]], SAND))

return props
