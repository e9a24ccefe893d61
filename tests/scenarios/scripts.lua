-- What the game makes of its scripts, the ill-behaved ones above all.
local arena = require "lib.arena"
local check = require "lib.check"
local game = require "lib.game"
local launch = require "lib.launch"
local pak = require "lib.pak"

local SCRIPTS = {
    init = [[
        for _, theme in ipairs({"cowboy", "ninja", "mafia", "air", "moon"}) do
            gameLogic:addLevel("world_" .. theme, 0xFF8000)
        end
    ]],
    world_cowboy = [[
        gameLogic.enemy_path1_z, gameLogic.enemy_path3_z = -50, 50
        gameLogic.callback_onEnemyDeath = function()
            if gameLogic.killCount == 1 then error("oh dear") end
            gameLogic:level_load("world_ninja")
            print("still in " .. gameLogic.levelName)
        end
    ]],
    world_ninja = "error('half a world')",
    world_mafia = "gameLogic:level_restart() gameLogic:level_restart()",
    world_air = "gameLogic:exec('results') gameLogic:level_clear() print('started', gameLogic.gameStarted)",
    results = "return 1 < 2 and 1, 'a'",
    hook = "gameLogic.callback_onEnemyDeath = function() gameLogic.coin = 77 end",
    globals = "return canvas.name, output.textColor, gameLogic.gameWorld.cameraY, io, os, require",
    early = "gameLogic.inited = true gameLogic:level_load('world_cowboy')",
    components = [[
        local object = gameLogic.gameObject
        return object:getComponent("MonoBehaviour") == gameLogic, object:getComponent("Behaviour") == gameLogic,
            object:getComponent("GameComponent") == object:getComponent("TransformComponent"),
            object:getComponents("MonoBehaviour")[2] == gameLogic.gui
    ]],
    endless = "while true do pcall(function() while true do end end) end",
    greedy = "local text = 'x' while true do text = text .. text end",
}

local visits = {}

local function output()
    return logic().lua_output_tf.text
end

function visits.runners()
    game.waitForMenu()
    check.equal(logic().levelBackgroundColorGArr[1], 128 / 255)
    console("exec results")
    check.equal(output(), "\n=== Return values ===\n1\na\n")
    console("exec globals")
    check.contains(output(), "-45\nnull\nnull\nnull\n")
    console("exec components")
    check.equal(output(), "\n=== Return values ===\ntrue\ntrue\ntrue\ntrue\n", "a class finds those derived from it")
    for name, complaint in pairs({endless = "too long", greedy = "memory", missing = "missing"}) do
        console("exec " .. name)
        check.contains(output(), "\n=== Error ===\n")
        check.contains(output(), complaint)
        check.equal(logic().lua_output_tf.textColor, 0xFF0000)
    end

    local run = arena.start()
    console("exec hook")
    arena.kill()
    check.equal(run.coin, 0, "a hook dies with its state")
end

function visits.loadsFromScripts()
    local run = arena.start()
    arena.kill()
    check.contains(output(), "oh dear")
    log()
    arena.spawn(2)
    arena.press("fire")
    check.contains(log(), "still in world_cowboy")
    check.equal(run.levelName, "world_ninja", "the load waits only for the shot")
    check.contains(output(), "half a world")
    check.that(not run.playerComponentCache.isDead and not run.callback_onEnemyDeath, "a failed script still loads")

    run:level_load("world_air")
    check.contains(log(), "started\ttrue")
    check.that(not run.gameStarted and output():find("1\na"))

    for _, name in ipairs({"world_moon", "world_hockey", "cowboy", ""}) do
        run:level_load(name)
        check.contains(log(), "refused")
        check.equal(run.levelName, "world_air")
    end

    run:level_load("world_mafia")
    step(5)
    check.equal(run.levelName, "world_mafia", "a world that restarts itself for ever does not hang the game")
end

function visits.hooksCalledOutOfTurn()
    game.waitFor(function() return logic() and logic().levelNum > 0 end)
    logic():exec("early")
    check.contains(log(), "during start-up")
    logic().inited = false

    local run, hero = arena.start()
    local world, skin = run.gameWorld, hero.skin_gca
    run:onStart()
    hero:onStart()
    check.that(run.gameWorld == world and hero.skin_gca == skin, "a second start replaces nothing")
end

launch.visits(visits)

local device <close> = launch.device()
device:write("scripts.pak", pak.scripts(SCRIPTS))
device:run("runners", "--pak", device:file("scripts.pak"))
device:run("loadsFromScripts", "--pak", device:file("scripts.pak"))

device:write("empty.pak", pak.scripts({init = "error('no worlds today')"}))
device:write("wait.lua", "step(60)")
local exitCode, complaint = launch.driver("--pak", device:file("empty.pak"), device:file("wait.lua"))
check.equal(exitCode, 1)
check.contains(complaint, "no worlds today")
