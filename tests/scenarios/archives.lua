-- Archives brought along with --pak: names in other encodings, entries that are there but cannot be read, and
-- line ends of other systems.
local check = require "lib.check"
local game = require "lib.game"
local launch = require "lib.launch"
local pak = require "lib.pak"

-- As an archiver stores a name in the system's own encoding, here Latin-1, without marking it as UTF-8.
local LATIN_NAME = "caf\xe9"

local visits = {}

local function output()
    return logic().lua_output_tf.text
end

function visits.readsWhatItHolds()
    game.waitForMenu()
    logic():exec(LATIN_NAME)
    check.equal(output(), "\n=== Return values ===\nlatin\n")

    for name, reason in pairs {squeezed = "compression method", damaged = "CRC"} do
        logic():exec(name)
        check.contains(output(), "scripts/" .. name .. ".lua cannot be read: ", name)
        check.contains(output(), reason, name)
        check.lacks(output(), "missing", name)
    end
    logic():exec("windows")
    check.equal(output(), "\n=== Return values ===\none\ntwo\n", "each line ends once")
    check.equal(logic().lua_output_tf.numLines, 5)
    logic():exec("absent")
    check.contains(output(), "scripts/absent.lua is missing")
end

launch.visits(visits)

local device <close> = launch.device()
device:write("scripts.pak", pak.archive {
    ["scripts/" .. LATIN_NAME .. ".lua"] = "return 'latin'",
    ["scripts/squeezed.lua"] = {"return 'squeezed'", method = 12},
    ["scripts/damaged.lua"] = {"return 'damaged'", crc = 12345},
    -- Saved on a system that ends its lines with a carriage return and a line feed.
    ["scripts/windows.lua"] = "local text = 'one\\r\\ntwo'\r\nreturn text\r\n",
})
device:run("readsWhatItHolds", "--pak", device:file("scripts.pak"))
