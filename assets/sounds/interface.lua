local s, foley, sounds = require "synth", require "foley", require "sounds"

--- The named notes, `step` seconds apart, each played by `play(pitch)`.
local function run(step, names, play)
    return s.at(s.every(step, #names), function(i) return play(s.hz(names[i])) end)
end

local function sparkle(pitch)
    return foley.chime { pitch = pitch, decay = 0.45, reverb = 0.3 }
end

local function horn(length)
    return function(pitch)
        return s.pulse { pitch = pitch, duty = { 0.2, 0.2, 0.4 }, lowpass = 3800, attack = 0.006, decay = 0.5,
                         sustain = 0.6, length = length, release = length * 0.8, reverb = 0.25,
                         vibrato = { rate = 6, depth = 0.15, onset = 0.3 } }
    end
end

return {
    -- A soft rubber button: a pop that bends upwards.
    sounds.tap("sfx_gui_click", {
        s.triangle { pitch = { 430, 0.03, 760 }, decay = 0.15 },
        foley.wood { pitch = 1150, decay = 0.04, gain = 0.25 },
        foley.thump { pitch = 260, decay = 0.06, gain = 0.3 },
    }),

    -- A card slides in and meets the notch.
    sounds.tap("sfx_gui_scroll", {
        foley.whoosh { tone = { 900, 0.06, 2400 }, length = 0.06, gain = 0.3 },
        foley.wood { at = 0.022, pitch = 880, decay = 0.13 },
    }),

    -- The padlock springs, coins pour into the till and its bell rings.
    sounds.reward("sfx_gui_buy", {
        foley.metal { pitch = 620, decay = 0.08, gain = 0.8 },
        foley.metal { at = 0.07, pitch = 930, decay = 0.12 },
        foley.debris { at = 0.12, material = foley.metal, count = 9, length = 0.45, pitch = 1700, decay = 0.14,
                       gain = 0.3 },
        s.group({ at = 0.16, gain = 0.6 }, run(0.07, { "F5", "A5", "C6", "F6" }, sparkle)),
        s.group({ at = 0.44, gain = 0.22 }, run(0, { "F4", "C5", "A5" }, horn(0.25))),
        foley.chime { at = 0.44, pitch = s.hz "A6", decay = 1.1, gain = 0.45, reverb = 0.3 },
    }),

    -- A coin flicked off the thumb: three quick rising glints.
    sounds.reward("sfx_gui_coin", {
        foley.metal { pitch = 2100, decay = 0.05, gain = 0.2 },
        run(0.028, { "D6", "F#6" }, function(pitch) return s.triangle { pitch = pitch, decay = 0.12, gain = 0.8 } end),
        foley.chime { at = 0.056, pitch = s.hz "A6", decay = 0.42 },
    }),

    -- A power-up bubbles upwards and glitters.
    sounds.reward("sfx_gui_bonus", {
        echoTime = 0.09,
        s.pulse { pitch = { 294, 0.3, 880 }, arpeggio = { step = 0.025, semitones = { 0, 7, 12 } }, duty = 0.3,
                  lowpass = { 1200, 0.3, 4200 }, resonance = 1.5, length = 0.26, release = 0.08, gain = 0.45,
                  echo = 0.25 },
        foley.whoosh { tone = { 700, 0.35, 5000 }, length = 0.35, gain = 0.2 },
        s.group({ at = 0.27, gain = 0.55 }, run(0.05, { "A5", "E6", "A6" }, sparkle)),
    }),

    -- A short fanfare over a drum roll.
    sounds.reward("sfx_gui_record", {
        run(0.085, { "A4", "D5", "F#5", "E5" }, horn(0.055)),
        s.group({ at = 0.34 }, run(0.17, { "G5" }, horn(0.11))),
        s.group({ at = 0.51, gain = 0.7 }, run(0, { "D5", "F#5", "A5" }, horn(0.42))),
        s.triangle { at = 0.51, pitch = s.hz "D3", length = 0.4, release = 0.3 },
        s.at(s.every(0.0425, 12), function() return s.noise { bandpass = 2500, decay = 0.08, gain = 0.3 } end, 1.08),
        s.group({ at = 0.6, gain = 0.35 }, run(0.07, { "D6", "F#6", "A6", "D7" }, sparkle)),
    }),
}
