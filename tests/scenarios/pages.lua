-- Every way from one page to another, the controls that each page shows, and where its links lead.
local bot = require "lib.bot"
local check = require "lib.check"
local game = require "lib.game"
local menus = require "lib.menus"

local MAIN, INGAME, PAUSE, FAILED, RATEUS = menus.MAIN, menus.INGAME, menus.PAUSE, menus.FAILED, menus.RATEUS
local BUTTONS = {
    [MAIN] = "options play",
    [INGAME] = "down fire options up",
    [PAUSE] = "back facebook music rateus share sound twitter",
    [FAILED] = "options rateus rating restart rewarded share",
    [RATEUS] = "back email heart",
}

local function expectPage(page, previous)
    step()
    check.equal(game.gui().guiState, page, "page")
    check.equal(game.gui().guiPrevState, previous, "previous page")
    check.equal(menus.buttons(), BUTTONS[page], "buttons of " .. page)
end

local function go(button, page)
    local from = game.gui().guiState
    game.button(button)
    expectPage(page, from)
end

local function expectBackground(alpha, red)
    check.equal(game.gui().menu_bg.alpha, alpha, "background alpha")
    check.near(game.gui().menu_bg.red, red, 1e-9, "background colour")
end

local function expectLink(button, address)
    game.button(button)
    check.equal(table.concat(opened()), address, button)
end

-- A record to beat, and no pig due: it would take the rate-us button's place.
local FAR_FUTURE = 4000000000000
cloud(game.saveText {killRecord = 99, rateusTimeCount = 0, bonusCoinTimeCount = FAR_FUTURE})
game.waitForMenu()
local gui = game.gui()
expectPage(MAIN, "")
check.equal(gui.lang, "en", "the language when none is saved")

-- A run, paused and resumed.
go("play", INGAME)
game.beginRun()
menus.pauseRun()
expectPage(PAUSE, INGAME)
expectBackground(0.5, 0)
check.that(logic().levelPaused, "the run is paused")
go("back", INGAME)
check.that(not logic().levelPaused, "the run goes on")

-- A new record of 100 brings the rate-us page by itself.
bot.playToKills(100)
game.failRun()
expectPage(RATEUS, FAILED)
go("back", FAILED)

-- An ordinary failure, and all that its page leads to.
go("restart", INGAME)
game.beginRun()
game.waitFor(function() return logic().levelIsFailed end, "the run to fail")
game.waitForPage(FAILED)
expectPage(FAILED, INGAME)
expectBackground(0.5, 0)
go("options", PAUSE)
go("back", FAILED)
go("rateus", RATEUS)
check.equal(logic().rateusEnabled, 0, "automatic rate-us pages after the button")
game.tap("gui_atlas_btn_heart")
check.equal(table.concat(opened()), "https://example.org/pelvorn/store", "the heart")
expectPage(FAILED, RATEUS)
game.tap(gui.menu_hero_btn.textureId)
expectPage(MAIN, FAILED)

-- The options over the dimmed main menu, and the rate-us page over both.
local worldRed = logic().levelBackgroundColorRArr[1]
go("options", PAUSE)
expectBackground(1, worldRed * 0.25)
check.equal(gui.menu_worlds_node.red, 0.25, "the carousel under the options")
expectLink("facebook", "https://example.org/pelvorn/friends")
expectLink("twitter", "https://example.org/pelvorn/news")
go("rateus", RATEUS)
check.that(game.sprite("gui_atlas_shop_phone"), "the carousel stays under the rate-us page")
expectLink("email", "mailto:support@example.org")
go("back", PAUSE)
expectBackground(1, worldRed * 0.25)
go("back", MAIN)
expectBackground(1, worldRed)
check.equal(gui.menu_worlds_node.red, 1, "the carousel after the options")

-- No button leads from the main menu to the rate-us page, but a script may.
gui:showRateUs()
expectPage(RATEUS, MAIN)
go("back", MAIN)

-- The first show of the main page takes the carousel as it finds it; only a later show undoes the options' dimming.
go("options", PAUSE)
gui:showStartMainMenu()
expectPage(MAIN, PAUSE)
check.equal(gui.menu_worlds_node.red, 0.25, "the carousel after the first show")
gui:showMainMenu()
expectPage(MAIN, MAIN)
check.equal(gui.menu_worlds_node.red, 1, "the carousel after a later show")
