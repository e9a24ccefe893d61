-- The rules of a run: its countdown, heat, spawning, kills, bonuses and end.
local arena = require "lib.arena"
local bot = require "lib.bot"
local check = require "lib.check"
local game = require "lib.game"
local launch = require "lib.launch"

local visits = {}

function visits.countdownAndHeat()
    arena.load()
    local run = logic()
    log()
    game.fire()
    check.equal(2 + game.waitFor(function() return run.levelStartWaiting == 1 end), 199, "an early touch is lost")
    check.equal(table.concat(log(), " "):gsub("###mouseDownListener ", ""), "###3 ###2 ###1")
    step(100)
    check.that(not run.levelStarted, "the run waits for a touch")

    run.player_x = 1e6
    press(0, 100, 400)
    step()
    check.equal(#bot.enemies(1) + #bot.enemies(2) + #bot.enemies(3), 1, "the first enemy comes with the start")
    check.equal(1 + game.waitFor(function() return run.timeForCreateEnemy_decrease >= 0.5 end), 250)
    local due = run.timeForCreateEnemy
    game.waitFor(function() return run.timeForCreateEnemy ~= due end)
    check.near(run.timeForCreateEnemy - due, 400, 100, "the interval at full heat")

    run.bonusCointPathID = 1
    local inMiddleLane = #bot.enemies(2)
    step(1500)
    check.equal(#bot.enemies(2), inMiddleLane, "a lane that is kept free")
    check.equal(#bot.enemies(1), 10, "a lane with no enemy left skips its turn")
end

function visits.carrierCycle()
    local run = arena.start()
    run.freezeCount = 0
    local carriers = {}
    for number = 1, 99 do
        local enemy = run:createEnemy1()
        local kind = enemy.bonusHeatReset and "red" or enemy.bonusHeatFreeze and "blue" or enemy.bonusCoin and "pig"
        carriers[#carriers + 1] = kind and kind .. number or nil
        enemy:reset()
    end
    check.equal(table.concat(carriers, " "), "red16 blue32 pig36 red48 blue64 pig72 red80 blue96 pig99")
end

function visits.killsAndRecord()
    local run = arena.start()
    for kill = 1, 6 do
        arena.kill()
        check.equal(run.coin, kill // 5)
    end
    check.that(run.killRecord == 6 and not run.killRecordNew, "a first record is not new")

    arena.start()
    run.killCount = 5
    sounds()
    arena.kill()
    check.that(not run.killRecordNew, "equalling the record")
    arena.kill()
    arena.kill()
    check.that(run.killRecordNew and run.killRecordDist == 2)
    check.equal(check.count(sounds(), "sfx_gui_record"), 1)

    run.coin, run.killCount = 0xFFFFFFFF, 9
    arena.kill()
    check.equal(run.coin, 0xFFFFFFFF, "coins never wrap")

    for _, case in ipairs({{0, 0.05}, {0.5, 0.05625}, {1, 0.15}}) do
        local enemy = run:createEnemy1()
        run.timeForCreateEnemy_decrease, run.timeForCreateEnemy_ptr = 0.4, case[1]
        run:onEnemyDeath(enemy)
        check.near(run.timeForCreateEnemy_decrease, 0.4 - case[2], 1e-12, "relief at heat level " .. case[1])
        enemy:reset()
    end
end

function visits.bonuses()
    local run = arena.start()
    step(100)
    arena.spawn(2, "HeatReset")
    arena.press("fire")
    check.that(run.timeForCreateEnemy_decrease == 0 and run.freezeCount == 0, "the red carrier")
    step(10)

    arena.spawn(2, "HeatFreeze")
    arena.press("fire")
    check.equal(game.waitFor(function() return not run.timeForCreateEnemy_decrease_freeze end), 339)
    check.equal(run.timeForCreateEnemy_decrease, 0, "no heat during a freeze")

    local pig = arena.spawn(2, "Coin")
    local follower = arena.spawn(2)
    local coins = run.coin
    arena.press("fire")
    check.that(run.coin == coins + 1 and follower.isDead and not pig.isDead, "the shot passes through the pig")
    game.waitFor(function() return pig.isDead end)
    check.that(pig.transform.position.x > 436 and not run.levelIsFailed, "the pig leaves in peace")
end

--- The ids of the sprites of the last frame that begin with the text.
local function spritesNamed(prefix)
    local found = {}
    for _, sprite in ipairs(sprites()) do
        if sprite.id:sub(1, #prefix) == prefix then found[#found + 1] = sprite.id end
    end
    return found
end

function visits.picturesFollowTheLevelName()
    local run, hero = arena.start()
    -- The world's index chooses the sounds; the pictures keep to the level name.
    run.world_names_curId = 3
    hero:reset()
    run:createPlayer()
    step(8)
    local enemy = arena.spawn(2, "HeatReset")
    step(2)
    for what, animator in pairs({hero = hero.skin_gca, enemy = enemy.skin_gca}) do
        check.contains(animator.currentAnimationName, "world_cowboy_", what)
        check.contains(animator.clip.textureId, "world_cowboy_atlas_", what)
    end
    check.equal(enemy.bonus_over_sprite.textureId, "world_cowboy_atlas_bonus_red")
    sounds()
    run.killCount = 4
    arena.press("fire")
    step()
    check.that(#spritesNamed("world_cowboy_atlas_bullet") == 1, "the bullet")
    check.that(#spritesNamed("world_cowboy_atlas_bonus_coin_small") == 1, "the coin of the fifth kill")
    step(4)
    check.contains(sounds(), "sfx_world_ninja_enemy_die", "the sound of the world with that index")

    -- A name that is no world's finds none of the animations: the body keeps the frame that it showed last.
    local used = {}
    for i = 1, 10 do used[i] = run:createEnemy3() end
    step()
    for _, enemy in ipairs(used) do enemy:reset() end
    local next = run.enemy3ComponentCache[1]
    local frame, name = next.skin_gca.clip.textureId, next.skin_gca.currentAnimationName
    check.contains(frame, "world_cowboy_atlas_barrel_rolling_frame")
    run.levelName = "world_atlantis"
    arena.spawn(3, "HeatFreeze")
    step(10)
    check.that(not next.isDead and not next.skin_gca.isPlay, "the enemy runs without an animation")
    check.equal(next.skin_gca.clip.textureId .. " " .. next.skin_gca.currentAnimationName, frame .. " " .. name)
    check.equal(next.bonus_over_sprite.textureId, "", "no marker")
end

function visits.failure()
    local run, hero = arena.start()
    local enemy = arena.spawn(1)
    game.waitFor(function() return run.levelIsFailed end)
    check.that(hero.isDead and enemy.isDead and not enemy.isViolentDeath and run.killCount == 0)
    local failedAt = frame()
    check.equal(game.waitForPage("guiStateLevelFailed"), 126)
    check.near(run.sfx_vol, 0.28, 0.01, "the loops fade")
    game.waitFor(function() return hero.addedToPool end)
    check.equal(frame() - failedAt, 190, "the hero's fall")
    check.equal(#run.enemy1ComponentCache, 10)

    -- What follows the page: the rate-us page after a record of 100 or more, else an advertisement when one is due.
    run.killRecord, run.adsTimeCount = 99, 121
    arena.start()
    run.killCount = 99
    arena.kill()
    arena.spawn(1)
    game.failRun()
    check.that(game.gui().guiState == "guiStateRateUs" and run.adsTimeCount > 121)

    arena.start()
    run:levelComplete()
    arena.spawn(1)
    step(300)
    check.that(run.levelIsCompleted and not run.levelIsFailed, "a completed run cannot fail")
end

function visits.pause()
    local run = arena.start("madmax")
    local enemy = arena.spawn(1)
    arena.press("pause")
    step()
    local x, time = enemy.transform.position.x, run.curLevelTime
    sounds()
    for _, hasFocus in ipairs({false, true}) do
        focus(hasFocus)
        step(30)
    end
    check.that(enemy.transform.position.x == x and run.curLevelTime == time, "the run stands still")
    check.equal(#sounds(), 0, "the focus does not bring the run's sounds back")
    check.that(run.musicAS.isPlaying and not run.playerComponentCache.loopAS.isPlaying)

    game.button("back")
    step()
    check.that(run.playerComponentCache.loopAS.isPlaying and run.curLevelTime > time)

    arena.press("pause")
    step()
    arena.load("cowboy")
    step(2)
    check.that(not run.playerComponentCache.loopAS.isPlaying, "a paused loop does not outlive its world")
end

function visits.steadyPlay()
    arena.load()
    game.beginRun()
    bot.playToKills(5)
    bot.playUntil(function()
        check.equal(stats().allocations, 0, "allocations after " .. logic().killCount .. " kills")
        check.that(stats().drawCalls <= 8)
        return logic().killCount >= 50
    end)
    logic():levelFailed()
    game.waitFor(function() return stats().allocations > 0 end, "the counter to notice the level-failed page", 200)
end

function visits.wildTunables()
    arena.load()
    local run = logic()
    local names = {}
    for line in io.lines(arg[0]:gsub("tests/scenarios/run.lua$", "src/game/components/logic/Tunables.h"), "l") do
        names[#names + 1] = line:match("^    double ([%w_]+) =")
    end
    check.that(#names > 25)
    for _, value in ipairs({0 / 0, math.huge, -1e300, 0}) do
        for _, name in ipairs(names) do
            run:level_restart()
            local usual = run[name]
            run[name] = value
            run.playerComponentCache:reset()
            run:createPlayer()
            run.levelStartWaiting = 2
            for _, zone in ipairs({"fire", "up", "fire", "down"}) do
                step(8)
                arena.press(zone)
            end
            run[name] = usual
        end
    end
end

launch.each(visits)
