-- Checks that name what was expected and point at the scenario's own line.
local check = {}

local function shown(value)
    return type(value) == "string" and ("%q"):format(value) or tostring(value)
end

local function fail(what, complaint)
    error((what and what .. ": " or "") .. complaint, 3)
end

--- How many of the lines contain the plain text.
function check.count(lines, text)
    local count = 0
    for _, line in ipairs(lines) do
        if line:find(text, 1, true) then count = count + 1 end
    end
    return count
end

function check.that(condition, what)
    if not condition then fail(what, "does not hold") end
    return condition
end

function check.equal(actual, expected, what)
    if actual ~= expected then fail(what, ("expected %s, got %s"):format(shown(expected), shown(actual))) end
end

function check.near(actual, expected, tolerance, what)
    if not (math.abs(actual - expected) <= tolerance) then
        fail(what, ("expected %s give or take %s, got %s"):format(expected, tolerance, actual))
    end
end

local function linesOf(textOrLines)
    return type(textOrLines) == "table" and textOrLines or {textOrLines}
end

--- A text, or one of a list of lines such as `log()` gives, contains the plain text.
function check.contains(textOrLines, text, what)
    local lines = linesOf(textOrLines)
    if check.count(lines, text) == 0 then
        fail(what, ("no %s in:\n%s"):format(shown(text), table.concat(lines, "\n")))
    end
end

function check.lacks(textOrLines, text, what)
    local lines = linesOf(textOrLines)
    if check.count(lines, text) > 0 then
        fail(what, ("unexpected %s in:\n%s"):format(shown(text), table.concat(lines, "\n")))
    end
end

--- The action raises an error whose message contains the plain text.
function check.raises(action, text, what)
    local succeeded, message = pcall(action)
    if succeeded or not tostring(message):find(text, 1, true) then
        fail(what, ("expected an error with %s, got %s"):format(shown(text), succeeded and "none" or shown(message)))
    end
end

return check
