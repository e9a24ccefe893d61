-- The two rings: where their items stand, and how they follow drags, flings and taps.
local check = require "lib.check"
local game = require "lib.game"
local launch = require "lib.launch"
local menus = require "lib.menus"

local cases = {}

local function mainMenu()
    game.waitForMenu()
    return game.gui()
end

local function options()
    mainMenu()
    game.button("options")
    return game.gui()
end

function cases.positions()
    local gui = options()
    local expected = ({
        [800] = {scale = 1, right = 320, bottom = 160, card = 513.4, language = 50.5},
        [1024] = {scale = 1.28, right = 320, bottom = 220, card = 524.6, language = 58.97},
        [1280] = {scale = 1.5, right = 346, bottom = 160, card = 537.4, language = 57.56},
    })[logic().stageWidth]
    check.equal(gui.guiNodeScale, expected.scale, "scale")
    check.equal(gui.menu_facebook_btn.x, expected.right, "corner x")
    check.near(gui.menu_facebook_btn.y, expected.bottom, 1e-9, "corner y")

    local cards = gui.menu_worlds_bg_nodes
    check.near(cards[2].x, expected.card, 1e-9, "the second world")
    check.near(cards[10].x, -expected.card, 1e-9, "the last world")
    check.near(cards[2].alpha, 0.644, 1e-9, "a neighbour's alpha")
    check.near(cards[2].scaleX, 0.88, 1e-9, "a neighbour's scale")
    check.equal(gui.menu_worlds_pos_hero_radius, 3325)
    check.equal(gui.menu_worlds_pos_lock_radius, 3018)

    local items = gui.menu_lang_sprites
    check.near(items[2].y, expected.language, 0.01, "the second language")
    check.near(items[16].y, -2 * expected.language, 0.02, "the last language but one")
    check.equal(items[1].alpha, 1, "the selected language's alpha")
    check.near(items[2].alpha, 0.494, 0.001)
    check.near(items[3].alpha, 0.452, 0.001)
    check.near(items[3].scaleX, 0.919, 0.001)
end

function cases.worldsFollowTheFinger()
    local gui = mainMenu()
    local function expectCentred(world, what)
        menus.settle()
        check.equal(gui.menu_world_id, world, what)
        check.near(gui.menu_worlds_bg_nodes[world + 1].x, 0, 1e-6, what)
    end

    sounds()
    menus.edgeTap(-1)
    expectCentred(9, "a tap on the left edge")
    check.equal(check.count(sounds(), "sfx_gui_scroll"), 1, "scroll sounds")
    menus.edgeTap(1)
    expectCentred(0, "a tap on the right edge")
    game.tapAt(640, 240)
    expectCentred(0, "a tap at exactly 0.3 of the width from the centre")

    menus.drag(500, 240, -200, 0, 10)
    step(90)
    check.near(gui.menu_worlds_bg_nodes[1].x, -200, 0.001, "the card under the finger")
    release(0)
    expectCentred(0, "a slow drag of less than half a step")

    menus.drag(500, 240, -100, 0, 4)
    release(0)
    expectCentred(1, "a fling")
    check.equal(menus.buttons(), "buy options")

    local options = game.sprite("gui_atlas_btn_options")
    menus.drag(options.x, options.y, 400, 0, 4)
    release(0)
    expectCentred(1, "a drag that starts on a button")

    gui.menu_worlds_pos = -0.05
    gui:menuWorldsUpdatePosition()
    check.equal(gui.menu_world_id, 1, "halfway between two worlds")
    check.equal(gui.menu_worlds_pos_target, 0, "the target from halfway")
end

function cases.aLockedWorldDoesNotLoad()
    local gui = mainMenu()
    menus.edgeTap(1)
    game.button("play")
    check.equal(gui.menu_world_id, 1, "the world at the end of the hop")
    check.equal(check.count(log(), "###playBtnClick"), 2, "calls of the play handler")
    check.equal(gui.guiState, menus.MAIN)
    check.equal(logic().levelName, "")
end

function cases.aLanguageFlingComesToRest()
    local gui = options()
    menus.drag(400, 240, 0, -150, 5)
    release(0)
    step()
    local released = gui.menu_lang_id
    menus.settle()
    check.that(gui.menu_lang_id ~= released, "the fling passes further items")
    check.near(gui.menu_lang_sprites[gui.menu_lang_id + 1].y, 0, 1e-6, "the nearest item")
    check.equal(gui.lang, "en", "the language after a drag that ends on an item")
end

launch.each(cases)
launch.once("positions", "--size", "1024x768")
launch.once("positions", "--size", "1280x720")
