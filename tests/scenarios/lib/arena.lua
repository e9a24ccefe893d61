-- A run in which only the enemies that a scenario asks for appear.
local game = require "lib.game"

local arena = {}

function arena.load(theme)
    game.waitForMenu()
    logic():level_load("world_" .. (theme or "cowboy"))
end

--- Starts an empty run, with the hero ready to shoot.
function arena.start(theme)
    arena.load(theme)
    game.beginRun()
    logic().timeForCreateEnemy = 1e9
    for lane = 1, 3 do
        for _, enemy in ipairs(logic()["active_enemy" .. lane .. "ComponentCache"]) do enemy:reset() end
    end
    step(8)
    return logic(), logic().playerComponentCache
end

--- An enemy that has finished appearing. `carrier` is "HeatReset", "HeatFreeze", "Coin" or nil.
function arena.spawn(lane, carrier)
    local run = logic()
    run.freezeCount = 0
    local enemy = run["createEnemy" .. lane](run)
    if carrier then enemy["bonus" .. carrier .. "Up"](enemy) end
    step()
    return enemy
end

--- Presses in these zones ("up", "down", "fire", "pause") within one update; the fingers lift with the next.
function arena.press(...)
    local zones = {up = {700, 100}, down = {700, 400}, fire = {100, 400}, pause = {100, 100}}
    for finger, zone in ipairs({...}) do press(finger, table.unpack(zones[zone])) end
    step()
    for finger in ipairs({...}) do release(finger) end
end

--- Kills a new enemy of the middle lane with a shot, and waits until the hero can shoot again.
function arena.kill(carrier)
    local enemy = arena.spawn(2, carrier)
    arena.press("fire")
    step(14)
    return enemy
end

return arena
