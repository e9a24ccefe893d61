-- A player with perfect eyes and two thumbs. It reads the game's state, but acts by touches alone.
local bot = {}

local MOVE_FINGER, FIRE_FINGER = 1, 2
local held = {}

local function tap(finger, x, y)
    press(finger, x, y)
    held[finger] = true
end

--- A lane's enemies that are in play or dying, oldest first; lanes count from 1 at the top.
function bot.enemies(lane)
    return logic()["active_enemy" .. lane .. "ComponentCache"]
end

--- The lane that the hero stands in, or nil while he moves.
function bot.lane()
    local hero = logic().playerComponentCache
    local z = hero.transform.position.z
    return hero.moveDir.z == 0 and (z < 0 and 1 or z > 0 and 3 or 2) or nil
end

--- The enemy that will arrive first, and its lane. The coin carrier is worth a shot only when nobody else is there.
local function mostUrgent(holdUntilX)
    local soonest, target, targetLane = math.huge, nil, nil
    for lane = 1, 3 do
        for _, enemy in ipairs(bot.enemies(lane)) do
            local x = enemy.transform.position.x
            local updatesLeft = (enemy.max_x - x) / enemy.moveSpeed + (enemy.bonusCoin and 1000 or 0)
            if not enemy.isDead and x < enemy.max_x and updatesLeft < soonest then
                soonest, target, targetLane = updatesLeft, x >= holdUntilX and enemy or nil, lane
            end
        end
    end
    return target, targetLane
end

function bot.letGo()
    for finger in pairs(held) do release(finger) end
    held = {}
end

--- Plays one frame. It lets enemies come as far as `holdUntilX` before it shoots, which makes for a busier screen.
function bot.step(holdUntilX)
    if next(held) then
        bot.letGo()
    else
        local game, lane = logic(), bot.lane()
        local target, targetLane = mostUrgent(holdUntilX or -250)
        if lane and targetLane and lane ~= targetLane then
            tap(MOVE_FINGER, game.stageWidth * 0.9, game.stageHeight * (targetLane < lane and 0.2 or 0.95))
        elseif lane and target then
            tap(FIRE_FINGER, game.stageWidth * 0.1, game.stageHeight * 0.8)
        end
    end
    step()
end

--- Plays until the condition holds. It is an error to lose the run first.
function bot.playUntil(condition, holdUntilX)
    while not condition() do
        assert(not logic().levelIsFailed, "the bot lost after " .. logic().killCount .. " kills")
        bot.step(holdUntilX)
    end
    bot.letGo()
end

function bot.playToKills(kills)
    bot.playUntil(function() return logic().killCount >= kills end)
end

return bot
