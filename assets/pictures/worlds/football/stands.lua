-- The stands and their crowd. A block has a seated and a cheering frame.

local scene = require "world.scene"
local P = require "palette"

local WIDTH, HEIGHT, ROWS, ROW_STEP, SEAT_STEP = 80, 50, 4, 9, 10
local AISLE = 6

local FANS = {
    seated = [[
        ...hhhh
        ..hhhhhh
        ..hssssh
        ..skssks
        ..ssssst
        ...sttt
        ..ccccdd
        .cccccccd
        .scccccds
        .scccddds
    ]],
    cheering = [[
        s..hhhh..s
        s.hhhhhh.s
        c.hssssh.d
        c.skssks.d
        ccssqqstdd
        .ccsqqtdd
        ..cccccd
        ..cccccd
        ..ccccdd
        ..cccddd
        ..nn..nn
        ..nn..nn
    ]],
}
local HOME_SHIRTS, AWAY_SHIRTS = {P.r, P.r, P.r, P.r, P.q, P.w, P.R}, {P.v, P.v, P.V, P.y}
local HAIR = {P.h, P.h, P.h, P.c, P.h, P.o, P.g}
local SKIN = {P.S, P.s, P.s, P.B, P.b, P.c}

local function fan(pose, shirt, pick)
    local skin = pick(SKIN)
    return grid(FANS[pose], {
        h = pick(HAIR), s = skin, t = darker(skin), k = mix(skin, P.k, 0.75), q = P.q, n = P.n,
        c = shirt, d = darker(shirt),
    })
end

--- Draws rows of fans between two columns. `pose(pick)` says what each is doing.
local function crowd(image, left, right, shirts, pick, pose)
    for row = 0, ROWS - 1 do
        local y = 9 + row * ROW_STEP
        image:rect(left, y, right - left, ROW_STEP, P.terrace):rect(left, y + 5, right - left, 4, P.step)
        for x = left + row % 2 * 4, right - SEAT_STEP, SEAT_STEP do
            local doing = pose(pick)
            image:stamp(fan(doing, pick(shirts), pick), x, doing == "cheering" and y - 3 or y - 1)
        end
    end
    return image:tint(P.haze, 0.2)
end

--- The same people are in both frames: most leap up on the second `beat`, a few on the first.
local function block(beat)
    local image = crowd(canvas(WIDTH, HEIGHT), AISLE, WIDTH, HOME_SHIRTS, random(11), function(pick)
        return (pick(4) == 1) == (beat == 1) and "cheering" or "seated"
    end)
    for y = 9, HEIGHT - 1, 3 do image:rect(0, y, AISLE, 2, P.haze):rect(0, y + 2, AISLE, 1, P.e) end
    image:behind(function(c) c:rect(0, 6, WIDTH, HEIGHT, P.e):rect(0, 5, WIDTH, 2, P.w) end)
    return image:rect(0, HEIGHT - 6, WIDTH, 6, P.g):rect(0, HEIGHT - 6, WIDTH, 1, P.w)
end

local stands = {block = scene.standing("building", block(1))}
scene.standing("building_goal", block(2))

-- The visitors' fans have nothing to cheer, so a still picture covers their block.
local away = crowd(canvas(WIDTH, HEIGHT), AISLE, WIDTH, AWAY_SHIRTS, random(3), function() return "seated" end)
away:behind(function(c) c:rect(AISLE, 7, WIDTH, 3, P.e):rect(AISLE, 5, WIDTH, 2, P.w) end)
scene.standing("away_fans", away:rect(0, HEIGHT - 6, WIDTH, 6, CLEAR))

-- A big flag, waved from the seats.
scene.standing("flag", scene.inked(28, 30, function(c)
    for x = 2, 25 do
        local y, lit = math.floor(3.5 + math.sin(x / 3.5)), math.cos(x / 3.5) > -0.3
        local chevron = 8 - math.abs(x - 14) // 2
        c:rect(x, y, 1, 14, lit and P.r or P.q):rect(x, y + chevron, 1, 4, lit and P.y or P.o)
    end
    c:rect(1, 1, 1, 28, P.Y)
end, P.n))

--- A bedsheet that the fans hang over their block.
local function banner(name, text, cloth, ink)
    local words = lettering(text, ink)
    local w = words.w + 8
    return scene.standing(name, scene.inked(w + 2, 13, function(c)
        c:polygon({1, 1, w / 2, 2, w + 1, 1, w + 1, 11, w / 2, 12, 1, 11}, cloth)
        return c:light():stamp(words, 5, 4)
    end, P.n))
end

stands.banner = banner("banner_reds", "GO REDS", P.r, P.w)
banner("banner_mum", "HI MUM", P.w, P.N)

-- Sponsors' boards along the far touchline, each as text and colour. They are cool, so that heads show on them.
local function hoardings(name, boards)
    local image = canvas(160, 15):rect(0, 0, 160, 13, P.n):rect(0, 13, 160, 2, scene.SHADOW)
    for i, board in ipairs(boards) do
        local x = (i - 1) * 40
        image:stamp(canvas(39, 11):fill(board[2]):light(), x, 1)
        image:stamp(lettering(board[1], lighter(board[2], 0.65)), x + 20, 6, {centre = true})
    end
    return scene.standing(name, image)
end

stands.hoardings = hoardings("hoardings1", {{"HOT PIES", P.d}, {"BOOTS", P.N}, {"ORANGES", P.d}, {"FIZZ", P.n}})
hoardings("hoardings2", {{"FAIR PLAY", P.N}, {"MILK", P.d}, {"CUP FINAL", P.n}, {"SOCKS", P.N}})

return stands
