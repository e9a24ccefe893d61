-- The night sky, the ice with its markings, the boards and the goal.

local scene = require "world.scene"
local parts = require "parts"
local P = require "palette"

local rink = {}

sprite("background", canvas(2, 120):fill(P.ice):rect(0, 0, 2, 50, gradient(P.sky, 0, 0, 0, 40)))

tile("ground1", canvas(63, 27):fill(P.ice):line(12, 12, 18, 6, P.iceLight):line(16, 12, 20, 8, P.iceLight))
tile("ground2", canvas(63, 27):fill(P.ice):lines({30, 20, 38, 18, 50, 18}, P.iceLight))

local lane = canvas(63, 35):rect(0, 2, 63, 22, P.lane):rect(0, 2, 63, 1, P.scratch):rect(0, 24, 63, 1, P.iceLight)
tile("lane", lane:lines({3, 9, 14, 7, 30, 7}, mix(P.lane, P.ice, 0.4)))

-- Skate marks are decals, so that they do not repeat with the tiles.
local marks = canvas(60, 16):lines({0, 12, 14, 14, 32, 13, 46, 9, 52, 3, 46, 0, 40, 4, 46, 11, 59, 14}, P.iceLight)
scene.standing("skate_marks", marks:lines({4, 8, 16, 10, 30, 9}, P.scratch))

local RED, BLUE = alpha(P.r, 0.35), alpha(P.blue, 0.35)
local function ring(rx, ry, paint)
    return canvas(2 * rx, 2 * ry):ellipse(rx, ry, rx, ry, paint):ellipse(rx, ry, rx - 2, ry - 1.5, CLEAR)
end

scene.standing("red_line", canvas(4, 170):fill(RED))
scene.standing("blue_line", canvas(6, 170):fill(BLUE))
scene.standing("face_off", ring(26, 13, RED):ellipse(26, 13, 4, 2, RED))
local flake = canvas(96, 60)
for _, tip in ipairs {{26, 0}, {13, 15}, {-13, 15}} do
    flake:line(48 - tip[1], 30 - tip[2], 48 + tip[1], 30 + tip[2], P.blue, 3)
    for side = -0.7, 0.7, 1.4 do flake:ellipse(48 + tip[1] * side, 30 + tip[2] * side, 5, 3.5, P.blue) end
end
rink.centre = scene.standing("centre", flake:fade(0.2):stamp(ring(48, 30, BLUE)))

--- A stretch of boards under glass, mirrored in the ice.
local function boards(adverts)
    local c = canvas(192, 34):rect(0, 0, 192, 10, alpha(P.ice, 0.2)):rect(0, 0, 192, 1, alpha(P.w, 0.5))
    for x = 0, 191, 32 do c:rect(x, 0, 1, 10, P.W):line(x + 8, 8, x + 13, 3, alpha(P.w, 0.4)) end
    c:rect(0, 10, 192, 18, P.k):rect(0, 11, 192, 2, P.r):rect(0, 13, 192, 12, P.snow):rect(0, 25, 192, 2, P.y)
    for i, advert in ipairs(adverts) do
        local x = i * 64 - 64
        c:rect(x, 13, 1, 12, P.W):roundRect(x + 7, 15, 50, 9, 2, advert[2])
        c:rect(x + 7, 30, 50, 3, alpha(advert[2], 0.15))
        c:stamp(lettering(advert[1], P.w), x + 32, 19, {centre = true})
    end
    return c:rect(0, 28, 192, 2, alpha(P.blue, 0.25))
end

rink.boards = boards{}
scene.standing("boards1", boards{{"HOT COCOA", P.h}, {"GO OWLS!", P.b}, {"SKI SCHOOL", P.r}})
scene.standing("boards2", boards{{"PINE LODGE", P.e}, {"SKATE HIRE", P.violet}, {"WAFFLES", P.o}})

local goal = canvas(56, 58):ellipse(18, 44, 18, 11, alpha(P.blue, 0.25))
goal:polygon({12, 4, 30, 6, 42, 22, 52, 53, 24, 55, 12, 32}, function(x, y)
    return ((x + y) % 4 == 0 or (x - y) % 4 == 0) and P.w or alpha(P.g, 0.45)
end)
goal:stamp(parts.limb({12, 3, 29, 5, 41, 23, 51, 52, 25, 54}, {P.W, P.W, P.W, P.W}, {2, 2, 2, 2}))
goal:stamp(parts.limb({25, 23, 40, 23}, {P.W}, {2}))
scene.standing("goal", goal:stamp(parts.limb({11, 32, 11, 3, 24, 23, 24, 54}, {P.r, P.r, P.r}, {2, 2, 2})))

return rink
