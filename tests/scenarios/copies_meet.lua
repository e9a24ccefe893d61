-- Two copies of the progress meet: a late sign-in, a cloud copy read back after a refused write, one that comes
-- during a run, or the next launch.
-- Whichever way an older copy comes, the player keeps the coins, worlds and record that he has now.
local arena = require "lib.arena"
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
    -- The coins go with the copy that is worth more, but a world opened on either copy stays open.
    aWorldListedThrice = {'{"coin":0,"levelOpenNameArr":"starwars,starwars,starwars","saved":true}', saveWith(2500, 0),
        "coin 2500, record 0, worlds [|starwars]"},
    worldsOnBothTie = {game.saveText {coin = 1, levelOpenNameArr = "mario"}, buySecondWorld,
        "coin 1, record 0, worlds [starwars|mario]"},
    worldsOnBothCloudWins = {game.saveText {coin = 5, killRecord = 7, levelOpenNameArr = ",mario"}, buySecondWorld,
        "coin 5, record 7, worlds [|mario|starwars]"},
    aRicherCloudWithoutWorlds = {game.saveText {coin = 1001, levelOpenNameArr = ""}, buySecondWorld,
        "coin 1001, record 0, worlds [|starwars]"},
    -- Every "world_" goes, so each entry here names a world, and the world bought here is already among them.
    aRepeatedPrefix = {game.saveText {coin = 1, levelOpenNameArr = "world_mario,world_world_starwars"}, buySecondWorld,
        "coin 1, record 0, worlds [world_mario|world_world_starwars]"},
    aRepeatedPrefixLoses = {game.saveText {coin = 0, levelOpenNameArr = "world_world_mario,worldworld_air"},
        buySecondWorld, "coin 1, record 0, worlds [starwars|world_world_mario]"},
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
    local titles = logic().levelTitleArr
    for index = 2, #titles do
        local bought = expected:match("worlds %[.-%]"):find(titles[index], 1, true) ~= nil
        check.equal(gui().menu_worlds_open_arr[index], bought, titles[index] .. "'s card")
    end
    gui():saveGame()
    step(3)
    local copy = cloud()
    check.contains(copy, ('"coin":%d'):format(logic().coin), "the next save")
    check.contains(copy, ('"killRecord":%d'):format(logic().killRecord), "the next save")
    local worlds = table.concat(logic().levelOpenNameArr, ",")
    check.contains(copy, ('"levelOpenNameArr":"%s"'):format(worlds), "the next save")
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

    visits["duringARun " .. name] = function()
        cloud(cloudCopy)
        serviceDelay(2 * LATE)
        game.waitForMenu()
        earn()
        arena.start()
        serviceDelay(1)
        waitForCloudCopy()
        check.that(logic().levelStarted and not logic().levelIsFailed, "the copy came during the run")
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
    launch.once("duringARun " .. name)
    local device <close> = launch.device()
    device:run("earnSignedOut " .. name)
    device:run("signInNextLaunch " .. name)
end
