-- Notices on the platform's board, as the pages show them. A notice stands where it covers no counter, button or title
-- of the page under it, on every page that it can show on, at the sizes of a small phone, a tablet, a laptop and a wide
-- phone, with the counters as wide as they grow.
local check = require "lib.check"
local game = require "lib.game"
local launch = require "lib.launch"
local menus = require "lib.menus"

local SIZES = {"800x480", "1024x768", "1280x800", "2400x1080"}
local LANGUAGES = {"de", "ar", "ja"}
local SAVE = "PELVORN_SAVE000.json"
-- Five digits on the menu's coin counter, and a record to beat with no pig due.
local RECORD = game.saveText {coin = 99999, killRecord = 99, rateusTimeCount = 0, bonusCoinTimeCount = 4000000000000}
-- The HUD's kill counter with four digits between the signs of a new record: a good player's long run comes that far.
local KILLS = 9999
local SHOWN = {
    "^gui_atlas_btn_", "^gui_atlas_junegull_", "^gui_atlas_coin_", "^gui_atlas_speedline", "^gui_atlas_lang_",
    "^gui_atlas_tap_", "^gui_atlas_5stars", "^gui_atlas_shop_[^b]", "^gui_atlas_lock_", "^gui_atlas_bonus_", "^txt_",
}
-- Under the pause page the worlds carousel is only a darkened backdrop.
local CAROUSEL = {"^gui_atlas_shop_[^b]", "^gui_atlas_lock_"}

local function matches(id, patterns)
    for _, pattern in ipairs(patterns) do
        if id:find(pattern) then return true end
    end
    return false
end

local function isShown(id, page)
    return matches(id, SHOWN) and not (page.backdrop and matches(id, CAROUSEL))
end

--- The plate of the last notice shown since the last call, in stage pixels.
local function plate()
    local found
    for _, line in ipairs(log()) do
        local x, y, width, height = line:match("notice: %S+ on (%S+) (%S+) (%S+) (%S+)")
        if x then found = {x = tonumber(x), y = tonumber(y), width = tonumber(width), height = tonumber(height)} end
    end
    return check.that(found, "a notice")
end

local function overlaps(a, sprite)
    return a.x < sprite.x + sprite.width / 2 and sprite.x - sprite.width / 2 < a.x + a.width and
               a.y < sprite.y + sprite.height / 2 and sprite.y - sprite.height / 2 < a.y + a.height
end

local function expectClear(name, page)
    local stage = {x = 0, y = 0, width = logic().stageWidth, height = logic().stageHeight}
    local place = plate()
    check.that(place.x >= 0 and place.y >= 0 and place.x + place.width <= stage.width and
                   place.y + place.height <= stage.height, name .. ": the plate lies on the stage")
    for _, sprite in ipairs(sprites()) do
        if sprite.alpha > 0 and overlaps(stage, sprite) and isShown(sprite.id, page) and overlaps(place, sprite) then
            error(("%s: the notice at %g %g %gx%g covers %s at %g %g %gx%g"):format(name, place.x, place.y,
                place.width, place.height, sprite.id, sprite.x - sprite.width / 2, sprite.y - sprite.height / 2,
                sprite.width, sprite.height))
        end
    end
end

--- Shows the notice of a save that fails, then lets saves succeed again.
local function noticeAFailedSave(device)
    local draft = device:file(SAVE .. ".tmp")
    assert(os.execute(("mkdir '%s'"):format(draft)))
    logic().localSave:flush()
    assert(os.execute(("rmdir '%s'"):format(draft)))
    logic().localSave:flush()
end

local function look(device, name, page)
    noticeAFailedSave(device)
    step()
    expectClear(name, page or {})
end

local function visitEveryPage(device)
    game.waitForMenu()
    look(device, "the main menu")
    game.button("options")
    look(device, "the pause page over the main menu", {backdrop = true})
    game.button("rateus")
    look(device, "the rate-us page over the main menu", {backdrop = true})
    game.button("back")
    game.button("back")

    game.button("play")
    look(device, "the countdown")
    game.beginRun()
    logic().killCount = KILLS
    logic().killRecordNew = true
    game.gui():hud_killCounterUpdate()
    look(device, "a run")
    game.waitFor(function() return logic().levelIsFailed end, "the run to fail")
    look(device, "the hero's fall")
    game.waitForPage(menus.FAILED)
    look(device, "the level-failed page")
    game.button("share")
    expectClear("the share on the level-failed page", {})
    game.button("options")
    look(device, "the pause page")
    game.button("share")
    expectClear("the share on the pause page", {})
    game.button("rateus")
    look(device, "the rate-us page")
end

local function readPicture(path)
    local file <close> = assert(io.open(path, "rb"))
    return file:read("a")
end

local visits = {}
function visits.everyPage(device)
    visitEveryPage(device)
end

-- Letting the share sheet go takes away its own notice, but not one that a save or a link left in its place.
function visits.shareSheetGoes(device)
    game.playAndFail()
    check.that(game.gui().servicesInited, "the services are up")
    game.button("share")
    noticeAFailedSave(device)
    local before, after = device:file("before.png"), device:file("after.png")
    screenshot(before)
    game.gui():servicesDestroy()
    screenshot(after)
    check.that(readPicture(before) == readPicture(after), "the save's notice stays")
end
launch.visits(visits)

launch.once("shareSheetGoes")

for _, size in ipairs(SIZES) do
    for _, language in ipairs(LANGUAGES) do
        local device <close> = launch.device()
        device:write(SAVE, RECORD:gsub("}$", (',"lang":"%s"}'):format(language)))
        device:run("everyPage", "--size", size)
    end
end
