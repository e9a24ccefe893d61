-- The pig and the rate-us page after a clock that ran ahead: a time saved in the future counts as the launch's, so
-- their waits start again and last no longer than they should.
local check = require "lib.check"
local game = require "lib.game"
local launch = require "lib.launch"
local menus = require "lib.menus"

local LAUNCH = 1800000000000
local YEAR = 365 * 24 * 3600 * 1000
local PIG_WAIT = 6 * 3600 * 1000
local visits = {}

local function pigShows()
    return game.sprite("gui_atlas_bonus_frame5_withcoin") ~= nil
end

--- A run that beats a record of 100, which is what the rate-us page waits for.
local function failWithNewRecord()
    game.waitForMenu()
    game.startRun()
    logic().killRecord, logic().killRecordNew = 150, true
    game.failRun()
end

function visits.rightAfterTheClockIsMended(device)
    failWithNewRecord()
    check.equal(game.gui().guiState, menus.FAILED, "no rate-us page yet")
    check.that(not pigShows(), "no pig yet")
    for _, key in ipairs {"bonusCoinTimeCount", "rateusTimeCount"} do
        local saved = tonumber(device:read(menus.SAVE_FILE):match('"' .. key .. '":([%d.e+]+)'))
        check.near(saved, LAUNCH, 1000, key .. " saved as the launch's time")
    end
end

function visits.sixHoursLater()
    failWithNewRecord()
    check.equal(game.gui().guiState, menus.RATEUS, "the rate-us page")
    game.button("back")
    check.that(pigShows(), "the pig")
end

launch.visits(visits)

local device <close> = launch.device()
device:write(menus.SAVE_FILE, ('{"saved":true,"killRecord":100,"bonusCoinTimeCount":%d,"rateusTimeCount":%d}')
    :format(LAUNCH + YEAR, LAUNCH + YEAR))
device:run("rightAfterTheClockIsMended", "--services", "none", "--now", tostring(LAUNCH))
device:run("sixHoursLater", "--services", "none", "--now", tostring(LAUNCH + PIG_WAIT))
