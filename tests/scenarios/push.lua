-- Push notifications: the daily reward, the coin tag, and the token staying out of the log.
local check = require "lib.check"
local game = require "lib.game"
local launch = require "lib.launch"

local gui = game.gui
local visits = {}

local function pigShows()
    return game.sprite("gui_atlas_bonus_frame5_withcoin") ~= nil
end

--- Progress whose six-hour pig is not due.
local function startWithoutPig()
    game.waitForMenu()
    logic().bonusCoinTimeCount = logic().date
end

function visits.aNotificationBringsThePig()
    startWithoutPig()
    notify('{"news":"nothing to collect"}')
    game.playAndFail()
    check.that(not pigShows(), "an ordinary notification")

    notify('{"custom":{"xdailyRewardEnabledx":0}}')
    game.playAndFail()
    check.that(pigShows(), "the daily reward")
    check.that(not gui().dailyRewardEnabled, "granted once")
end

function visits.aNotificationWaitsInTheInbox(device)
    device:write("services/inbox/reward", "dailyRewardEnabled")
    startWithoutPig()
    check.contains(log(), "RESUMED_FROM_NOTIFICATION=dailyRewardEnabled,0,")
    check.equal(device:read("services/inbox/reward"), nil)
    game.playAndFail()
    check.that(pigShows())
end

function visits.tagsAndPosts()
    game.waitForMenu()
    local lines = log()
    check.equal(check.count(lines, "token registered:"), 1)
    for _, line in ipairs(lines) do
        check.that(not line:find("token registered:."), line)
    end

    gui():pushNotificationInit()
    logic().coin = 41
    gui():saveGame()
    gui():deleteOneSignalTags()
    gui():loadOneSignalTags()
    gui():postNotificationDailyReward()
    step(70)
    lines = log()
    check.equal(check.count(lines, 'Tags loaded: {"coin":41}'), 1, "one handler after two registrations")
    check.contains(lines, "Post succeeded -response: ")
    check.contains(lines, "Давай веселиться!\"}},0,Daily Reward")
end

function visits.anAlertIsDismissed()
    dismissAlert("too early")
    startWithoutPig()
    notify('{"headings":{"en":"Daily Reward"},"contents":{"en":"dailyRewardEnabled"}}')
    step(2)
    dismissAlert("Daily Reward")
    step()
    local lines = log()
    check.equal(check.count(lines, "dismissed alert "), 1, "only the alert that has come")
    check.contains(lines, "dismissed alert Daily Reward")
    check.that(gui().dailyRewardEnabled, "closing the alert keeps the reward")
end

launch.each(visits)
