-- Reads the text of a score. Times and lengths are in steps.
local synth = require "synth"

local notation = {}

local QUALITIES = {
    [""] = { 0, 4, 7 }, m = { 0, 3, 7 }, sus = { 0, 5, 7 },
    ["7"] = { 0, 4, 7, 10 }, m7 = { 0, 3, 7, 10 }, maj7 = { 0, 4, 7, 11 },
}

--- The chord at every step of "Dm Bb Gm,A": a word is a bar, shared evenly where it has commas. A chord has its
--- `root`, the `intervals` above it, and the step at which it `ends`.
function notation.chords(text, stepsPerBar)
    local chords, step = {}, 0
    for bar in text:gmatch("%S+") do
        local length = stepsPerBar // select(2, bar:gsub("[^,]+", ""))
        for name in bar:gmatch("[^,]+") do
            local root, quality = synth.pitchClass(name)
            local intervals = assert(QUALITIES[quality], ("unknown chord '%s'"):format(name))
            local chord = { root = root, intervals = intervals, ends = step + length }
            for inside = step, chord.ends - 1 do chords[inside] = chord end
            step = chord.ends
        end
    end
    return chords, step
end

--- The events of "A4:3 B4:1 ~C5:4 r:8 | ...", and its length. An event has a `symbol`, a `step`, a `length` (the last
--- one given) and whether it `slides` from the one before. Every bar must be exactly full.
function notation.events(text, stepsPerBar)
    local events, step, length = {}, 0, 1
    for bar in text:gmatch("[^|]+") do
        local barEnd = step + stepsPerBar
        for word in bar:gmatch("%S+") do
            local slide, symbol, given = word:match("^(~?)([^:]+):?(%d*)$")
            assert(symbol, ("cannot read '%s'"):format(word))
            length = tonumber(given) or length
            if symbol == "-" then
                events[#events].length = events[#events].length + length
            elseif symbol ~= "r" then
                events[#events + 1] = { symbol = symbol, step = step, length = length, slides = slide == "~" }
            end
            step = step + length
        end
        assert(step == barEnd, ("bar '%s' has %d steps, not %d"):format(bar, stepsPerBar + step - barEnd, stepsPerBar))
    end
    return events, step
end

local STROKES = { X = 1, x = 0.7, o = 0.4, ["."] = false }

--- The strokes of one bar of one drum, "X..x ..o.", each with its `step` and `gain`. Blanks only help the eye.
function notation.strokes(text, stepsPerBar)
    local marks, strokes = text:gsub(" ", ""), {}
    assert(#marks == stepsPerBar, ("drum bar '%s' has %d steps, not %d"):format(text, #marks, stepsPerBar))
    for step = 0, #marks - 1 do
        local gain = STROKES[marks:sub(step + 1, step + 1)]
        assert(gain ~= nil, ("cannot read drum bar '%s'"):format(text))
        if gain then strokes[#strokes + 1] = { step = step, gain = gain } end
    end
    return strokes
end

return notation
