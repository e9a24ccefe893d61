-- The hop of a button, and who may switch the interface's input on.
local check = require "lib.check"
local game = require "lib.game"
local menus = require "lib.menus"

game.waitForMenu()
local gui = game.gui()

do -- A tap clicks at once, lifts the button for 14 updates and acts on the 17th.
    local button = gui.menu_options_btn
    local rest = button.y
    sounds()
    game.tap("gui_atlas_btn_options")
    check.contains(sounds(), "sfx_gui_click")
    check.near(rest - button.y, 7 * math.sin(math.pi / 4), 1e-9, "the first lift")
    for update = 2, 16 do
        step()
        check.equal(button.y < rest, update <= 14, "lifted on update " .. update)
        check.equal(gui.guiState, menus.MAIN, "page on update " .. update)
    end
    step()
    check.equal(gui.guiState, menus.PAUSE, "page on update 17")
end

local function tapIsIgnored(what)
    log()
    game.tap("gui_atlas_btn_sound")
    check.lacks(log(), "###sfxBtnClick", what)
end

do -- An unlock during a hop leaves the input off.
    game.tap("gui_atlas_btn_music")
    tapIsIgnored("during a hop")
    gui:unlock()
    tapIsIgnored("during a hop, after an unlock")
    step(game.HOP)
    check.that(game.sprite("gui_atlas_btn_music_off"), "the music is switched off")
end

do -- The end of a hop under a lock leaves the input off.
    game.tap("gui_atlas_btn_music_off")
    gui:lock()
    step(game.HOP)
    check.that(game.sprite("gui_atlas_btn_music"), "the hop's action has run")
    tapIsIgnored("under a lock, after a hop")
    gui:unlock()
    game.button("sound")
    check.equal(logic().sfxAudioCategory.volume, 0, "sound volume")
    check.equal(logic().musicAudioCategory.volume, 1, "music volume")
end

do -- Losing the focus mutes both, and regaining it keeps the player's choice.
    focus(false)
    step()
    check.equal(logic().musicAudioCategory.volume, 0, "music volume without the focus")
    focus(true)
    step(2)
    check.equal(logic().musicAudioCategory.volume, 1, "music volume")
    check.that(game.sprite("gui_atlas_btn_sound_off"), "the sound stays off")
end

do -- A hop that is started again ends on the 19th update, with its first action.
    local ran
    gui:addClickEffect(gui.menu_back_btn, function() ran = "first" end)
    gui:addClickEffect(gui.menu_back_btn, function() ran = "second" end)
    check.equal(game.waitFor(function() return ran end), 19, "updates of a restarted hop")
    check.equal(ran, "first")
end
