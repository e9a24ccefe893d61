-- Further launches of the game, for scenarios that need a fresh start, other options or the same data folder again.
-- Each launch is a new driver process that runs one named function of the same scenario file:
--
--     local visits = {}
--     function visits.earn() ... end
--     function visits.findItAgain() ... end
--     launch.visits(visits)
--
--     local device <close> = launch.device()
--     device:run("earn")
--     device:run("findItAgain", "--services", "none")
local launch = {}

local VISIT_FLAG = "--visit"

local Device = {}
Device.__index = Device

local function quoted(word)
    return "'" .. tostring(word):gsub("'", [['\'']]) .. "'"
end

--- Runs a command given as a list of words, and returns its exit code and what it printed.
local function execute(words)
    local command = {}
    for i, word in ipairs(words) do command[i] = quoted(word) end
    local pipe = assert(io.popen(table.concat(command, " ") .. " 2>&1"))
    local output = pipe:read("a")
    local _, how, code = pipe:close()
    return how == "exit" and code or -code, output
end

local function driverPath()
    local first = 0
    while arg[first - 1] do first = first - 1 end
    return arg[first]
end

--- Runs the driver with these words, and returns its exit code and what it printed.
function launch.driver(...)
    return execute({driverPath(), ...})
end

--- In a launch made by `Device:run`, runs the visit with its device and ends the process. Otherwise returns.
function launch.visits(visits)
    if arg[1] == VISIT_FLAG then
        local visit = visits[arg[2]] or error("no visit is named " .. arg[2])
        visit(setmetatable({path = arg[3]}, Device))
        os.exit(true)
    end
end

--- Runs every visit once, each on a new device.
function launch.each(visits)
    launch.visits(visits)
    local names = {}
    for name in pairs(visits) do names[#names + 1] = name end
    table.sort(names)
    for _, name in ipairs(names) do
        launch.once(name)
    end
end

--- Runs one visit on a new device, with these options.
function launch.once(name, ...)
    local device <close> = launch.device()
    return device:run(name, ...)
end

--- An empty data folder, removed when its variable is closed.
function launch.device()
    local code, output = execute({"mktemp", "-d"})
    assert(code == 0, output)
    return setmetatable({path = output:match("[^\n]+")}, Device)
end

function Device:__close()
    execute({"rm", "-rf", self.path})
end

--- Launches the game on this device with these options, runs the visit, and returns what it printed.
function Device:run(name, ...)
    return self:runUnder({}, name, ...)
end

--- As `run`, with the driver started by the command in these words, to which the driver's own words are added.
function Device:runUnder(command, name, ...)
    local words = {table.unpack(command)}
    table.move({driverPath(), "--data-dir", self.path, ...}, 1, select("#", ...) + 3, #words + 1, words)
    table.move({arg[0], VISIT_FLAG, name, self.path}, 1, 4, #words + 1, words)
    local code, output = execute(words)
    if code ~= 0 then error(("visit %s ended with %d:\n%s"):format(name, code, output), 2) end
    return output
end

function Device:file(name)
    return self.path .. "/" .. name
end

--- Nil when there is no such file.
function Device:read(name)
    local file <close> = io.open(self:file(name), "rb")
    return file and file:read("a")
end

--- Makes the folders on the way.
function Device:write(name, content)
    execute({"mkdir", "-p", self:file(name):match("^(.*)/")})
    local file <close> = assert(io.open(self:file(name), "wb"))
    assert(file:write(content))
end

return launch
