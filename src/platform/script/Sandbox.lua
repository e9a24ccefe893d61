-- What a sandboxed state has in place of parts of its library; LuaRuntime::openSandbox says why.
local charge, SWITCH_COST, COMPILE_COST = ...
local load, pcall, setmetatable, rawget, type, error = load, pcall, setmetatable, rawget, type, error
dofile, loadfile, collectgarbage, warn, string.dump = nil

local function caught(success, ...)
    if not success then charge(SWITCH_COST) end
    return success, ...
end

-- The text is paid for as it is read, and a chunk that fails to compile as a caught error.
local function compiled(text)
    if type(text) == "string" then charge(COMPILE_COST * #text) end
    return text
end
function _G.load(chunk, name, _, ...)
    local read = chunk
    if type(chunk) == "function" then
        read = function() return compiled(chunk()) end
    end
    return caught(load(compiled(read), name, "t", ...))
end

function _G.setmetatable(object, metatable)
    if type(metatable) == "table" and rawget(metatable, "__gc") ~= nil then
        error("scripts cannot have finalisers", 2)
    end
    return setmetatable(object, metatable)
end
local function try(body, ...)
    return caught(pcall(body, ...))
end
_G.pcall = try

local function handle(handler, success, ...)
    if success then return true, ... end
    return false, handler((...))
end
function _G.xpcall(body, handler, ...)
    return handle(handler, try(body, ...))
end

local rep = string.rep
function string.rep(text, count, separator)
    if text == "" and (separator or "") == "" then return "" end
    return rep(text, count, separator)
end

local function rethrow(success, ...)
    if success then return ... end
    error((...), 0)
end
-- A coroutine is switched to when it starts and after each yield.
for _, name in ipairs({"create", "wrap"}) do
    local make = coroutine[name]
    coroutine[name] = function(body)
        return make(type(body) == "function" and function(...)
            charge(SWITCH_COST)
            return rethrow(pcall(body, ...))
        end)
    end
end
local yield = coroutine.yield
function coroutine.yield(...)
    charge(SWITCH_COST)
    return yield(...)
end

for _, name in ipairs({"concat", "insert", "remove", "sort"}) do
    local walk = table[name]
    table[name] = function(list, ...)
        return walk(type(list) == "table" and setmetatable({}, {
            __index = function(_, index) return list[index] end,
            __len = function() return #list end,
            __newindex = list,
        }) or list, ...)
    end
end

local move, tonumber = table.move, tonumber
function table.move(source, first, last, ...)
    charge((tonumber(last) or 0) + 0.0 - (tonumber(first) or 0))
    return move(source, first, last, ...)
end

-- They walk the text from one place to another, a byte in about the time of an instruction. No call walks
-- further than its text is long, so each pays for its walk when it is done.
local len, offset, tostring, tonumber, abs = utf8.len, utf8.offset, tostring, tonumber, math.abs
local function place(position, default, length)
    position = position == nil and default or tonumber(position) // 1
    if position >= 0 then return position end
    return position < -length and 0 or length + position + 1
end
function utf8.len(text, first, last, ...)
    local count, failure = len(text, first, last, ...)
    local length = #tostring(text)
    charge((failure or place(last, -1, length)) - place(first, 1, length) + 1)
    if failure then return count, failure end
    return count
end
function utf8.offset(text, n, start, ...)
    local at = offset(text, n, start, ...)
    local length, forward = #tostring(text), tonumber(n) >= 0
    charge(abs((at or (forward and length + 1 or 1)) - place(start, forward and 1 or length + 1, length)) + 1)
    return at
end
