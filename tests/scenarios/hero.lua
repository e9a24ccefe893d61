-- The hero's moves and shots, and how an enemy dies of them.
local arena = require "lib.arena"
local bot = require "lib.bot"
local check = require "lib.check"
local game = require "lib.game"
local launch = require "lib.launch"

local visits = {}

function visits.lanes()
    local _, hero = arena.start()
    local function settle()
        step()
        return game.waitFor(bot.lane) and bot.lane()
    end
    -- The second press, if any, comes this many updates after the first.
    for _, case in ipairs({
        {"up", lane = 1},
        {"up", lane = 1},
        {"down", 4, "down", lane = 2},
        {"down", 4, "up", lane = 2},
        {"up", lane = 1},
        {"down", 11, "down", lane = 3},
    }) do
        arena.press(case[1])
        if case[2] then
            step(case[2] - 1)
            arena.press(case[3])
        end
        check.equal(settle(), case.lane, table.concat(case, " "))
        check.equal(hero.skinContainer.y, ({-53, 53, 159})[case.lane])
    end

    arena.start()
    arena.press("up", "down")
    check.equal(settle(), 3, "down wins")
    sounds()
    arena.press("down", "fire")
    check.contains(sounds(), "shoot", "a move that leads nowhere does not block the shot")
    step(8)
    arena.press("up")
    step()
    arena.press("fire")
    check.lacks(sounds(), "shoot", "no shot on the move")
end

function visits.rateOfFire()
    arena.start()
    sounds()
    local shots = {}
    for update = 0, 15 do
        press(update % 2, 100, 400)
        release((update + 1) % 2)
        step()
        local sound = sounds()[1]
        shots[#shots + 1] = sound and update .. ":" .. sound:sub(-1) or nil
    end
    check.equal(table.concat(shots, " "), "0:1 7:2 14:1", "every 7 updates, with each hand in turn")
end

function visits.targets()
    local run = arena.start()
    local older, newer, otherLane = arena.spawn(2), arena.spawn(2), arena.spawn(1)
    newer.transform.position.x = 0
    arena.press("fire")
    check.that(older.isDead and not newer.isDead and not otherLane.isDead, "the oldest of the lane, not the nearest")

    arena.start()
    local appearing = run:createEnemy2()
    arena.press("fire")
    check.that(not appearing.isDead, "an enemy that is still appearing")
end

function visits.death()
    local run = arena.start()
    local enemy = arena.spawn(2)
    step(20)
    sounds()
    arena.press("fire")
    local diedAt = frame()
    check.that(enemy.isDead and enemy.skinContainer.parent == run.gameWorld.layerArr[5], "it runs on in its lane")
    game.waitFor(function() return not enemy.deathDelayEnable end)
    check.equal(frame() - diedAt, 2, "the bullet's flight")
    check.contains(sounds(), "sfx_world_cowboy_enemy_die")
    check.equal(enemy.skinContainer.parent, run.gameWorld.overLayer)
    local pose = enemy.skin_gca.clip.textureId:match("^(.*frame%d)_wos$")
    check.equal(enemy.skin_hit_gca.clip.textureId, pose .. "_hit")
    game.waitFor(function() return enemy.addedToPool end)
    check.equal(frame() - diedAt, 126)
    check.equal(run.enemy2ComponentCache[10], enemy, "the lane's enemies are used in turn")
end

launch.each(visits)
