-- A broken terracotta drain, and the mole that looks out of it.

local scene = require "world.scene"
local P = require "palette"

local WIDTH, HEIGHT, RIM = 32, 38, 22

local MOLE = grid([[
    .....kkkkkk
    ...kkmmmeeekk
    ..kmmeeeeeeenk
    .kmeyyyeeyyyenk
    .kmywMkyywMkynk
    kmeyMMkyyMMkyenk
    kmeeyyyRRyyyeenk
    keeeemRwRrmeeenk
    kegggmrRrrmgggnk
    keeeemkkkkmeennk
    keeeeekwwkeeennk
    keeeemmkkmmeennk
    keeemmmmmmmeennk
    keeemmmmmmmeennk
    keeemmmmmmmeennk
    keeemmmmmmmeennk
    keeemmmmmmmeennk
]], P)
local PAW = grid(".kkkk kRRRRk kRsRsk kwkwkk .k.k", P)

local function drain()
    local image = scene.inked(WIDTH, HEIGHT, function(c)
        local clay = gradient({P.a, P.A, P.a, P.a, P.a, P.b}, 6, 0, 26, 0)
        c:rect(6, RIM, 20, 12, clay):ellipse(16, RIM, 10, 3.5, P.A):ellipse(16, RIM, 8, 2.2, P.k)
        c:lines({20, 25, 19, 27, 21, 29, 20, 31}, P.b):lines({6, 28, 10, 29, 15, 29}, P.b):rect(20, 24, 3, 1, P.k)
    end)
    return image:stamp(scene.inked(WIDTH, HEIGHT, function(c)
        c:ellipse(16, 35, 15, 2, P.soil):ellipse(8, 34, 5, 2.5, P.soilLight):ellipse(23, 34, 5, 2.5, P.soil)
        c:dots({6, 32, 7, 32, 15, 34, 22, 32}, P.u)
    end, P.v))
end

local function frame(name, rise)
    local image = drain()
    if rise > 0 then image:stamp(MOLE:crop(0, 0, MOLE.w, rise), 8, RIM + 2 - rise) end
    if rise == MOLE.h then image:stamp(PAW, 6, RIM - 1):stamp(PAW, 20, RIM - 1) end
    return scene.standing("pipe_" .. name, image)
end

frame("empty", 0)
frame("frame1", 6)
frame("frame2", 12)
return frame("frame3", MOLE.h)
