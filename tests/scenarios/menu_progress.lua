-- What the menus change of the progress: worlds, the pig's coins and the language, each found again at the next launch.
local check = require "lib.check"
local game = require "lib.game"
local launch = require "lib.launch"
local menus = require "lib.menus"

local PIG = "gui_atlas_bonus_frame5_withcoin"
local FLYING_COIN = "gui_atlas_bonus_coin"

local cases = {}

local function selectSecondWorld()
    menus.edgeTap(1)
    menus.settle()
end

local function tapPig(times)
    local pig = game.gui().menu_pig_gca.clip
    for _ = 1, times do game.tap(pig.textureId) end
end

function cases.buyWorld(device)
    local gui = menus.launchWith(device, {coin = 999})
    selectSecondWorld()
    check.equal(menus.text("36_yellow"), "999", "the price")
    game.tap("gui_atlas_btn_buy")
    check.equal(menus.buttons(), "check options")
    menus.edgeTap(1)
    menus.settle()
    check.equal(menus.buttons(), "buy options", "after moving on without confirming")
    menus.edgeTap(-1)
    menus.settle()
    game.tap("gui_atlas_btn_buy")

    sounds()
    game.tap("gui_atlas_btn_check")
    check.equal(logic().coin, 0, "coins left")
    check.equal(menus.buttons(), "options play")
    local falling = gui.active_menuWorldsLockCache[1]
    check.equal(1 + game.waitFor(function() return not falling.sprite.visible end), 60, "updates of the padlock's fall")
    check.near(falling.x, 12 + 180, 1e-6, "where it ends")
    check.near(falling.y, 75 + 555, 1e-6, "where it ends")
    step(60)
    local heard = sounds()
    check.contains(heard, "sfx_gui_buy")
    check.equal(check.count(heard, "sfx_gui_coin"), 73, "ticks of the roll")
    check.equal(menus.text("60_yellow"), "0", "the counter")

    selectSecondWorld()
    game.tap("gui_atlas_btn_buy")
    check.equal(menus.buttons(), "buy options", "without the coins")
    check.equal(#gui.button_click_sprite_arr, 1, "the counter's hop")
end

function cases.findWorld()
    game.waitForMenu()
    check.equal(logic().coin, 0, "coins")
    selectSecondWorld()
    check.that(not game.gui().menu_worlds_lock_sprites[2].visible, "the padlock is gone")
    game.button("play")
    check.equal(logic().levelName, logic().levelNameArr[2])
end

function cases.confirmLooksAgain(device)
    local gui = menus.launchWith(device, {coin = 1000})
    selectSecondWorld()
    game.tap("gui_atlas_btn_buy")
    logic().coin = 998
    game.tap("gui_atlas_btn_check")
    check.equal(logic().coin, 998, "coins that no longer suffice")
    check.equal(menus.buttons(), "buy options")

    step(game.HOP)
    logic().coin = 1000
    game.tap("gui_atlas_btn_buy")
    gui.menu_worlds_open_arr = {true, true}
    game.tap("gui_atlas_btn_check")
    check.equal(logic().coin, 1000, "coins for a world that is open by now")
    check.equal(menus.buttons(), "options play")
end

function cases.emptyPig()
    game.playAndFail()
    local gui = game.gui()
    check.that(game.sprite(PIG) and not game.sprite("gui_atlas_btn_rateus"), "the pig stands in for the rate-us button")
    tapPig(1)
    check.equal(1 + game.waitFor(function() return not game.sprite(FLYING_COIN) end), 24, "updates of a coin's flight")
    tapPig(4)
    check.equal(menus.text("60_yellow"), "75", "the counter")

    game.button("restart")
    check.that(not game.sprite(FLYING_COIN), "coins in flight leave with the page")
    check.equal(#gui.menu_pig_coinCache, 20, "free coins")

    game.beginRun()
    game.failRun()
    tapPig(15)
    check.equal(logic().coin, 300, "coins after 20 taps")
    check.that(gui.menu_pig_enabled, "the offer still runs")
    tapPig(2)
    step(30)
    check.equal(logic().coin, 300, "coins after further taps")
    check.that(not gui.menu_pig_enabled, "the offer is over")
    check.that(game.sprite("gui_atlas_bonus_frame5"), "the empty pig stays")
end

function cases.findCoins()
    game.playAndFail()
    check.equal(menus.text("60_yellow"), "300", "the counter")
    check.that(not game.sprite(PIG), "no second offer so soon")
end

function cases.chooseLanguage()
    game.waitForMenu()
    game.button("options")
    game.tap("gui_atlas_lang_fr")
    check.equal(game.gui().menu_lang_pos, 0, "a tap does not turn the ring")
    log()
    game.button("back")
    check.equal(check.count(log(), "###SAVE_GAME"), 1, "saves after a change")
    game.button("options")
    game.button("back")
    check.lacks(log(), "###SAVE_GAME", "without a change")
end

function cases.findLanguage()
    game.waitForMenu()
    game.button("options")
    check.near(game.sprite("gui_atlas_lang_fr").y, logic().stageCenterY, 0.5, "the saved language is centred")
    game.button("rateus")
    check.that(game.sprite("txt_fr_atlas_rateus") and game.sprite("txt_fr_atlas_problems"), "the texts are French")
end

function cases.unknownLanguage(device)
    check.equal(menus.launchWith(device, {lang = "xx"}).lang, "en")
    check.equal(logic().lang, "en", "the progress takes the language shown")
    log()
    for _ = 1, 2 do
        game.button("options")
        game.button("back")
    end
    check.lacks(log(), "###SAVE_GAME", "no language was chosen")
end

launch.visits(cases)
for _, launches in ipairs({
    {"buyWorld", "findWorld"}, {"emptyPig", "findCoins"}, {"chooseLanguage", "findLanguage"},
    {"confirmLooksAgain"}, {"unknownLanguage"},
}) do
    local device <close> = launch.device()
    for _, name in ipairs(launches) do device:run(name) end
end
