-- Notices on the platform's board, as the pages show them.
local check = require "lib.check"
local game = require "lib.game"
local launch = require "lib.launch"

local SAVE = "PELVORN_SAVE000.json"

--- Shows the notice of a save that fails, then lets saves succeed again.
local function noticeAFailedSave(device)
    local draft = device:file(SAVE .. ".tmp")
    assert(os.execute(("mkdir '%s'"):format(draft)))
    logic().localSave:flush()
    assert(os.execute(("rmdir '%s'"):format(draft)))
    logic().localSave:flush()
end

local function readPicture(path)
    local file <close> = assert(io.open(path, "rb"))
    return file:read("a")
end

local visits = {}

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
