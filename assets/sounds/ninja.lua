-- The temple yard: steel through night air, drum, gong, and spirits that come apart like smoke.
local s, foley, sounds = require "synth", require "foley", require "sounds"

local function templeDrum(at, gain)
    return s.group({ at = at, gain = gain, reverb = 0.3 }, {
        s.sine { pitch = { 135, 0.05, 88 }, drive = 1.5, decay = 0.5 },
        s.sine { pitch = { 230, 0.05, 172 }, decay = 0.2, gain = 0.5 },
        s.noise { lowpass = 1100, decay = 0.08, gain = 1.5 },
    })
end

local function zither(at, note, decay)
    local pitch = s.hz(note)
    return s.pluck { at = at, pitch = { pitch * 1.02, 0.04, pitch }, highpass = 300, lowpass = 4500, decay = decay,
                     gain = 0.8, reverb = 0.35 }
end

return sounds.world("ninja", {
    -- Two drum beats, a sweep of the zither and a breath of bamboo flute.
    start = {
        reverbTime = 1.1,
        templeDrum(0, 0.6), templeDrum(0.17, 0.8),
        zither(0.3, "D4", 0.8), zither(0.35, "Eb4", 0.35), zither(0.4, "G4", 0.8), zither(0.45, "A4", 1),
        foley.wood { at = 0.52, pitch = 1250, decay = 0.1, gain = 0.5, reverb = 0.5 },
        s.group({ at = 0.52, attack = 0.06, length = 0.45, release = 0.3, reverb = 0.4 }, {
            s.triangle { pitch = { s.hz "C5", 0.14, s.hz "D5" }, vibrato = { rate = 5.5, depth = 0.4, onset = 0.5 },
                         gain = 0.5 },
            s.noise { bandpass = s.hz "D6", resonance = 6, gain = 1 },
        }),
    },

    -- A star leaves the fingers and whirrs away.
    shoot_1 = {
        foley.whoosh { tone = { 700, 0.035, 2000, 0.08, 1100 }, length = 0.08, lowpass = 4000 },
        s.noise { at = 0.03, bandpass = { 1800, 0.15, 950 }, resonance = 5, tremolo = { rate = 48, depth = 0.9 },
                  attack = 0.01, decay = 0.3, gain = 3 },
        foley.metal { pitch = 1900, decay = 0.12, gain = 0.08 },
    },

    -- The backhand: a snap of the sleeve and a lower cut.
    shoot_2 = {
        s.noise { lowpass = 900, decay = 0.05, gain = 1.6 },
        foley.whoosh { tone = { 2300, 0.11, 650 }, length = 0.11, tremolo = { rate = 36, depth = 0.6 } },
        s.triangle { pitch = { 1250, 0.12, 820 }, tremolo = { rate = 36, depth = 0.9 }, attack = 0.015, decay = 0.22,
                     gain = 0.2 },
    },

    -- The mask cracks and what wore it sighs away.
    enemy_die = {
        reverbTime = 0.55,
        foley.wood { pitch = 690, decay = 0.09, gain = 0.9 },
        foley.wood { at = 0.03, pitch = 1010, decay = 0.06, gain = 0.5 },
        foley.whoosh { tone = { 500, 0.3, 2600 }, length = 0.3, gain = 0.45, reverb = 0.3 },
        s.sine { at = 0.02, pitch = { 480, 0.08, 720, 0.3, 330 }, fm = { ratio = 2.01, index = 0.6 }, attack = 0.04,
                 vibrato = { rate = 15, depth = 0.9 }, decay = 0.7, gain = 0.5, reverb = 0.4 },
    },

    -- One slash, the great gong, and the zither's phrase falling.
    hero_die = {
        reverbTime = 1.3,
        foley.whoosh { tone = { 4200, 0.12, 900 }, length = 0.12, gain = 0.8 },
        templeDrum(0.08, 0.8),
        foley.metal { at = 0.1, pitch = 147, decay = 2.3, gain = 0.45, tremolo = { rate = 3.5, depth = 0.3 },
                      reverb = 0.3 },
        s.sine { at = 0.1, pitch = { 310, 1, 294 }, fm = { ratio = 1.41, index = { 1, 0.25, 3.5, 1.3, 0.5 } },
                 attack = 0.12, decay = 2, gain = 0.22 },
        zither(0.5, "A4", 0.7), zither(0.68, "G4", 0.7), zither(0.88, "Eb4", 0.7), zither(1.15, "D4", 1.2),
    },
})
