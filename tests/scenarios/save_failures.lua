-- A save that cannot be written, on a read-only folder or a full disk: the player is told once until a save succeeds
-- again, plays on, and the old save stays whole.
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
    check.equal(check.count(log(), NOTICE), 1, "the first save that fails")
    check.equal(device:read(SAVE), OLD, "the old save")
    check.equal(check.count(failARun(), NOTICE), 0, "the second save that fails")

    folder.mend(device.path)
    check.lacks(failARun(), NOTICE, "a save that succeeds")
    check.contains(device:read(SAVE), '"killRecord":3', "the new save")
    check.lacks(device:read(SAVE), '"coin":40,"killRecord":3,"saved":true', "the new save")

    folder.spoil(device.path)
    check.equal(check.count(failARun(), NOTICE), 1, "a failure after a success")

    -- Leaving with progress that cannot be saved.
    logic().coin = logic().coin + 1
    quit()
    step(2)
    check.equal(logic(), nil)
end

local visits = {}
for name, folder in pairs(folders) do
    visits[name] = function(device) playOn(device, folder) end
end
launch.visits(visits)

for name, folder in pairs(folders) do
    local device <close> = launch.device()
    device:write(SAVE, OLD)
    local output = device:runUnder({"unshare", "-rm", "sh", "-c", folder.prepare .. ' && exec "$@"', device.path}, name,
        "--services", "none")
    check.contains(output, "cannot write", name)
end
