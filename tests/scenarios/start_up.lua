-- The way from the logo to the menu, update by update, and the ways out of the game.
local check = require "lib.check"
local game = require "lib.game"
local launch = require "lib.launch"

local visits = {}

function visits.title()
    step()
    check.equal(logic(), nil, "the first frame shows only the logo")
    step()
    check.equal(logic().gameState, 0)
    game.waitFor(function() return logic().inited end)
    check.equal(logic().gameState, 2, "the logo goes in the update that builds the interface")
    check.equal(#logic().enemy3ComponentCache, 10)
    check.that(texture("txt_en_atlas_rateus") and not texture("world_cowboy_atlas_bullet"), "worlds load on demand")

    -- Each state counts its updates and takes one more to leave.
    for state, updates in ipairs({[1] = 33, [2] = 33, [3] = 126, [4] = 33}) do
        check.equal(game.waitFor(function() return logic().gameState == state + 2 end), updates, "state " .. state + 1)
    end
    sounds()
    step(2)
    check.contains(sounds(), "music_track03")
    check.equal(#logic().musicASOrderIDs, 2)

    key(192, true)
    key(32, true)
    step()
    check.that(not logic().gameEngine.inputManager:isKeyDown(32), "keys are swallowed")
end

function visits.volumesBeforeTheInterface()
    step(2)
    local gui, run = logic().gui, logic()
    check.that(not gui.inited, "the interface is still to be built")
    gui:setMusicVolume(0.5)
    gui:setSfxVolume(0.25)
    check.equal(gui.musicVolume .. " " .. gui.sfxVolume, "0.5 0.25")
    check.equal(run.musicAudioCategory.volume .. " " .. run.sfxAudioCategory.volume, "0.5 0.25")
    game.waitForMenu()
    check.equal(run.musicAudioCategory.volume .. " " .. run.sfxAudioCategory.volume, "0.5 0.25", "kept by the build")
end

function visits.console()
    game.waitForMenu()
    console("set coin 12")
    check.equal(console("get coin"), "coin 12")
    console("set levelPaused false")
    check.equal(logic().levelPaused, false)
    check.equal(console("get nothing") .. console("set nothing 1") .. console("set gui 1"), "")
    check.contains(console("set coin many"), "expected a number")
    for _, case in ipairs({{"", true}, {"", false}, {" 1", true}, {" 0", false}}) do
        console("mc_debug_info" .. case[1])
        check.equal(logic().mc_debug_info_enabled, case[2])
    end
    for _, shown in ipairs({1, 1, 0}) do
        console("script_output " .. shown)
        check.equal(logic().lua_output_tf.parent ~= nil, shown == 1)
    end

    log()
    console("restartWorld")
    console("init")
    check.equal(table.concat(log()), "###GAME_VARS_UPDATED")
    console("loadWorld world_cowboy")
    check.contains(log(), "###LOAD_LEVEL world_cowboy levelID: 0levelTitle: cowboy")
    console("clearWorld")
    check.that(not logic().gameStarted and logic().playerComponentCache.isDead)
    console("createPlayer")
    check.that(not logic().playerComponentCache.isDead)
    check.equal(console("printSaveInfo") .. console("printPoolInfo"), "")
end

launch.visits(visits)
launch.once("title", "--services", "none")
launch.once("console")
launch.once("volumesBeforeTheInterface")
