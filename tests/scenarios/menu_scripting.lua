-- Scripts may leave anything in the interface's fields and in the world lists; every page must still run.
local check = require "lib.check"
local game = require "lib.game"

game.waitFor(logic, "the logic")
local gui = game.gui()
check.equal(gui.guiState, "", "the page before the interface is built")
gui:showHUD()
check.raises(function() gui:pigBtnClick() end, "not built")
game.waitForMenu()

local NUMBERS = {
    "menu_world_id", "menu_worlds_num", "menu_worlds_pos", "menu_worlds_xstep", "menu_lang_id", "menu_lang_selectId",
    "menu_lang_num", "menu_lang_pos", "menu_lang_xstep", "menu_hero_btn_id", "menu_hero_btn_animationPhase",
    "menu_coin", "coinASArrId", "menu_pig_time", "menu_pig_timeCount", "rewardedCoin", "mouseVel", "mouseVel_abs",
    "hud_kill_font_spacing", "hud_heat_bar_freeze_flash_time", "hud_heat_bar_freeze_flash_time_count",
}
local GUI_LISTS = {"menu_worlds_open_arr", "menu_worlds_cost_arr", "menu_worlds_hero_amplitude_arr"}
local WORLD_LISTS = {"levelNameArr", "levelTitleArr", "levelBackgroundColorRArr", "levelOpenNameArr"}
local HANDLERS = {"openBtnClick", "openYesBtnClick", "playBtnClick", "pigBtnClick", "menu_openBtnUpdate", "updateLang"}

for _, value in ipairs({-1, 0, 99, math.huge, -math.huge, 0 / 0}) do
    for _, page in ipairs({"showMainMenu", "showPaused", "showLevelFailed", "showRateUs", "showHUD"}) do
        gui[page](gui)
        for _, name in ipairs(GUI_LISTS) do gui[name] = {} end
        for _, name in ipairs(WORLD_LISTS) do logic()[name] = {} end
        gui.lang, gui.hud_kill_font_path = "../none", "none"
        for _, handler in ipairs(HANDLERS) do
            for _, name in ipairs(NUMBERS) do gui[name] = value end
            gui.menu_worlds_pos_animEnabled, gui.menu_lang_pos_animEnabled = true, true
            gui[handler](gui)
            step(2)
        end
    end
end
