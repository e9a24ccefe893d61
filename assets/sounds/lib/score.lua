-- Turns sections of melodies, accompaniments and drums into the voices of a track.
--
-- A line is a function of a section's `chords`, its length in `steps`, `stepsPerBar` and `transpose`. It returns notes:
-- an `instrument`, a `step`, a `length`, a `gain` and, unless it is a drum, a `key` and perhaps the key it slides
-- `from`.
local synth, notation = require "synth", require "notation"
local sounds, kit = require "sounds", require "kit"

local score = {}

local MINOR_THIRD, TRITONE, OCTAVE = 3, 6, 12
local LEAD_IN = 0.05 -- Vorbis smears an attack backwards, so a first beat at 0 would start with a click.

local function inChord(chord, key)
    for _, interval in ipairs(chord.intervals) do
        if (chord.root + interval - key) % OCTAVE == 0 then return true end
    end
    return false
end

--- A line that plays `text`, repeated to fill the section; `keysOf(event, section)` says what each event sounds.
local function pitchedLine(instrument, text, options, keysOf)
    return function(section)
        local events, length = notation.events(text, section.stepsPerBar)
        assert(section.steps % length == 0, ("'%s' does not fit its section"):format(text))
        local notes, shift = {}, section.transpose + OCTAVE * (options.octave or 0)
        for start = 0, section.steps - 1, length do
            for _, written in ipairs(events) do
                local event = synth.merge(written, { step = start + written.step })
                local from = event.slides and notes[#notes].key or nil
                for _, key in ipairs(keysOf(event, section)) do
                    notes[#notes + 1] = { instrument = instrument, step = event.step, length = event.length,
                                          key = key + shift, from = from, gain = options.gain or 1 }
                end
            end
        end
        return notes
    end
end

--- A tune in named notes. The options, here and below, are `octave` and `gain`.
function score.melody(instrument, text, options)
    return pitchedLine(instrument, text, options or {}, function(event) return { synth.key(event.symbol) } end)
end

--- A second voice for a tune: the nearest chord note that lies a third or more below it and is no tritone.
function score.harmony(instrument, text, options)
    return pitchedLine(instrument, text, options or {}, function(event, section)
        local above = synth.key(event.symbol)
        local key = above - MINOR_THIRD
        while not inChord(section.chords[event.step], key) or above - key == TRITONE do key = key - 1 end
        return { key }
    end)
end

--- A figure on the chords: 1, 2, 3... count a chord's notes upwards from the note `floor`, and X is all of them.
--- Keeping every chord just above one floor makes each voice move by the smallest step.
function score.figure(instrument, floor, text, options)
    return pitchedLine(instrument, text, options or {}, function(event, section)
        local chord, keys, key = section.chords[event.step], {}, synth.key(floor)
        local count = event.symbol == "X" and #chord.intervals or tonumber(event.symbol)
        assert(count, ("a figure has no '%s'"):format(event.symbol))
        while #keys < count do
            if inChord(chord, key) then keys[#keys + 1] = key end
            key = key + 1
        end
        return event.symbol == "X" and keys or { keys[count] }
    end)
end

--- A bass line on the roots just above `floor`: 1, 3, 5 and 8 are degrees of the chord, and < is the semitone that
--- leads up to the next chord's root.
function score.bass(instrument, floor, text, options)
    local lowest = synth.key(floor)
    local function rootOf(chord) return lowest + (chord.root - lowest) % OCTAVE end
    return pitchedLine(instrument, text, options or {}, function(event, section)
        local chord = section.chords[event.step]
        if event.symbol == "<" then return { rootOf(section.chords[chord.ends] or section.chords[0]) - 1 } end
        local degrees = { ["1"] = 0, ["3"] = chord.intervals[2], ["5"] = chord.intervals[3], ["8"] = OCTAVE }
        return { rootOf(chord) + assert(degrees[event.symbol], ("a bass line has no '%s'"):format(event.symbol)) }
    end)
end

--- Drums: `groove` in every bar, but `fill` in the last and with `opening` added to the first. Each of the three
--- gives one bar for some drums of the kit.
function score.drums(groove, fill, opening)
    return function(section)
        local notes = {}
        local function play(pattern, start)
            for name, text in pairs(pattern or {}) do
                local drum = assert(kit[name], ("the kit has no '%s'"):format(name))
                for _, stroke in ipairs(notation.strokes(text, section.stepsPerBar)) do
                    notes[#notes + 1] = { instrument = drum, step = start + stroke.step, length = 1,
                                          gain = stroke.gain }
                end
            end
        end
        local lastBar = section.steps - section.stepsPerBar
        play(opening, 0)
        for start = 0, lastBar, section.stepsPerBar do
            play(start == lastBar and fill or groove, start)
        end
        return notes
    end
end

local function voicesOf(note, firstStep, stepTime)
    local at = LEAD_IN + (firstStep + note.step) * stepTime
    local pitch = note.key and synth.hz(note.key)
    local played = { at = at, length = note.length * stepTime, pitch = pitch, from = note.from and synth.hz(note.from) }
    return synth.group({ at = at, gain = note.gain }, note.instrument(played))
end

--- A track of sections in four beats to the bar. A section lists its lines, names its `chords` and may `transpose`.
function score.track(name, song)
    local stepTime, stepsPerBar = 60 / song.tempo / song.stepsPerBeat, 4 * song.stepsPerBeat
    local recipe = { echoTime = song.echoSteps * stepTime, echoFeedback = 0.4, reverbTime = song.reverbTime }
    local firstStep = 0
    for _, section in ipairs(song) do
        local chords, steps = notation.chords(section.chords, stepsPerBar)
        local context = { chords = chords, steps = steps, stepsPerBar = stepsPerBar,
                          transpose = section.transpose or 0 }
        for _, line in ipairs(section) do
            for _, note in ipairs(line(context)) do recipe[#recipe + 1] = voicesOf(note, firstStep, stepTime) end
        end
        firstStep = firstStep + steps
    end
    return { sounds.music(name, recipe) }
end

return score
