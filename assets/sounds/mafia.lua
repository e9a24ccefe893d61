-- A wet street at night: pistols between brick walls, a muted trumpet and a far siren.
local s, foley, sounds = require "synth", require "foley", require "sounds"

local function mutedTrumpet(at, pitch, length)
    return s.saw { at = at, pitch = pitch, bandpass = { 650, 0.09, 1700, length, 750 }, resonance = 2.6, attack = 0.02,
                   vibrato = { rate = 5.5, depth = 0.35, onset = 0.4 }, length = length, release = 0.09, gain = 1.4,
                   reverb = 0.3 }
end

local function doubleBass(at, note, decay)
    return s.pluck { at = at, pitch = s.hz(note), lowpass = 900, decay = decay, gain = 0.9 }
end

local function casing(at, pitch)
    return s.at({ at, at + 0.055 }, function() return foley.chime { pitch = pitch, decay = 0.06, gain = 0.05 } end, 0.5)
end

return sounds.world("mafia", {
    -- The slide is racked, and the band sneaks in.
    start = {
        reverbTime = 0.9,
        s.noise { bandpass = { 1400, 0.07, 2600 }, resonance = 3, length = 0.06, gain = 0.8 },
        foley.metal { at = 0.09, pitch = 780, decay = 0.06, gain = 0.7 },
        doubleBass(0.2, "D2", 0.6), doubleBass(0.42, "F2", 0.5), doubleBass(0.62, "A2", 1.2),
        mutedTrumpet(0.2, s.hz "D4", 0.09), mutedTrumpet(0.35, s.hz "F4", 0.05), mutedTrumpet(0.42, s.hz "G#4", 0.12),
        mutedTrumpet(0.62, { s.hz "G#4", 0.08, s.hz "A4", 0.38, s.hz "A4", 0.15, s.hz "F4" }, 0.52),
        s.noise { at = 0.62, highpass = 5000, decay = 0.9, gain = 0.2 },
    },

    -- A dry automatic, and its casing on the pavement.
    shoot_1 = {
        reverbTime = 0.32,
        s.noise { bandpass = { 1900, 0.05, 800 }, resonance = 1.2, drive = 4, attack = 0.0005, decay = 0.15, gain = 2.2,
                  reverb = 0.35 },
        s.pulse { pitch = { 380, 0.04, 95 }, lowpass = 1600, decay = 0.11, gain = 0.7 },
        casing(0.1, 2700),
    },

    -- A snub-nose from the coat pocket, duller, with a flutter off the alley walls.
    shoot_2 = {
        echoTime = 0.032, echoFeedback = 0.4,
        s.noise { pitch = 2600, lowpass = { 3000, 0.06, 700 }, resonance = 2, attack = 0.0005, decay = 0.14,
                  echo = 0.3 },
        foley.thump { pitch = 300, decay = 0.11, gain = 0.6 },
        foley.metal { pitch = 1100, decay = 0.04, gain = 0.2 },
    },

    -- A gangster grunts and goes down among the dustbins.
    enemy_die = {
        foley.thump { pitch = 200, decay = 0.1, gain = 0.6 },
        foley.cry { at = 0.01, vowels = "au", pitch = { 150, 0.04, 165, 0.15, 92 }, length = 0.13, drive = 2 },
        s.noise { at = 0.19, lowpass = 700, decay = 0.16, gain = 2 },
        foley.metal { at = 0.2, pitch = 345, decay = 0.3, gain = 0.2, tremolo = { rate = 24, depth = 0.6 } },
    },

    -- A shop window shatters, the trumpet sags, and the police come too late.
    hero_die = {
        reverbTime = 1.2,
        foley.thump { pitch = 190, decay = 0.3 },
        s.noise { highpass = 2500, lowpass = 8000, decay = 0.35, gain = 0.6, reverb = 0.3 },
        foley.debris { material = foley.metal, count = 10, length = 0.4, pitch = 1900, decay = 0.16, gain = 0.2 },
        mutedTrumpet(0.3, s.hz "A4", 0.14), mutedTrumpet(0.52, s.hz "F4", 0.12),
        mutedTrumpet(0.72, { s.hz "C#4", 0.1, s.hz "D4", 0.3, s.hz "D4", 0.3, s.hz "A3" }, 0.6),
        doubleBass(0.72, "D2", 1.4),
        s.triangle { at = 0.8, pitch = { 520, 0.5, 820, 0.6, 560 }, attack = 0.4, length = 0.5, release = 0.6,
                     gain = 0.1, reverb = 0.8 },
    },
})
