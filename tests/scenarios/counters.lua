-- The HUD's counters and effects, and the numbers of the level-failed page.
local check = require "lib.check"
local game = require "lib.game"
local menus = require "lib.menus"

game.waitForMenu()
local gui, state = game.gui(), logic()
game.button("play")

do -- The countdown leaves time to watch a whole freeze.
    state:bonusHeatFreezeUp()
    local flips, shown = {}, true
    for update = 1, 400 do
        step()
        if gui.hud_heat_bar_freeze.visible ~= shown then
            shown = not shown
            flips[#flips + 1] = update
        end
        check.equal(state.timeForCreateEnemy_decrease_freeze, update < 339, "frozen on update " .. update)
    end
    check.equal(table.concat(flips, " "), "262 273 284 295 306 317 328", "flips of the ice")
end

for level, scale in pairs({[0.5] = 68.5, [1.3] = 137, [-1] = 0}) do
    state.timeForCreateEnemy_ptr = level
    gui:hud_heatBarUpdate()
    check.equal(gui.hud_heat_bar_line.scaleX, scale, "the line at heat " .. level)
end

do -- Kills are centred, and a "1" sits closer; coins end 20 units inside the edge.
    state.killCount, state.coin = 12, 305
    gui:hud_killCounterUpdate()
    gui:hud_coinUpdate()
    step()
    check.equal(menus.text("80") .. " " .. menus.text("36_yellow"), "12 305")
    check.equal(gui.hud_kill_node.x, -(2 * texture("gui_atlas_junegull_80_2") - 20) / 2, "the kills' place")
    local coinWidth = 2 * (texture("gui_atlas_junegull_36_yellow_0") // 2 - 3)
    check.equal(gui.hud_coin_node_node.x, 400 - 3 * coinWidth - 20, "the coins' place")

    state.killRecordNew = true
    gui:hud_killCounterUpdate()
    step()
    check.equal(menus.text("80") .. menus.text("80_yellow"), "-12-", "a new record")
end

do -- The coins' pulse comes to rest and ends.
    gui:hud_coinUpdate()
    step()
    check.that(gui.hud_coin_animation_isPlay and gui.hud_coin_node.scaleX > 1, "the pulse plays")
    step(120)
    check.that(not gui.hud_coin_animation_isPlay, "the pulse has ended")
    check.equal(gui.hud_coin_node.scaleX, 1)
end

do -- The first input hides the hands and starts the fade; a pause undoes both, and ends a freeze.
    check.that(game.sprite("gui_atlas_tap_frame1") or game.sprite("gui_atlas_tap_frame2"), "the hands show")
    state.enemy_move_speed = 1
    game.beginRun()
    step(10)
    game.fire()
    step(3)
    check.equal(gui.hud_fire_btn.alpha, 1, "the used control")
    step(60)
    check.near(gui.hud_fire_btn.alpha, 0.32, 0.01, "the used control, later")
    check.that(not gui.hud_tap_fire_gca.clip.visible, "the hands are gone")

    state:bonusHeatFreezeUp()
    menus.pauseRun()
    game.button("back")
    check.equal(gui.hud_up_btn.alpha, 1, "a control after a pause")
    check.that(gui.hud_tap_fire_gca.clip.visible, "the hands are back")
    check.that(not state.timeForCreateEnemy_decrease_freeze and not gui.hud_heat_bar_freeze.visible, "the freeze is over")
end

do -- A new record blinks three times, and the hero changes once a cycle.
    state.killCount, state.killRecord, state.killRecordDist, state.coin = 41, 41, 7, 999
    game.failRun()
    check.equal(menus.text("120") .. " " .. menus.text("80_yellow") .. " " .. menus.text("36_yellow"), "41 -41- +7+35")
    check.that(game.sprite("gui_atlas_btn_plus_small"), "the badge with 999 coins")
    local pattern = ""
    for _ = 1, 52 do
        pattern = pattern .. (gui.menu_killRecord_node_node.visible and "#" or ".")
        step()
    end
    check.equal(pattern, "####........########........########........########", "the blink")

    game.waitFor(function() return gui.menu_hero_btn_id == 1 end, "the next hero", 189)
    check.that(gui.menu_hero_btn.x > gui.menu_hero_btn_xdef + 250, "the hero changes off the stage")
end
