-- Two copies of the progress meet: a late sign-in, a cloud copy read back after a refused write, or the next launch.
-- Whichever way an older copy comes, the player keeps the coins, worlds and record that he has now.
local check = require "lib.check"
local game = require "lib.game"
local launch = require "lib.launch"

local gui = game.gui
--- Longer than the interface waits for the first answer, so that the menu comes before the sign-in.
local LATE = 900

local function buySecondWorld()
    logic().coin = 1000
    game.tapAt(790, 240)
    step(120)
    game.tap("gui_atlas_btn_buy")
    game.tap("gui_atlas_btn_check")
    step()
end

local function saveWith(coin, killRecord)
    return function()
        logic().coin, logic().killRecord = coin, killRecord
        gui():saveGame()
    end
end

local function progress()
    local state = logic()
    return ("coin %d, record %d, worlds [%s]"):format(state.coin, state.killRecord,
        table.concat(state.levelOpenNameArr, "|"))
end

--- What the cloud holds, what the player does with his own copy, and what he must have once the two have met.
local cases = {
    purchase = {game.saveText {coin = 1000, levelOpenNameArr = ""}, buySecondWorld,
        "coin 1, record 0, worlds [starwars]"},
    cloudWinsOnCoins = {game.saveText {coin = 500, killRecord = 3}, saveWith(5, 40), "coin 500, record 40, worlds []"},
    localWinsOnCoins = {game.saveText {coin = 0, killRecord = 40}, saveWith(5, 3), "coin 5, record 40, worlds []"},
    tie = {game.saveText {coin = 5, killRecord = 3}, saveWith(5, 40), "coin 5, record 40, worlds []"},
    aWorldListedThrice = {'{"coin":0,"levelOpenNameArr":"starwars,starwars,starwars","saved":true}', saveWith(2500, 0),
        "coin 2500, record 0, worlds []"},
    aWorldListedTwiceWins = {'{"coin":0,"levelOpenNameArr":"starwars,starwars","saved":true}', saveWith(500, 0),
        "coin 0, record 0, worlds [starwars]"},
    -- The worth counts a world under its level name too, so the menu must open it for that name.
    aWorldUnderItsLevelName = {'{"coin":0,"levelOpenNameArr":"world_starwars,starwars","saved":true}',
        saveWith(500, 0), "coin 0, record 0, worlds [world_starwars]"},
}

local function waitForCloudCopy()
    game.waitFor(function() return check.count(log(), "Json String Data : ") > 0 end, "the cloud copy")
    step()
end

--- The progress is as expected, and the next save gives the cloud the same.
local function keeps(expected)
    check.equal(progress(), expected)
    check.equal(gui().menu_worlds_open_arr[2], expected:find("starwars") ~= nil, "the second world's card")
    gui():saveGame()
    step(3)
    local copy = cloud()
    check.contains(copy, ('"coin":%d'):format(logic().coin), "the next save")
    check.contains(copy, ('"killRecord":%d'):format(logic().killRecord), "the next save")
end

local visits = {}
for name, case in pairs(cases) do
    local cloudCopy, earn, expected = table.unpack(case)

    visits["lateSignIn " .. name] = function()
        cloud(cloudCopy)
        serviceDelay(LATE)
        game.waitForMenu()
        check.that(not gui().isSighIn, "the menu comes first")
        earn()
        serviceDelay(1)
        waitForCloudCopy()
        keeps(expected)
    end

    visits["refusedWrite " .. name] = function()
        cloud(cloudCopy)
        serviceAnswer("open", "ON_OPEN_FAILED")
        game.waitForMenu()
        check.that(gui().currentGame and logic().coin == 0, "signed in, and nothing read")
        serviceAnswer("write", "ON_WRITE_ERROR_FILE_NOT_OPEN")
        earn()
        waitForCloudCopy()
        check.equal(cloud(), cloudCopy, "the write was refused")
        keeps(expected)
    end

    visits["earnSignedOut " .. name] = function()
        serviceAnswer("signIn", "ON_SIGN_IN_FAIL")
        game.waitForMenu()
        earn()
    end

    visits["signInNextLaunch " .. name] = function()
        cloud(cloudCopy)
        game.waitForMenu()
        waitForCloudCopy()
        keeps(expected)
    end
end
launch.visits(visits)

local names = {}
for name in pairs(cases) do names[#names + 1] = name end
table.sort(names)
for _, name in ipairs(names) do
    launch.once("lateSignIn " .. name)
    launch.once("refusedWrite " .. name)
    local device <close> = launch.device()
    device:run("earnSignedOut " .. name)
    device:run("signInNextLaunch " .. name)
end
