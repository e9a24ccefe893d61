-- What the kegs roll out from behind. All three are as wide, and a keg appears behind their column 138.

local scene = require "world.scene"
local P = require "palette"
local timber = require "timber"
local props = require "props"

local WIDTH = 168
local beam, boards = timber.beam, timber.boards
local PINE, OAK, RED, CREAM = timber.PINE, timber.OAK, timber.RED, timber.CREAM

--- Adds a cover. Its shadow is opaque, as nothing may show between wheels or under boxes.
local function add(name, c)
    scene.standing(name, c:behind(function(ground) ground:roundRect(-8, c.h - 14, WIDTH + 8, 13, 5, P.sandDark) end))
end

local function bale(w, h)
    return scene.inked(w + 2, h + 2, function(c)
        c:roundRect(1, 1, w, h, 2, 0xE8B850)
        c = c:light{ramps = {[0xE8B850] = {P.Y, P.o}}, depth = 2}
        local pick = random(w)
        for y = 3, h - 2, 2 do c:rect(pick(2, w // 2), y, 3, 1, P.o):rect(pick(w // 2, w - 5), y, 3, 1, P.Y) end
        return c:rect(w // 4 + 1, 1, 1, h, P.v):rect(w - w // 4, 1, 1, h, P.v)
    end, P.j)
end

local function barnDoor(c, x, y, w, h)
    c:rect(x, y, w, h, boards({RED[2], RED[3], P.q}, 4, true))
    c:line(x + 1, y + 1, x + w - 2, y + h - 2, CREAM[3]):line(x + w - 2, y + 1, x + 1, y + h - 2, CREAM[3])
    return c:frame(x, y, w, h, CREAM[2])
end

local function powderStore()
    local barn = scene.inked(WIDTH, 80, function(c)
        c:rect(0, 44, 104, 32, boards(PINE, 5, true)):rect(0, 46, 104, 4, P.shade)
        c:rect(0, 24, 104, 21, timber.shingles(OAK))
        beam(c, 0, 22, 108, 3, PINE)
        beam(c, 0, 44, 104, 2, PINE)
        for _, x in ipairs {22, 62} do timber.window(c, x, 53, 13, 11) end
        local roof = {99, 35, 109, 14, 131, 3, 153, 14, 163, 35}
        local gable = canvas(WIDTH, 80):polygon({101, 76, 101, 34, 110, 14, 132, 3, 154, 14, 163, 34, 163, 76},
            boards(RED, 5, true))
        gable:inside(function(eaves) eaves:lines(roof, P.shade, 10) end)
        c:stamp(gable):lines(roof, P.h, 4):lines(roof, CREAM[2], 2)
        beam(c, 101, 37, 3, 39, CREAM)
        beam(c, 160, 37, 3, 39, CREAM)
        c:rect(123, 13, 18, 15, CREAM[2]):rect(124, 14, 16, 13, P.k)
        c:stamp(timber.KEG, 126, 18):rect(122, 27, 20, 3, CREAM[2]):rect(122, 27, 20, 1, P.w)
        timber.sign(c, 132, 33, "GUNPOWDER", P.Y, P.j)
        barnDoor(c, 113, 47, 19, 29)
        barnDoor(c, 132, 47, 19, 29):rect(110, 45, 44, 2, P.e):stamp(timber.LANTERN, 153, 49)
    end, P.j)
    add("powder_store", scene.arrange(barn, {
        {timber.KEG, 84, 78}, {timber.KEG, 96, 78}, {timber.KEG, 90, 67}, {bale(20, 11), 48, 78},
    }))
end

--- A covered wagon with its load stowed underneath.
local function wagon(paint)
    local W, H = 76, 60
    local hood = scene.shape(W, H, "M8 34C5 24 0 12 2 4Q4 0 10 1Q17 5 24 4Q31 5 38 4Q45 5 52 3Q59 3 65 1Q73 0 74 8"
        .. "C75 16 74 26 71 34Z", CREAM, 2)
    hood:inside(function(c)
        c:rect(0, 26, W, 9, function(x, y) return y > 30 - math.abs((x + 3) % 14 - 7) / 2 and CREAM[3] or nil end)
        for _, bow in ipairs {{10, 11, 17}, {24, 24, 28}, {38, 37, 39}, {52, 50, 51}} do
            c:lines({bow[1], 1, bow[2], 14, bow[3], 33}, P.w, 2)
            c:lines({bow[1] + 2, 2, bow[2] + 2, 14, bow[3] + 2, 33}, CREAM[3])
        end
        c:ellipse(68, 19, 7, 19, CREAM[3]):ellipse(68.5, 20, 5.5, 17, P.w):ellipse(69, 23, 4, 15, P.j)
        c:rect(42, 14, 7, 7, paint[1]):frame(42, 14, 7, 7, dither(paint[3], nil))
        c:dots({18, 13, 31, 20, 33, 11}, P.h)
    end)
    local c = canvas(W, H):rect(8, 42, 63, 12, P.j):stamp(hood:outline(P.j))
    c:stamp(scene.inked(W, H, function(bed)
        bed:polygon({3, 33, 73, 33, 71, 46, 6, 46}, boards(paint, 4))
        beam(bed, 2, 32, 72, 3, PINE)
        for _, x in ipairs {8, 37, 66} do beam(bed, x, 35, 2, 11, PINE) end
    end, P.j))
    return scene.arrange(c, {
        {timber.SACK, 34, 57}, {timber.KEG, 42, 48}, {timber.wheel(9), 17, 59}, {timber.wheel(11), 61, 59},
    })
end

local function wagons()
    local c = canvas(WIDTH, 62)
    scene.arrange(c, {{bale(24, 14), 82, 57}, {bale(20, 12), 83, 43}})
    add("wagons", c:stamp(wagon(RED), 0, 0):stamp(wagon(timber.TEAL), 91, 0))
end

local VULTURE = grid([[
    .......jjj
    ..jjjjjsssj
    .jeeewwsjsyj
    jeeenjwjjjyyj
    jeennnjj..jj
    jennnnj
    jnnnnj
    jnjjj
    jj.y.y
]], P)

--- A sandstone block from its outline, its sunlit top, its shaded face and the cracks in it.
local function boulder(c, outline, top, face, cracks)
    return c:stamp(scene.inked(c.w, c.h, function(rock)
        rock:polygon(outline, P.rock):inside(function(facets)
            facets:polygon(face, P.rockShade):polygon(top, P.rockLight):rect(0, 61, c.w, 5, P.rockShade)
            for _, crack in ipairs(cracks) do
                facets:stamp(canvas(c.w, c.h):lines(crack, P.rockLight), 0, 1):lines(crack, P.v)
            end
        end)
    end, P.j))
end

local function freight()
    local c = canvas(WIDTH, 68)
    boulder(c, {-4, 62, -4, 30, 8, 22, 32, 20, 42, 25, 46, 36, 58, 38, 64, 62},
        {-4, 20, 44, 18, 42, 26, 30, 30, 12, 29, -4, 34}, {34, 28, 46, 24, 66, 40, 66, 62, 42, 62, 37, 44},
        {{0, 43, 12, 41, 20, 43}, {18, 30, 20, 36, 30, 38}})
    boulder(c, {56, 62, 60, 38, 69, 33, 72, 21, 80, 17, 98, 17, 105, 22, 106, 32, 114, 35, 118, 62},
        {68, 16, 106, 16, 104, 22, 94, 26, 78, 25, 70, 27}, {96, 25, 108, 20, 120, 40, 120, 62, 101, 62, 99, 42},
        {{69, 34, 80, 37, 92, 35, 98, 37}, {61, 48, 72, 46, 79, 48}, {84, 37, 86, 43, 84, 47}})
    boulder(c, {32, 65, 35, 53, 45, 46, 61, 47, 69, 55, 71, 65}, {34, 44, 66, 44, 62, 51, 52, 54, 35, 54},
        {58, 52, 66, 48, 74, 66, 60, 66}, {{46, 55, 48, 59}})
    c:rect(116, 14, 36, 48, P.j) -- the dark between the crates
    add("freight", scene.arrange(c, {
        {props.saguaro_small, 22, 66}, {timber.crate(26, 20), 152, 65}, {timber.crate(28, 20), 124, 65},
        {bale(26, 14), 124, 44}, {timber.crate(25, 17), 149, 44}, {timber.crate(16, 17), 124, 29},
        {timber.crate(22, 16), 143, 26}, {timber.SACK, 104, 66}, {props.prickly_pear, 86, 67}, {VULTURE, 88, 18},
    }))
end

powderStore()
wagons()
freight()
