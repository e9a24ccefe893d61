-- Deep space: pulse beams, drones that short out, and the hum of the scout's cabin.
local s, foley, sounds = require "synth", require "foley", require "sounds"

local PERIOD = 4

local function blip(at, pitch, gain)
    return s.sine { at = at, pitch = pitch, decay = 0.16, gain = gain, echo = 0.5 }
end

return sounds.world("starwars", {
    -- Three checks from the console, and the drive winds up and jumps.
    start = {
        echoTime = 0.11, reverbTime = 0.9,
        blip(0, 880, 0.6), blip(0.1, 880, 0.6), blip(0.2, 1320, 0.6),
        s.saw { at = 0.1, pitch = { 55, 0.65, 440 }, lowpass = { 250, 0.65, 3600 }, resonance = 4, attack = 0.45,
                length = 0.62, release = 0.08, tremolo = { rate = 22, depth = 0.5 }, gain = 0.5 },
        s.sine { at = 0.74, pitch = { 1500, 0.5, 180 }, fm = { ratio = 0.5, index = { 4, 0.5, 0 } }, decay = 0.9,
                 gain = 0.6, echo = 0.3, reverb = 0.3 },
        foley.whoosh { at = 0.62, tone = { 4200, 0.6, 450 }, length = 0.6, gain = 0.5 },
        foley.thump { at = 0.74, pitch = 140, decay = 0.5, gain = 0.6 },
    },

    shoot_1 = {
        echoTime = 0.06, echoFeedback = 0.15,
        s.pulse { pitch = { 1500, 0.03, 720, 0.1, 260 }, duty = { 0.5, 0.12, 0.2 }, lowpass = { 4200, 0.12, 1000 },
                  decay = 0.24, echo = 0.15 },
        s.sine { pitch = { 750, 0.1, 130 }, decay = 0.16, gain = 0.7 },
        s.noise { bandpass = 3000, decay = 0.025, gain = 0.5 },
    },

    shoot_2 = {
        echoTime = 0.07, echoFeedback = 0.15,
        s.sine { pitch = { 1150, 0.12, 240 }, fm = { ratio = 1.5, index = { 2.2, 0.1, 0.4 } }, lowpass = 4000,
                 decay = 0.25, echo = 0.15 },
        s.saw { pitch = { 420, 0.1, 110 }, lowpass = { 2200, 0.1, 400 }, resonance = 3, decay = 0.16, gain = 0.45 },
    },

    -- The shell pops and the eye stutters out.
    enemy_die = {
        foley.explosion { tone = 3000, decay = 0.42, gain = 0.8 },
        s.pulse { at = 0.02, pitch = { 1100, 0.3, 190 }, arpeggio = { step = 0.022, semitones = { 0, -7, 5, -11, 2 } },
                  duty = 0.25, lowpass = 3500, decay = 0.65, gain = 0.45 },
        s.sine { pitch = { 500, 0.2, 900 }, fm = { ratio = 2.76, index = 2 }, bits = 3, lowpass = 4500, decay = 0.2,
                 gain = 0.3 },
    },

    -- The hull bursts, the alarm whoops and the reactor runs down.
    hero_die = {
        reverbTime = 1.4,
        foley.explosion { tone = 4200, decay = 1.5, reverb = 0.3 },
        s.at(s.every(0.24, 3), function(i)
            return s.pulse { at = 0.12, pitch = s.scale({ 520, 0.15, 860 }, 0.9 ^ i), lowpass = 2400, length = 0.15,
                             release = 0.04, gain = 0.22, reverb = 0.3 }
        end, 0.75),
        s.saw { pitch = { 620, 1.3, 38 }, lowpass = { 3000, 1.3, 220 }, resonance = 4, length = 0.6, release = 0.8,
                vibrato = { rate = 13, depth = 1 }, gain = 0.25 },
    },

    -- Two engines beating against each other, thin solar wind, and telemetry.
    bg = {
        period = PERIOD, echoTime = 0.25, echoFeedback = 0.45,
        s.drone(PERIOD, {
            s.saw { pitch = 73.5, highpass = 110, lowpass = { 320, 2, 700, 2, 320 }, resonance = 2, gain = 0.5 },
            s.triangle { pitch = 147.5, gain = 0.13 },
            s.sine { pitch = 220, tremolo = { rate = 0.5, depth = 0.8 }, vibrato = { rate = 4, depth = 0.1 },
                     gain = 0.1 },
            s.noise { bandpass = { 600, 1.5, 1500, 2.5, 600 }, resonance = 5, gain = 0.8 },
        }),
        blip(0.6, 1175, 0.1), blip(2.35, 1760, 0.05), blip(2.47, 1320, 0.06),
    },
})
