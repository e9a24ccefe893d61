-- The city behind the street: towers, searchlights, an airship and the elevated railway.

local scene = require "world.scene"
local P = require "palette"

local skyline = {}

local function add(name, c) skyline[name] = scene.standing(name, c) end

--- A row of towers, each as x, width, height and the number of its setbacks.
local function towers(list, wall, lamp, seed)
    local c, pick = canvas(190, 110), random(seed)
    for _, tower in ipairs(list) do
        local x, w, h, setbacks = table.unpack(tower)
        local top = c.h - h
        for step = 0, setbacks do
            c:rect(x + step * 3, top - step * 6, w - step * 6, h, wall)
            c:rect(x + step * 3, top - step * 6, 1, step == 0 and h or 6, mix(wall, lamp, 0.2))
        end
        if setbacks > 1 then
            local mast = top - setbacks * 6 - 9
            c:rect(x + w // 2, mast, 1, 9, wall):set(x + w // 2, mast, P.R)
        end
        for y = top + 3, c.h, 4 do
            for i = x + 3, x + w - 3, 3 do c:rect(i, y, 1, 2, pick() < 0.3 and lamp or darker(wall, 0.15)) end
        end
    end
    return c:trim()
end

local function searchlights()
    local beam = alpha(P.Y, 0.09)
    return canvas(130, 130):polygon({60, 130, 0, 12, 8, 4, 24, 0, 63, 130}, beam)
        :polygon({70, 130, 104, 0, 120, 3, 130, 10, 73, 130}, beam)
end

local function airship()
    local HULL = {0xC88878, 0x945868, 0x683C58}
    local c = canvas(54, 20):polygon({40, 8, 48, 0, 53, 1, 50, 8, 53, 15, 48, 16}, HULL[3])
    scene.ball(c, 25, 8, 24, 7, HULL):rect(6, 9, 38, 1, HULL[3])
    return c:roundRect(17, 15, 13, 4, 2, P.near):dots({20, 16, 23, 16, 26, 16}, P.y)
end

local function railway()
    local c = canvas(190, 70):rect(0, 13, 190, 2, P.gloom):rect(0, 20, 190, 1, P.gloom)
    for x = 0, 189, 10 do c:lines({x, 15, x + 5, 20, x + 10, 15}, P.gloom) end
    for x = 14, 189, 38 do c:rect(x, 20, 3, 50, P.gloom) end
    for x = 44, 116, 36 do
        c:roundRect(x, 1, 34, 11, 2, P.GREEN[3]):rect(x + 2, 0, 30, 1, P.gloom):rect(x + 1, 9, 32, 1, P.GREEN[2])
        for i = x + 3, x + 28, 5 do c:rect(i, 4, 3, 3, P.y) end
        c:rect(x + 3, 12, 6, 1, P.k):rect(x + 25, 12, 6, 1, P.k)
    end
    return c
end

add("far_towers", towers({{0, 20, 52, 1}, {22, 17, 40, 0}, {41, 23, 62, 3}, {66, 18, 46, 1}, {84, 22, 34, 0},
    {106, 19, 56, 2}, {127, 24, 42, 1}, {151, 17, 70, 2}, {168, 22, 38, 0}}, P.far, 0xD8785C, 1))
add("near_towers", towers({{0, 28, 38, 1}, {28, 22, 30, 0}, {50, 27, 42, 0}, {77, 30, 28, 0}, {107, 24, 34, 1},
    {131, 29, 74, 4}, {160, 30, 36, 0}}, P.near, P.amber, 2))
add("searchlights", searchlights())
add("airship", airship())
add("railway", railway())

return skyline
