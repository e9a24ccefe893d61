-- The cloud copy of the progress: who wins, and that no answer, however late or stale, takes anything away.
local arena = require "lib.arena"
local check = require "lib.check"
local game = require "lib.game"
local launch = require "lib.launch"
local menus = require "lib.menus"

local gui = game.gui
local visits = {}
--- Longer than the interface waits for the first answer, so that the menu comes before the sign-in.
local LATE = 900

local function offerCloudCopy(text)
    cloud(text)
    gui():openGame()
    step(2)
end

local function centreSecondWorld()
    game.tapAt(790, 240)
    step(120)
    return logic().levelTitleArr[2]
end

function visits.firstSignInCreatesTheSnapshot(device)
    check.equal(cloud(), nil)
    game.waitForMenu()
    check.that(gui().isSighIn and not logic().localSaveEnabled, "signed in")
    check.equal(gui().currentGame.uniqueName, "Pelvorn_save000")
    check.equal(cloud(), "")
    check.lacks(log(), "Load Selected")

    logic().coin = 77
    gui():saveGame()
    check.contains(device:read("services/snapshots.json"), [[\"coin\":77]], "on disk before any answer")
    check.contains(cloud(), '"coin":77')
    step(2)
    local lines = log()
    check.contains(lines, "Write Saved games Success")
    check.contains(lines, "Json String Data : " .. cloud())
end

function visits.worthDecides()
    cloud(game.saveText {coin = 500, killRecord = 40})
    game.waitForMenu()
    check.equal(logic().coin, 500, "a richer copy wins at launch")

    logic().coin = 600
    offerCloudCopy(game.saveText {coin = 550, killRecord = 900})
    check.equal(logic().coin, 600, "a copy poorer than the unsaved progress loses")
    check.equal(logic().killRecord, 900, "but not its record")

    offerCloudCopy(game.saveText {coin = 600, killRecord = 7, lang = "fr"})
    check.equal(logic().lang, "en", "a tie goes to the progress that the player has now")
    check.equal(logic().killRecord, 900)
end

function visits.aTextThatIsNoObjectChangesNothing()
    game.waitForMenu()
    logic().coin = 12
    for _, text in ipairs {"null", "5", "[]", '"saved"', '{"saved":true,"coin":', ""} do
        log()
        offerCloudCopy(text)
        check.lacks(log(), "###LOAD_GAME", text)
        check.equal(logic().coin, 12, text)
    end
end

function visits.aSlowReadBackInARunCostsNothing()
    game.playAndFail()
    serviceDelay(150)
    gui():saveGame()
    arena.start()
    log()
    logic().coin = logic().coin + 3
    logic().killRecord = 25
    game.waitFor(function() return check.count(log(), "Open Saved games Success") > 0 end, "the read-back")
    check.that(not logic().levelIsFailed, "still in the run")
    check.equal(logic().coin, 3)
    check.equal(logic().killRecord, 25)
end

function visits.aRefusedWriteDoesNotUndoAPurchase()
    cloud(game.saveText {coin = 1000, levelOpenNameArr = ""})
    game.waitForMenu()
    centreSecondWorld()
    game.tap("gui_atlas_btn_buy")
    serviceAnswer("write", "ON_WRITE_ERROR_FILE_NOT_OPEN")
    log()
    game.tap("gui_atlas_btn_check")
    step(5)
    check.contains(log(), '"coin":1000', "the stale copy was read back")
    check.equal(logic().coin, 1)
    check.that(game.sprite("gui_atlas_btn_play"), "the world stays open")
end

function visits.aCopyDuringARunShowsOnTheHud()
    cloud(game.saveText {coin = 500})
    serviceDelay(LATE)
    game.waitForMenu()
    game.startRun()
    serviceDelay(1)
    game.waitFor(function() return logic().coin == 500 end, "the late copy")
    step()
    check.equal(menus.text("36_yellow"), "500", "in the run")

    game.waitFor(function() return logic().levelIsFailed end, "the run to fail")
    offerCloudCopy(game.saveText {coin = 700})
    check.equal(menus.text("36_yellow"), "700", "before the level-failed page")
    game.waitForPage(menus.FAILED)
    step(120)
    check.equal(menus.text("60_yellow"), "700", "on the level-failed page")
end

function visits.aCopyInGermanIsShownAtOnce()
    game.waitForMenu()
    offerCloudCopy(game.saveText {coin = 5, lang = "de"})
    check.equal(gui().lang .. " " .. logic().lang, "de de")
    game.button("options")
    check.near(game.sprite("gui_atlas_lang_de").y, logic().stageCenterY, 0.5, "the ring turned to German")
    game.button("rateus")
    check.that(game.sprite("txt_de_atlas_rateus") and game.sprite("txt_de_atlas_problems"), "the texts are German")
    log()
    game.button("back")
    game.button("back")
    check.equal(gui().guiState, menus.MAIN)
    check.lacks(log(), "###SAVE_GAME", "no language was chosen")
end

function visits.aCloudCopyRefreshesTheCentredWorld()
    game.waitForMenu()
    local title = centreSecondWorld()
    check.that(game.sprite("gui_atlas_btn_buy"))
    offerCloudCopy(game.saveText {coin = 5, levelOpenNameArr = title})
    check.that(game.sprite("gui_atlas_btn_play") and not game.sprite("gui_atlas_btn_buy"), "opened elsewhere")
    check.that(not game.sprite("gui_atlas_lock_on") or game.sprite("gui_atlas_lock_on").x > 600, "no padlock")

    game.button("options")
    offerCloudCopy(game.saveText {coin = 5000, levelOpenNameArr = ""})
    check.that(not game.sprite("gui_atlas_btn_play"), "no menu button on the options page")
    game.button("back")
    check.equal(logic().coin, 5000)
    check.that(game.sprite("gui_atlas_btn_play") and not game.sprite("gui_atlas_btn_buy"),
        "a richer copy takes no world away")
end

function visits.aLongListOfWorldsIsReadAtOnce()
    local names = {}
    for i = 1, 100000 do names[i] = "w" .. i end
    game.waitForMenu()
    local started = os.clock()
    offerCloudCopy(game.saveText {coin = 5, levelOpenNameArr = table.concat(names, ",")})
    check.equal(#logic().levelOpenNameArr, #names)
    -- Comparing each name with all before it would take minutes.
    check.that(os.clock() - started < 30, "read in " .. os.clock() - started .. " s")
end

function visits.signedOutTheLocalCopyStands()
    serviceAnswer("signIn", "ON_SIGN_IN_FAIL")
    cloud(game.saveText {coin = 500})
    game.waitForMenu()
    check.that(logic().localSaveEnabled and gui().currentGame == nil, "not signed in")
    check.equal(logic().coin, 0)

    gui():showLeaderboard()
    step(5)
    check.equal(logic().coin, 500, "the leaderboard button signs in")
    game.button("options")
    check.equal(gui().guiState, "guiStatePause", "and shows no leaderboard")
end

function visits.theCloudCopyBringsBackWhatNoLocalCopyHolds()
    cloud(game.saveText {coin = 500, killRecord = 40, levelOpenNameArr = "starwars"})
    game.waitForMenu()
    check.equal(logic().coin, 500)
    check.equal(logic().killRecord, 40)
    check.equal(gui().menu_worlds_open_arr[2], true, "the world bought on the cloud copy")
end

launch.each(visits)

-- Both copies on the device are damaged: the player is told that the cloud copy still comes, and it does.
local device <close> = launch.device()
device:write("PELVORN_SAVE000.json", '{"saved":tr')
device:write("PELVORN_SAVE000.json.bak", "")
local output = device:run("theCloudCopyBringsBackWhatNoLocalCopyHolds")
check.contains(output, "there is no good copy: the progress starts afresh on this device, and a cloud copy, " ..
    "when there is one, is still merged in once the player is signed in")
check.equal(device:read("PELVORN_SAVE000.json.unreadable"), '{"saved":tr')
