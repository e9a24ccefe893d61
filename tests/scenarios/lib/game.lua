-- Plays the game as a person would: by looking at the sprites and touching the stage.
local game = {}

game.GAMEPLAY = 6
--- Updates from a button's click to its action.
game.HOP = 17

local FINGER = 0
local PATIENCE = 3600

--- Steps until the condition holds, and returns how many frames that took.
function game.waitFor(condition, what, limit)
    for frames = 0, limit or PATIENCE do
        if condition() then return frames end
        step()
    end
    error("gave up waiting for " .. (what or "a condition"), 2)
end

function game.gui()
    return logic().gui
end

--- Waits until the title has gone and the main menu takes taps.
function game.waitForMenu()
    return game.waitFor(function() return logic() and logic().gameState == game.GAMEPLAY end, "the main menu")
end

function game.waitForPage(state)
    return game.waitFor(function() return game.gui().guiState == state end, state)
end

--- The topmost sprite with this texture whose centre is on the stage, or nil.
function game.sprite(id)
    local width, height = logic().stageWidth, logic().stageHeight
    local all = sprites()
    for i = #all, 1, -1 do
        local sprite = all[i]
        if sprite.id == id and sprite.x >= 0 and sprite.x < width and sprite.y >= 0 and sprite.y < height then
            return sprite
        end
    end
end

--- One frame down, one frame up.
function game.tapAt(x, y)
    press(FINGER, x, y)
    step()
    release(FINGER)
    step()
end

function game.tap(id)
    local sprite = game.sprite(id) or error(id .. " is not on the stage", 2)
    game.tapAt(sprite.x, sprite.y)
end

--- Taps "gui_atlas_btn_" .. name and waits out its hop, so that its action has just run.
function game.button(name)
    game.tap("gui_atlas_btn_" .. name)
    step(game.HOP - 1)
end

--- A tap in the fire zone.
function game.fire()
    game.tapAt(logic().stageWidth * 0.25, logic().stageHeight * 0.75)
end

--- Waits out the countdown of a loaded world and starts its run.
function game.beginRun()
    game.waitFor(function() return logic().levelStartWaiting == 1 end, "the end of the countdown")
    game.fire()
    game.waitFor(function() return logic().levelStarted end, "the start of the run")
end

--- Starts a run from the main menu or from the level-failed page.
function game.startRun()
    game.button(game.sprite("gui_atlas_btn_restart") and "restart" or "play")
    game.beginRun()
end

--- Stands still until an enemy gets through, and returns on the frame that shows the next page.
function game.failRun()
    game.waitFor(function() return logic().levelIsFailed end, "the run to fail")
    game.waitFor(function() return game.gui().guiState ~= "guiStateInGame" end, "the level-failed page")
end

--- From launch, the main menu or the level-failed page: one run without a kill, up to the level-failed page.
function game.playAndFail()
    game.waitForMenu()
    game.startRun()
    game.failRun()
end

--- The JSON text of a save record with these members; "saved" is true.
function game.saveText(members)
    local parts = {'"saved":true'}
    for name, value in pairs(members) do
        parts[#parts + 1] = ("%q:%q"):format(name, value)
    end
    table.sort(parts)
    return "{" .. table.concat(parts, ",") .. "}"
end

return game
