-- The rewarded ad and the interstitial: what they pay, and how long they hold the interface.
local check = require "lib.check"
local game = require "lib.game"
local launch = require "lib.launch"

local gui = game.gui
local visits = {}

local TIME_OUT = 600

local function adWaitPageShows()
    return game.sprite("txt_en_atlas_adstime") ~= nil
end

function visits.aRewardedAdPaysOnce()
    game.playAndFail()
    local restart = game.sprite("gui_atlas_btn_restart")
    game.button("rewarded")
    step(5)
    check.that(gui().isLock and adWaitPageShows(), "locked behind the ad")

    sounds()
    gui():saveGame()
    step(2 * TIME_OUT)
    check.that(gui().isLock, "neither a service answer nor time unlocks under a showing ad")
    check.lacks(sounds(), "music_track")

    log()
    game.tapAt(restart.x, restart.y)
    step(game.HOP + 5)
    check.equal(logic().coin, 35)
    check.contains(cloud(), '"coin":35')
    check.that(not gui().isLock and not adWaitPageShows(), "released")
    check.lacks(log(), "###restartBtnClick", "the closing tap does not reach the game")

    gui():onAds("ON_INTERSTITIAL_CLOSED")
    check.equal(logic().coin, 35, "a second report of the closing")
end

function visits.anAdThatIsNotWatchedPaysNothing()
    game.playAndFail()
    for _, code in ipairs {"ON_INTERSTITIAL_FAILED_TO_LOAD", "ON_INTERSTITIAL_LEFT_APP", "none", "ON_UNHEARD_OF"} do
        serviceAnswer("ad", code)
        gui():showInterstitialAd(true)
        local waited = game.waitFor(function() return not gui().isLock end, code)
        check.equal(waited, code:find("INTERSTITIAL") and 1 or TIME_OUT, code)
        gui():onAds("ON_INTERSTITIAL_CLOSED")
        check.equal(logic().coin, 0, code)
        check.that(not adWaitPageShows(), code)
    end
end

function visits.anAdThatIsShownButNeverOpensLetsGo()
    game.playAndFail()
    for _, reports in ipairs {1, 2} do
        -- The load goes unanswered, so the show that these reports ask for has no ad to show.
        serviceAnswer("ad", "none")
        gui():showInterstitialAd(true)
        step(5)
        for _ = 1, reports do gui():onAds("ON_INTERSTITIAL_LOADED") end
        local waited = game.waitFor(function() return not gui().isLock end, reports .. " reports of loading")
        check.equal(waited, TIME_OUT, reports)
        check.that(not adWaitPageShows(), reports)
        gui():onAds("ON_INTERSTITIAL_CLOSED")
        check.equal(logic().coin, 0, "a report after giving up pays nothing")
    end
end

--- An ad given up on answers while a cloud save or the leaderboard has the interface waiting: only their own answer
--- releases it.
function visits.aLateAdAnswerLeavesAnotherWaitAlone()
    game.playAndFail()
    local LATE, OWN = 100, 300
    for _, code in ipairs {"ON_INTERSTITIAL_CLOSED", "ON_INTERSTITIAL_FAILED_TO_LOAD", "ON_INTERSTITIAL_LEFT_APP"} do
        for _, wait in ipairs {"getAllSavedGames", "getCurrentPlayerLeaderboardScore"} do
            local what = code .. " during " .. wait
            serviceAnswer("ad", code)
            serviceDelay(TIME_OUT + LATE)
            gui():showInterstitialAd(true)
            check.equal(game.waitFor(function() return not gui().isLock end, what), TIME_OUT, what)

            serviceDelay(OWN)
            gui()[wait](gui())
            log()
            step(2 * LATE)
            check.contains(log(), code, what .. ": the late answer came")
            check.that(gui().isLock, what .. ": still waiting for its own answer")
            local waited = game.waitFor(function() return not gui().isLock end, what)
            check.that(waited > 0 and waited <= OWN - 2 * LATE, what .. ": released by its own answer, " .. waited)
            check.equal(logic().coin, 0, what)
            serviceDelay(1)
            step(OWN)
        end
    end
end

function visits.aLateAdIsNotShown()
    game.playAndFail()
    serviceDelay(TIME_OUT + 60)
    game.button("rewarded")
    step(TIME_OUT + 70)
    local lines = log()
    check.contains(lines, "Interstitial Ad was loaded")
    check.lacks(lines, "ON_INTERSTITIAL_OPEN")
    game.button("options")
    check.equal(gui().guiState, "guiStatePause", "no card is in the way")
    check.equal(logic().coin, 0)
end

function visits.theInterstitialFollowsTwoMinutesOfPlay()
    game.waitForMenu()
    local played = 0
    while played <= 120 do
        check.that(not gui().isLock, "no ad after " .. played .. " s")
        game.startRun()
        game.waitFor(function() return logic().levelIsFailed end)
        played = logic().adsTimeCount
        game.failRun()
    end
    step(5)
    check.contains(log(), "ON_INTERSTITIAL_OPEN")
    check.equal(logic().adsTimeCount, 0)
    local coins = logic().coin
    game.tapAt(5, 5)
    step()
    check.that(not gui().isLock, "a tap anywhere closes it")
    check.equal(logic().coin, coins)
end

launch.each(visits)
