-- The raiders' three lorries. They drive ahead at the buggy's speed, and the bikes come out from behind them.

local scene = require "world.scene"
local P = require "palette"
local parts = require "parts"

local WIDTH, HEIGHT = 172, 74
local DUST = {0xC8A0A0, 0xA48090, 0x84687C}
local panel = parts.panel

local function cab(image, tones)
    parts.tube(image, {36, 40, 36, 8, 39, 5}, P.m, 2)
    return panel(image, "M2 38L12 35L16 18H34V58H2Z", tones, 3, function(c)
        parts.stains(c, 40, 8):polygon({16, 34, 19, 22, 30, 22, 30, 34}, P.k):dots({22, 28, 25, 28}, P.L)
    end)
end

--- Adds a lorry: what `draw` builds, on a chassis whose wheels churn up dust.
local function lorry(name, draw)
    local image = canvas(WIDTH, HEIGHT):rect(6, 50, 146, 18, P.k)
    draw(image)
    panel(image, "M2 52H153V57H2Z", P.YELLOW, 1, function(c)
        for x = 0, 152, 10 do c:polygon({x, 57, x + 4, 52, x + 9, 52, x + 5, 57}, P.n) end
    end)
    for _, x in ipairs {20, 52, 104, 128} do
        -- Rings in place of bolts and knobs: the wheel spins too fast to see them.
        image:circle(x, 61, 11, P.k):circle(x, 61, 10, P.e):circle(x + 0.6, 62, 9, P.n):circle(x, 61, 6, P.k)
        scene.ball(image, x, 61, 5, 5, P.STEEL):circle(x, 61, 2, P.r)
    end
    for _, puff in ipairs {{168, 63, 2}, {161, 66, 4}, {151, 65, 6}, {142, 68, 5}, {75, 68, 4}, {67, 68, 5}} do
        scene.ball(image, puff[1], puff[2], puff[3] * 1.3, puff[3], DUST)
    end
    scene.standing(name, image:shadow(80, 70, 80, 4, P.shade))
end

lorry("hauler", function(image)
    parts.spikes(cab(image, P.RED), 44, 146, 11, 10)
    panel(image, "M41 11H153V53H41Z", P.RUST, 2, function(c)
        for x = 45, 150, 5 do c:rect(x, 14, 1, 36, P.v):rect(x + 1, 14, 1, 36, P.U) end
    end)
    panel(image, "M72 20L92 18L93 40L73 41Z", {P.c, P.d, P.n}, 1, function(c)
        c:dots({75, 22, 89, 21, 76, 38, 90, 37}, P.M)
    end)
    panel(image, "M104 14H144V46L137 42L131 48L124 43L116 48L110 43L104 47Z", {P.e, P.n, P.n}, 1, function(c)
        c:dots({108, 18, 140, 18, 108, 40, 140, 40}, P.M)
    end)
end)

lorry("tanker", function(image)
    panel(cab(image, P.IRON), "M100 7H118V13H100Z", P.RUST, 1)
    panel(image, "M48 11H148Q154 12 154 32Q154 52 148 53H48Q40 50 40 32Q40 14 48 11Z", P.STEEL, 3, function(c)
        c:rect(40, 15, 114, 3, P.M):rect(40, 43, 114, 10, P.e):rect(40, 25, 114, 15, P.n)
        parts.stains(c, 11, 5):stamp(lettering("TOXIC", P.l):enlarge(2), 96, 28)
        for _, x in ipairs {58, 86, 142} do c:rect(x, 11, 3, 42, P.v):rect(x, 11, 1, 42, P.U) end
        c:rect(101, 11, 16, 4, P.l):rect(103, 11, 3, 11, P.l):rect(111, 11, 2, 8, P.l):rect(103, 11, 1, 9, P.L)
    end)
end)

lorry("bus", function(image)
    parts.spikes(image, 100, 148, 11, 8)
    panel(image, "M2 38L14 35L18 11H153V53H2Z", {P.c, P.d, P.n}, 2, function(c)
        parts.stains(c, 36, 9):rect(0, 16, WIDTH, 1, P.c):rect(0, 45, WIDTH, 2, P.g)
        for i, x in ipairs {22, 44, 66, 88, 110, 132} do
            c:rect(x, 20, 17, 13, P.k):rect(x, 33, 17, 1, P.c)
            if i % 3 == 1 then
                c:line(x, 22, x + 16, 26, P.u, 3):line(x, 31, x + 16, 29, P.U, 2)
            else -- Plain dark glass: the fire button stands over these windows at every width.
                c:line(x + 2, 31, x + 6, 22, P.n, 2)
            end
        end
        c:rect(149, 38, 4, 5, P.R)
    end)
end)
