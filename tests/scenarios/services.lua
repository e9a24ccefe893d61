-- Starting the services, doing without them, the leaderboard and sharing.
local check = require "lib.check"
local game = require "lib.game"
local launch = require "lib.launch"

local gui = game.gui
local visits = {}

local TITLE = 4
local MINIMUM_HOLD = 126
local TIME_OUT = 600
local RETRY = 626

local function titleHold()
    game.waitFor(function() return logic() and logic().gameState == TITLE end, "the title")
    return game.waitFor(function() return logic().gameState ~= TITLE end, "the end of the title")
end

local function topScoreShown()
    local text = ""
    for _, sprite in ipairs(sprites()) do
        text = text .. (sprite.id:match("^gui_atlas_junegull_24_(%d)$") or "")
    end
    return text
end

function visits.withoutServices(device)
    check.equal(titleHold(), MINIMUM_HOLD)
    game.playAndFail()
    for _, name in ipairs {"rating", "share", "rewarded"} do
        local rest = game.sprite("gui_atlas_btn_" .. name).y
        game.tap("gui_atlas_btn_" .. name)
        step(2)
        check.that(name == "rewarded" or game.sprite("gui_atlas_btn_" .. name).y < rest, name .. " hops")
        step(game.HOP)
        check.that(not gui().isLock, name .. " does not lock")
    end
    step(RETRY)
    check.equal(#opened(), 0)
    check.equal(logic().coin, 0)
    check.equal(cloud(), nil)
    check.equal(device:read("services/snapshots.json"), nil)
end

local function silent(call)
    return function()
        serviceAnswer(call, "none")
        game.waitFor(function() return logic() and gui().inited end)
        check.near(game.waitFor(function() return not gui().isLock end), TIME_OUT, 2, call)
        game.playAndFail()
    end
end
visits.silentSignIn = silent("signIn")
visits.silentList = silent("list")

function visits.lateSignIn()
    cloud(game.saveText {coin = 500})
    serviceDelay(TIME_OUT + 300)
    game.waitForMenu()
    game.startRun()
    serviceDelay(30)
    game.waitFor(function()
        check.that(not gui().isLock, "a late answer does not lock the run")
        return logic().coin == 500
    end, "the cloud copy")
end

function visits.failedStart(device)
    device:write("services", "a file where the folder should be")
    check.equal(titleHold(), MINIMUM_HOLD)
    check.that(not gui().servicesInited and not gui().pushNotificationInited, "not ready")
    local function retried() return check.count(log(), "playGamesServices reconnecting...") > 0 end
    game.waitFor(retried, "the first retry")
    check.that(not gui().servicesInited, "still not ready")

    os.remove(device:file("services"))
    check.equal(game.waitFor(retried, "the second retry"), RETRY)
    step(5)
    check.equal(check.count(log(), "PGS: Sign In Success"), 1)
    check.that(gui().servicesInited and gui().pushNotificationInited and cloud() == "", "all is running")
end

function visits.reportScores()
    game.waitForMenu()
    for _, score in ipairs {50, 40, 1234} do gui():reportScore(score) end
    check.contains(log(), "SUBMT_SCORE 1234(50)")
end

function visits.seeScores(device)
    check.lacks(device:read("services/leaderboards.json"), '"score": 40')
    game.playAndFail()
    step(2)
    check.equal(topScoreShown(), "1234")

    game.button("rating")
    game.button("options")
    check.equal(gui().guiState, "guiStateLevelFailed", "the tap only closes the leaderboard")

    game.button("share")
    check.equal(opened()[1], "Pelvorn: fun shooting game for free #Pelvorn https://example.org/ours")
    game.button("options")
    check.equal(gui().guiState, "guiStatePause", "the notice takes no input")
end

--- How many rows the leaderboard around the player has, and the score of the first, as the services' log tells.
local function leaderboardRows()
    step(2)
    log()
    gui():getPlayerCenteredLeaderboard()
    step()
    local lines = log()
    for i, line in ipairs(lines) do
        local count = line:match("Number of scores loaded : (%d+)")
        if count then return count .. " best " .. ((lines[i + 2] or ""):match("(%d+)$") or "none") end
    end
    error("the leaderboard did not load")
end

--- Two runs, each beating the record that the run before it set.
function visits.twoRecords()
    game.waitForMenu()
    for _, record in ipairs {30, 40} do
        game.startRun()
        logic().killRecord, logic().killRecordNew = record, true
        game.failRun()
    end
    check.contains(log(), "SUBMT_SCORE 40(30)")
    check.equal(leaderboardRows(), "1 best 40", "one row for two records")
end

function visits.storedRows(device)
    device:write("services/leaderboards.json",
        '{"pelvorn-kills":[{"score":40,"time":3000},{"score":30,"time":2000},{"score":3,"time":1000}]}')
    game.waitForMenu()
    check.equal(leaderboardRows(), "1 best 40", "one row from a file of three")
end

function visits.toolkit()
    game.waitForMenu()
    gui():reportScore(9)
    for _, request in ipairs {
        {"getPlayerStats", "Player Stats Loaded Success"},
        {"getCurrentPlayerLeaderboardScore", "leaderboardScore 9"},
        {"getPlayerCenteredLeaderboard", "Number of scores loaded : 1"},
    } do
        gui()[request[1]](gui())
        check.that(gui().isLock, request[1])
        step()
        check.contains(log(), request[2])
        check.that(not gui().isLock, request[1])
    end

    for _, choice in ipairs {{5, "Saved games UI Cancel"}, {215, "On UI Load Selected Game"},
                             {265, "On UI Create New Save Game"}} do
        gui():openSavedGames_UI()
        game.tapAt(400, choice[1])
        step(2)
        check.contains(log(), choice[2])
    end

    gui():deleteSavedGame()
    check.equal(cloud(), nil)
    gui():signOut()
    step()
    check.that(logic().localSaveEnabled and not gui().isSighIn, "signed out")
    gui():saveGame()
    step(2)
    check.contains(log(), "Write error: file not open")
end

launch.visits(visits)

launch.once("withoutServices", "--services", "none")
for _, name in ipairs {"silentSignIn", "silentList", "lateSignIn", "failedStart", "toolkit", "twoRecords", "storedRows"} do
    launch.once(name)
end
local device <close> = launch.device()
device:run("reportScores")
device:run("seeScores", "--store-address", "https://example.org/ours")
