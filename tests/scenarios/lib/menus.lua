-- Gestures and readings for the menus and the HUD.
local game = require "lib.game"

local menus = {}

menus.MAIN = "guiStateMain"
menus.INGAME = "guiStateInGame"
menus.PAUSE = "guiStatePause"
menus.FAILED = "guiStateLevelFailed"
menus.RATEUS = "guiStateRateUs"

menus.SAVE_FILE = "PELVORN_SAVE000.json"

--- Starts from a saved record with these members, and waits for the main menu.
function menus.launchWith(device, members)
    device:write(menus.SAVE_FILE, game.saveText(members))
    game.waitForMenu()
    return game.gui()
end

--- Taps beside the carousel: -1 on the left, 1 on the right.
function menus.edgeTap(side)
    game.tapAt(logic().stageWidth * (0.5 + side * 0.45), logic().stageHeight * 0.5)
end

function menus.settle()
    local gui = game.gui()
    return game.waitFor(function() return not (gui.menu_worlds_pos_animEnabled or gui.menu_lang_pos_animEnabled) end,
        "the rings to come to rest", 600)
end

--- Moves a pressed finger evenly over some frames, and leaves it down.
function menus.drag(x, y, dx, dy, frames)
    press(0, x, y)
    step()
    for i = 1, frames do
        move(0, x + dx * i / frames, y + dy * i / frames)
        step()
    end
end

--- The hero's pause zone, which lies under the HUD's options picture.
function menus.pauseRun()
    game.tap("gui_atlas_btn_options")
    game.waitForPage(menus.PAUSE)
end

--- The names of the buttons in the picture, sorted and joined by blanks.
function menus.buttons()
    local names = {}
    for _, sprite in ipairs(sprites()) do
        names[#names + 1] = sprite.id:match("^gui_atlas_btn_(.*)")
    end
    table.sort(names)
    return table.concat(names, " ")
end

--- What the glyphs of one font, such as "80_yellow", spell in drawing order.
function menus.text(font)
    local signs = {line = "-", plus = "+"}
    local text = ""
    for _, sprite in ipairs(sprites()) do
        local glyph = sprite.id:match("^gui_atlas_junegull_" .. font .. "_([^_]+)$") or ""
        text = text .. (signs[glyph] or glyph)
    end
    return text
end

return menus
