-- From launch to a record by touches alone, and the same game again from the same seed.
local bot = require "lib.bot"
local check = require "lib.check"
local game = require "lib.game"
local launch = require "lib.launch"

local visits = {}

function visits.play(device)
    game.waitForMenu()
    game.startRun()
    local met = {}
    bot.playUntil(function()
        for lane = 1, 3 do
            for _, enemy in ipairs(bot.enemies(lane)) do
                for _, flag in ipairs({"bonusHeatReset", "bonusHeatFreeze", "bonusCoin"}) do
                    met[flag] = met[flag] or enemy[flag]
                end
            end
        end
        return logic().killCount >= 100
    end)
    check.that(met.bonusHeatReset and met.bonusHeatFreeze and met.bonusCoin, "all three carriers came")
    screenshot(device:file("run.png"))
    game.failRun()
    check.equal(game.gui().guiState, "guiStateLevelFailed")
    check.that(logic().coin > 20, "the pig paid on top of every fifth kill")
    device:write("coins", logic().coin)
    device:write("log", table.concat(log(), "\n"))
end

function visits.comeBack(device)
    game.waitForMenu()
    check.equal(logic().killRecord, 100)
    check.equal(logic().coin, tonumber(device:read("coins")))
end

launch.visits(visits)

local first <close> = launch.device()
local second <close> = launch.device()
first:run("play", "--seed", 7)
second:run("play", "--seed", 7)
check.that(first:read("log") == second:read("log"), "the same log")
check.that(first:read("run.png") == second:read("run.png"), "the same picture")
first:run("comeBack", "--services", "none")
