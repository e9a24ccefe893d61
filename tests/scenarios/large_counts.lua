-- The largest counts that a saved record holds, on every counter that shows them, digit for digit and on the stage.
-- The run beats no record, but is told it does, so that the record goes to the leaderboard and comes back from it.
local check = require "lib.check"
local game = require "lib.game"
local launch = require "lib.launch"
local menus = require "lib.menus"

local COUNTS = {2147483648, 4294967295}
local visits = {}

--- The sprite's left and right edges.
local function edges(sprite)
    return sprite.x - sprite.width / 2, sprite.x + sprite.width / 2
end

--- The edges of all the glyphs of one font together.
local function extent(font)
    local left, right = math.huge, -math.huge
    for _, sprite in ipairs(sprites()) do
        if sprite.id:match("^gui_atlas_junegull_" .. font .. "_") then
            local l, r = edges(sprite)
            left, right = math.min(left, l), math.max(right, r)
        end
    end
    return left, right
end

local function onStage(font, what)
    local left, right = extent(font)
    check.that(left >= 0 and right <= logic().stageWidth, what .. " within the stage")
end

local function visit(count)
    local shown = tostring(count)
    return function()
        game.waitForMenu()
        step(2)
        check.equal(menus.text("60_yellow"), shown, "the menu's coins")
        local iconLeft = edges(game.sprite("gui_atlas_coin_big"))
        local _, optionsRight = edges(game.sprite("gui_atlas_btn_options"))
        local _, digitsRight = extent("60_yellow")
        check.that(iconLeft > optionsRight and digitsRight < logic().stageWidth, "the menu's coins stand clear")

        game.startRun()
        logic().killCount, logic().killRecordNew = count, true
        game.gui():hud_killCounterUpdate()
        step()
        check.equal(menus.text("36_yellow"), shown, "the HUD's coins")
        check.equal(menus.text("80_yellow"), "-" .. shown .. "-", "the HUD's kills")
        onStage("80_yellow", "the HUD's kills")

        game.failRun()
        step()
        check.equal(menus.text("120") .. " " .. menus.text("80_yellow") .. " " .. menus.text("60_yellow"),
            shown .. " -" .. shown .. "- " .. shown, "the level-failed page")
        for _, font in ipairs {"120", "80_yellow"} do onStage(font, "the level-failed " .. font) end
        check.equal(menus.text("24"), "#1" .. shown, "the leaderboard's top score")

        -- A number beyond every count, as a script may set, shows as the nearest count and not as its first digits.
        local gui = game.gui()
        for _, case in ipairs {{1e15, "4294967295"}, {-1e15, "-2147483648"}} do
            gui.menu_coin = case[1]
            gui:menu_coinUpdate()
            step()
            check.equal(menus.text("60_yellow"), case[2], "coins shown as " .. case[1])
        end
    end
end

for _, count in ipairs(COUNTS) do visits["at" .. count] = visit(count) end
launch.visits(visits)

for _, count in ipairs(COUNTS) do
    local device <close> = launch.device()
    device:write(menus.SAVE_FILE, game.saveText {coin = count, killRecord = count})
    device:run("at" .. count)
end
