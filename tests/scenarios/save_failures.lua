-- A save that cannot be written, on a read-only folder or a full disk: the player is told as the hero falls, once until
-- a save succeeds again, and on each level-failed page that follows such a save, also as an advertisement gives the
-- page back; plays on; and the old save stays whole.
local check = require "lib.check"
local game = require "lib.game"
local launch = require "lib.launch"

local SAVE = "PELVORN_SAVE000.json"
local OLD = '{"coin":40,"killRecord":3,"saved":true}'
local NOTICE = "notice: save_failed"

local function shell(command, ...)
    local words = {}
    for i, word in ipairs({...}) do words[i] = "'" .. word:gsub("'", [['\'']]) .. "'" end
    assert(os.execute(command:format(table.unpack(words))), command)
end

-- Each visit runs in a mount namespace of its own, where its data folder can be spoilt and mended.
local folders = {
    readOnly = {
        prepare = 'mount --bind "$0" "$0"',
        spoil = function(path) shell("mount -o remount,bind,ro %s", path) end,
        mend = function(path) shell("mount -o remount,bind,rw %s", path) end,
    },
    full = {
        prepare = 'kept=$(mktemp -d) && cp -a "$0"/. "$kept" && mount -t tmpfs -o size=256k tmpfs "$0" && ' ..
            'cp -a "$kept"/. "$0" && rm -rf "$kept"',
        spoil = function(path) shell("dd if=/dev/zero of=%s/filler bs=4k 2>/dev/null; true", path) end,
        mend = function(path) shell("rm %s/filler", path) end,
    },
}

--- Ends a run on the level-failed page, which saves, and gives the trace lines since the last call.
local function failARun()
    game.startRun()
    game.failRun()
    return log()
end

local function playOn(device, folder)
    game.waitForMenu()
    game.startRun()
    folder.spoil(device.path)
    game.failRun()
    check.equal(check.count(log(), NOTICE), 2, "the first save that fails, and the page after it")
    check.equal(device:read(SAVE), OLD, "the old save")
    check.equal(check.count(failARun(), NOTICE), 1, "the page after the second save that fails")

    folder.mend(device.path)
    check.lacks(failARun(), NOTICE, "a save that succeeds")
    check.contains(device:read(SAVE), '"killRecord":3', "the new save")
    check.lacks(device:read(SAVE), '"coin":40,"killRecord":3,"saved":true', "the new save")

    folder.spoil(device.path)
    check.equal(check.count(failARun(), NOTICE), 2, "a failure after a success, and the page after it")

    -- Leaving with progress that cannot be saved.
    logic().coin = logic().coin + 1
    quit()
    step(2)
    check.equal(logic(), nil)
end

-- The notice stands on the level-failed page for two seconds from its first frame. The same run, on a folder that can
-- be written and on one that cannot, gives the same pictures but for it.
local PAGE_FRAMES = {0, 119, 120}
local PICTURES = "PELVORN_PICTURES"

local function pictureName(folder, kind, frames)
    return ("%s/%s_%d.png"):format(folder, kind, frames)
end

local function lookAtThePage(device, kind, folder)
    game.waitForMenu()
    game.startRun()
    if folder then folder.spoil(device.path) end
    game.failRun()
    local shown = 0
    for _, frames in ipairs(PAGE_FRAMES) do
        step(frames - shown)
        shown = frames
        screenshot(pictureName(os.getenv(PICTURES), kind, frames))
    end
end

local function readPicture(folder, kind, frames)
    local file <close> = assert(io.open(pictureName(folder, kind, frames), "rb"))
    return file:read("a")
end

-- An advertisement after the page, the interstitial or the rewarded one, lies over the notice; the page that it gives
-- back shows the notice again. The save's draft, taken by a folder, fails the save.
local WATCHED = 3 * 60 -- frames, longer than a notice stands

local function spoilTheDraft(device)
    assert(os.execute(("mkdir '%s'"):format(device:file(SAVE .. ".tmp"))))
end

local function closeTheAd(what)
    game.waitFor(function() return check.count(log(), "ON_INTERSTITIAL_OPEN") > 0 end, what)
    step(WATCHED)
    game.tapAt(logic().stageWidth / 2, logic().stageHeight / 2)
    step(2)
    check.that(not logic().gui.isLock, what .. " has gone")
    check.contains(log(), NOTICE, "the page after " .. what)
end

local function afterAnAd(device)
    game.waitForMenu()
    game.startRun()
    spoilTheDraft(device)
    logic().adsTimeCount = logic().adsTime + 1
    game.failRun()
    closeTheAd("the interstitial")
    game.button("rewarded")
    closeTheAd("the rewarded ad")
    check.equal(logic().coin, 35, "the reward, kept while the game runs")
end

local visits = {pageAfterAnAd = afterAnAd}
for name, folder in pairs(folders) do
    visits[name] = function(device) playOn(device, folder) end
end
function visits.pageAfterAGoodSave(device) lookAtThePage(device, "good") end
function visits.pageAfterAFailedSave(device) lookAtThePage(device, "failed", folders.readOnly) end
launch.visits(visits)

do
    local pictures <close> = launch.device()
    for _, visit in ipairs {"pageAfterAGoodSave", "pageAfterAFailedSave"} do
        local device <close> = launch.device()
        device:runUnder({"env", PICTURES .. "=" .. pictures.path, "unshare", "-rm", "sh", "-c",
                         folders.readOnly.prepare .. ' && exec "$@"', device.path}, visit, "--services", "none")
    end
    local function differs(frames)
        return readPicture(pictures.path, "failed", frames) ~= readPicture(pictures.path, "good", frames)
    end
    check.that(differs(0), "the notice as the page appears")
    check.that(differs(119), "the notice two seconds later")
    check.that(not differs(120), "the page once the notice has gone")
end

launch.once("pageAfterAnAd")

for name, folder in pairs(folders) do
    local device <close> = launch.device()
    device:write(SAVE, OLD)
    local output = device:runUnder({"unshare", "-rm", "sh", "-c", folder.prepare .. ' && exec "$@"', device.path}, name,
        "--services", "none")
    check.contains(output, "cannot write", name)
end
