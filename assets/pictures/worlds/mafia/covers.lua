-- What the gangsters run out from behind. All three are as wide, and a gangster appears behind their column 138.

local scene = require "world.scene"
local P = require "palette"
local facade = require "facade"
local vehicles = require "vehicles"

local WIDTH = 168

local function add(name, c)
    scene.standing(name, c:behind(function(ground) ground:roundRect(-8, c.h - 13, WIDTH + 8, 13, 5, P.gloom) end))
end

local function casino()
    local c = scene.inked(WIDTH, 98, function(b)
        facade.wall(b, -2, 30, 100, 64, P.BRICK)
        facade.windows(b, 8, 41, 18, "dark blinds dark lit dark")
        facade.windows(b, 8, 68, 18, "lit dark dark blinds lit")
        facade.wall(b, 98, 20, 66, 74, P.SOOT)
        facade.marquee(b, 99, 29, 65, 21)
        b:rect(118, 60, 28, 34, P.k):rect(120, 62, 24, 32, facade.lamplight(56, 30)):rect(131, 62, 2, 32, P.j)
        b:polygon({120, 62, 130, 62, 123, 78, 123, 94, 120, 94}, P.WINE[1])
        b:polygon({144, 62, 134, 62, 141, 78, 141, 94, 144, 94}, P.WINE[1])
        facade.awning(b, 110, 55, 44, P.WINE)
        for _, x in ipairs {103, 152} do
            b:roundRect(x, 66, 9, 12, 1, P.w):polygon({x + 4.5, 68, x + 7.5, 72, x + 4.5, 76, x + 1.5, 72}, P.r)
        end
        facade.ledge(b, 0, 92, 166, 4, P.STONE)
    end, P.k)
    facade.neon(c, facade.tubeLetters("CASINO"), 131, 39, P.amber)
    add("casino", c)
end

casino()
add("tram", vehicles.tram():pad(0, 0, 0, 1))
add("van", canvas(WIDTH, 66):stamp(vehicles.saloon(P.IRON), -12, 34):stamp(vehicles.van(), 65, 1))
