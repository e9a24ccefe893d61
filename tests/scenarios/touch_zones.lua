-- The hero's touch zones at the edge of the dpi that the game takes.
local arena = require "lib.arena"
local bot = require "lib.bot"
local check = require "lib.check"
local game = require "lib.game"
local launch = require "lib.launch"

local visits = {}

--- On the lowest stage, the top right corner moves the hero up and the bottom right corner down.
function visits.cornersOfTheRightHalf(device)
    arena.start()
    check.that(logic().stageControlsCenterY > 0, "the up zone is there")
    for _, case in ipairs {{799, 0, lane = 1}, {799, 479, lane = 2}, {799, 0, lane = 1}} do
        press(1, case[1], case[2])
        step()
        release(1)
        step()
        game.waitFor(bot.lane)
        check.equal(bot.lane(), case.lane, case[2])
    end
    screenshot(device:file("zones.png"))
end

launch.visits(visits)
for _, dpi in ipairs {"1", "479.9"} do
    launch.once("cornersOfTheRightHalf", "--size", "800x480", "--dpi", dpi)
end

local device <close> = launch.device()
device:write("scenario.lua", "step()")
for _, dpi in ipairs {"480", "10000"} do
    local code, output = launch.driver("--size", "800x480", "--dpi", dpi, device:file("scenario.lua"))
    check.equal(code, 2, output)
    check.equal(output, ('pelvorn: --dpi: "%s" is not a number from 1 to below 480\n'):format(dpi))
end
