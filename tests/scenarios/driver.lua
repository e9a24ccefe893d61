-- The driver's own promises: its command line, its exit, and what it reports.
local check = require "lib.check"
local game = require "lib.game"
local launch = require "lib.launch"

local device <close> = launch.device()

local function drive(source, options, ...)
    device:write("scenario.lua", source)
    local words = {table.unpack(options)}
    table.move({device:file("scenario.lua"), ...}, 1, 1 + select("#", ...), #words + 1, words)
    return launch.driver(table.unpack(words))
end

do -- What follows the scenario is the scenario's, whatever it looks like.
    local code, output = drive("step(5) print(logic().date, table.concat(arg, '|'), ...)", {"--now", "86400000"},
        "--seed", "[a,b]")
    check.equal(code, 0, output)
    check.near(tonumber(output:match("^[%d.]+")), 86400000, 100, "the clock a few frames after launch")
    check.contains(output, "--seed|[a,b]\t--seed\t[a,b]")
end

do
    local code, output = drive("step() error('on purpose')", {})
    check.equal(code, 1)
    check.contains(output, "scenario.lua:1: on purpose")
    for _, options in ipairs {{"--seed", "many"}, {"--bogus"}, {"--pak", device:file("missing.zip")}} do
        code, output = drive("", options)
        check.equal(code, 2, output)
        check.contains(output, options[1])
    end
    check.equal(launch.driver(), 2, "no scenario")
end

do -- A config file is read only when it is small and regular: a device or a pipe could be read for ever.
    assert(os.execute("mkfifo " .. device:file("pipe")))
    device:write("big.conf", "size = 900x500\n#" .. (" "):rep(1 << 20))
    for _, path in ipairs {"/dev/zero", "/dev/urandom", device:file("pipe"), device.path, device:file("big.conf")} do
        local code, output = drive("", {"--config", path})
        check.equal(code, 2, output)
        check.contains(output, path)
        check.equal(select(2, output:gsub("\n", "")), 1, "one line")
    end
end

do -- An archive that cannot be read would leave the scenario on the embedded one without a word.
    device:write("notes.txt", "no archive")
    local faults = {
        [device:file("notes.txt")] = "is not a ZIP archive",
        [device:file("empty.pak")] = "is not a ZIP archive",
        ["/dev/zero"] = "is not a regular file",
        [device:file("pipe")] = "is not a regular file",
        [device.path] = "is a folder",
        [device:file("missing.pak")] = "does not exist",
    }
    device:write("empty.pak", "")
    for path, fault in pairs(faults) do
        local code, output = drive("", {"--pak", path})
        check.equal(code, 2, output)
        check.equal(output, ('pelvorn: --pak: "%s" %s\n'):format(path, fault))
    end
end

do -- What is not UTF-8 does not reach the terminal, nor does a control of the wider character set.
    local code, output = drive("", {"--size", "800x48\xff\u{9B}2J"})
    check.equal(code, 2, output)
    check.contains(output, '"800x48\u{FFFD} 2J"')
    code, output = drive("", {"--size", "800x48\x1b[2J"})
    check.equal(code, 2, output)
    check.equal(output, "pelvorn: --size: the value holds the control byte 0x1b\n")
end

do -- It stops as if killed.
    local code, output = drive("step(300) logic().coin = 9", {"--data-dir", device.path})
    check.equal(code, 0, output)
    check.equal(device:read("PELVORN_SAVE000.json"), nil)
end

check.equal(logic(), nil)
check.equal(texture("gui_atlas_btn_play"), nil)
step(2)
check.that(stats().allocations > 0, "creating the game allocates")
game.waitForMenu()
check.equal(select(2, texture("gui_atlas_btn_play")), game.sprite("gui_atlas_btn_play").height)
check.contains(console("echo hello"), "hello")
check.raises(function() serviceAnswer("lunch", "none") end, "lunch")
check.raises(function() screenshot(device:file("missing/folder.png")) end, "cannot write")

step(120)
sounds()
log()
recordAudio(device:file("mix.wav"))
local start = frame()
game.tap("gui_atlas_btn_options")
check.that(stats().drawCalls > 0 and stats().frameMicros >= stats().updateMicros)
check.contains(sounds(), "sfx_gui_click")
check.contains(log(), "###optionsBtnClick")
check.equal(#sounds() + #log(), 0)

step(28)
local wave = device:read("mix.wav")
check.equal(string.unpack("<I4", wave, 41), (frame() - start) * 735 * 4)
check.equal(#wave, 44 + 30 * 735 * 4)
screenshot(device:file("stage.png"))
check.equal(table.concat({string.unpack(">I4I4", device:read("stage.png"), 17)}, "x", 1, 2), "800x480")

quit()
step(10)
check.equal(logic(), nil)
