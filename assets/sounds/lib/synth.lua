-- Voices, and ways to combine them. Wherever a voice is expected, a list of voices (or of such lists) will do.
local synth = {}

--- A copy of `base` with `changes` laid over it.
function synth.merge(base, changes)
    local merged = {}
    for _, fields in ipairs { base, changes } do
        for key, value in next, fields do merged[key] = value end
    end
    return merged
end

for _, wave in ipairs { "sine", "triangle", "saw", "pulse", "noise", "pluck" } do
    synth[wave] = function(fields) return synth.merge(fields, { wave = wave }) end
end

local SEMITONES = { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11 }
local ACCIDENTALS = { [""] = 0, ["#"] = 1, b = -1 }

--- The semitones above C of the note that `text` starts with, and the rest of the text.
function synth.pitchClass(text)
    local letter, accidental, rest = text:match("^([A-G])([#b]?)(.*)$")
    assert(letter, ("'%s' does not start with a note"):format(text))
    return SEMITONES[letter] + ACCIDENTALS[accidental], rest
end

--- The key number of a note such as "F#4"; middle C is 60.
function synth.key(name)
    local class, octave = synth.pitchClass(name)
    return class + 12 * (assert(tonumber(octave), ("note '%s' has no octave"):format(name)) + 1)
end

--- The frequency of a note, given by name or by key number.
function synth.hz(note)
    return 440 * 2 ^ (((type(note) == "string" and synth.key(note) or note) - 69) / 12)
end

--- A number or a curve with its values multiplied.
function synth.scale(curve, factor)
    if type(curve) == "number" then return curve * factor end
    local scaled = {}
    for i, item in ipairs(curve) do scaled[i] = i % 2 == 1 and item * factor or item end
    return scaled
end

local function collect(voices, into)
    if voices.wave then
        into[#into + 1] = voices
    else
        for _, voice in ipairs(voices) do collect(voice, into) end
    end
    return into
end

--- One flat list of the voices, delayed by `shared.at`, scaled by `shared.gain` and given the other shared fields
--- that they do not set themselves.
function synth.group(shared, voices)
    local grouped = {}
    for i, voice in ipairs(collect(voices, {})) do
        grouped[i] = synth.merge(shared, voice)
        grouped[i].at = (shared.at or 0) + (voice.at or 0)
        grouped[i].gain = synth.scale(voice.gain or 1, shared.gain or 1)
    end
    return grouped
end

--- `make(i)` at each of the times, every one `fade` times as loud as the one before.
function synth.at(times, make, fade)
    local voices = {}
    for i, time in ipairs(times) do voices[i] = synth.group({ at = time, gain = (fade or 1) ^ (i - 1) }, make(i)) end
    return voices
end

--- `count` times, `step` seconds apart.
function synth.every(step, count)
    local times = {}
    for i = 1, count do times[i] = (i - 1) * step end
    return times
end

--- A random number; the same ones come at every bake.
function synth.between(least, most)
    return least + (most - least) * math.random()
end

--- `count` uneven times between `first` and `last`.
function synth.scatter(first, last, count)
    local times = {}
    for i = 1, count do times[i] = first + (last - first) * (i - synth.between(0.15, 1)) / count end
    return times
end

--- The voices held through a loop of `period` seconds, each fading into its own start. Their pitches and rates must
--- fit the period a whole number of times.
function synth.drone(period, voices)
    return synth.group({ attack = 0.03, length = period, release = 0.03 }, voices)
end

return synth
