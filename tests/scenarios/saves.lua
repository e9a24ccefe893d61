-- Progress on disk: what is kept, and what is made of a file that is not as the game wrote it.
local arena = require "lib.arena"
local check = require "lib.check"
local game = require "lib.game"
local launch = require "lib.launch"

local SAVE = "PELVORN_SAVE000.json"
local visits = {}

local function leave()
    quit()
    step(2)
    check.equal(logic(), nil)
end

function visits.report()
    game.waitForMenu()
    local saved = logic()
    print(("coin %d, record %d, %s, rate %d, worlds [%s], times %d %d"):format(saved.coin, saved.killRecord,
        saved.lang, saved.rateusEnabled, table.concat(saved.levelOpenNameArr, "|"),
        math.floor(saved.bonusCoinTimeCount), math.floor(saved.rateusTimeCount)))
    leave()
end

function visits.earnAndLeave()
    arena.start()
    for _ = 1, 5 do arena.kill() end
    focus(false)
    step()
    leave()
end

function visits.leaveDuringStartUp()
    step(3)
    logic().coin = 1
    leave()
end

function visits.wipe()
    game.waitForMenu()
    logic():clearSaveData()
    leave()
end

function visits.worth()
    game.waitForMenu()
    local record = {saved = true, coin = 120, levelOpenNameArr = "starwars,world_ninja,nowhere"}
    check.equal(logic():getSaveDataValue(record), 2118)
    record.coin, record.levelOpenNameArr = "120", "starwars,world_ninja,nowhere,ninja,starwars"
    check.equal(logic():getSaveDataValue(record), 2118, "each world counts once")
    record.levelOpenNameArr = "world_world_starwars,ninjaworld_,nowhere,world_world_starwars"
    check.equal(logic():getSaveDataValue(record), 2118, "every \"world_\" goes")
    record.saved = false
    check.equal(logic():getSaveDataValue(record), 0)
end

launch.visits(visits)

local function run(device, visit)
    return device:run(visit, "--services", "none")
end

-- Each value is read as its field's type: a number spelled out as text counts, and only what is no number at all
-- takes the default. A code that is none of the game's languages reads as English.
for _, case in ipairs({
    {'{"saved":true,"coin":-1,"killRecord":1e99,"levelOpenNameArr":""}', "coin 0, record 4294967295, en, rate 1, worlds []"},
    {'{"saved":true,"coin":"9","killRecord":7.9,"lang":5,"rateusEnabled":null}', "coin 9, record 7, en, rate 1"},
    {'{"saved":true,"lang":"ja","rateusEnabled":0,"levelOpenNameArr":",air"}', "ja, rate 0, worlds [|air]"},
    {'{"saved":"true","coin":9}', "coin 0"},
    {'{"saved":true,"coin":"300","killRecord":" 12 ","rateusEnabled":"0","bonusCoinTimeCount":"1700000000000",' ..
        '"rateusTimeCount":"5","lang":"de"}', "coin 300, record 12, de, rate 0, worlds [], times 1700000000000 5"},
    {'{"saved":true,"coin":"3 coins","killRecord":true,"rateusEnabled":"","bonusCoinTimeCount":"inf",' ..
        '"rateusTimeCount":{},"lang":"","levelOpenNameArr":7}', "coin 0, record 0, en, rate 1, worlds [7], times 0 "},
    {'{"saved":true,"levelOpenNameArr":"air,air,,air,,world_air"}', "worlds [air|]"},
}) do
    local device <close> = launch.device()
    device:write(SAVE, case[1])
    check.contains(run(device, "report"), case[2])
    check.equal(device:read(SAVE), case[1], "leaving with nothing earned writes nothing")
end

local device <close> = launch.device()
device:write(SAVE, '{"saved":true,"coin":40,"note":[1]}')
run(device, "leaveDuringStartUp")
run(device, "earnAndLeave")
check.contains(run(device, "report"), "coin 41, record 5")
check.contains(device:read(SAVE), '"note":[1]')

device:write(SAVE, '{"saved":tr')
check.contains(run(device, "report"), "coin 40, record 0", "the previous good copy")

run(device, "wipe")
check.contains(run(device, "report"), "coin 0, record 0")
run(device, "worth")
