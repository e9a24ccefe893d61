-- Main street at noon: two revolvers, and barrels that burst into staves.
local s, foley, sounds = require "synth", require "foley", require "sounds"

--- A revolver: the crack, the powder's bark at `tone`, the kick, and the slap back from the house fronts.
local function revolver(tone, kick)
    return {
        s.noise { highpass = 1200, lowpass = 6500, attack = 0.0005, decay = 0.04, gain = 0.9 },
        s.noise { pitch = { 5000, 0.1, 1200 }, lowpass = { tone * 2.5, 0.12, tone / 2 }, resonance = 1.3, drive = 2,
                  decay = 0.24, echo = 0.12, reverb = 0.15 },
        foley.thump { pitch = kick, decay = 0.13, gain = 0.7 },
    }
end

local function guitar(at, note, decay)
    return s.pluck { at = at, pitch = s.hz(note), lowpass = 3200, decay = decay, reverb = 0.35 }
end

return sounds.world("cowboy", {
    -- The cylinder spins, the hammer is cocked, and a guitar is struck under a whistled call.
    start = {
        reverbTime = 0.9,
        s.at({ 0, 0.035, 0.072, 0.113, 0.16, 0.215 }, function()
            return foley.metal { pitch = 1750, decay = 0.03, gain = 0.4 }
        end),
        foley.metal { at = 0.3, pitch = 900, decay = 0.07, gain = 0.8 },
        guitar(0.38, "D3", 1.6), guitar(0.4, "A3", 1.6), guitar(0.42, "D4", 1.5), guitar(0.44, "F4", 1.4),
        s.sine { at = 0.42, pitch = { 880, 0.1, 880, 0.09, 1175 }, vibrato = { rate = 6.5, depth = 0.35, onset = 0.4 },
                 attack = 0.03, length = 0.5, release = 0.25, gain = 0.4, reverb = 0.4 },
    },

    shoot_1 = {
        echoTime = 0.085, echoFeedback = 0.1, reverbTime = 0.3,
        revolver(1500, 250),
        foley.metal { at = 0.075, pitch = 1500, decay = 0.03, gain = 0.08 },
    },

    -- The left gun is the older one, and its lead sings.
    shoot_2 = {
        echoTime = 0.1, echoFeedback = 0.1, reverbTime = 0.3,
        revolver(1150, 210),
        s.triangle { at = 0.02, pitch = { 2000, 0.15, 950 }, attack = 0.015, decay = 0.24, gain = 0.13 },
    },

    -- The hollow body gives, the wood splinters, staves clatter down and a hoop rings.
    enemy_die = {
        foley.wood { pitch = 185, decay = 0.26 },
        foley.thump { pitch = 150, decay = 0.15, gain = 0.5 },
        s.at(s.scatter(0, 0.09, 6), function()
            return s.noise { pitch = 3500, bandpass = s.between(1100, 2800), resonance = 2, decay = 0.06, gain = 1.7 }
        end, 0.85),
        foley.debris { at = 0.07, material = foley.wood, count = 7, length = 0.33, pitch = 360, decay = 0.1,
                       gain = 0.55 },
        foley.metal { at = 0.17, pitch = 740, decay = 0.3, gain = 0.09, tremolo = { rate = 19, depth = 0.7 } },
    },

    -- Bowled over: a grunt, spurs in the dust, and a guitar string going slack.
    hero_die = {
        reverbTime = 1,
        foley.wood { pitch = 150, decay = 0.3 },
        foley.cry { at = 0.03, vowels = "ou", pitch = { 175, 0.3, 105 }, length = 0.22, gain = 0.8 },
        foley.thump { at = 0.32, pitch = 130, decay = 0.25, gain = 0.7 },
        foley.debris { at = 0.33, material = foley.metal, count = 4, length = 0.18, pitch = 2100, decay = 0.12,
                       gain = 0.12 },
        guitar(0.5, "F3", 0.7), guitar(0.7, "E3", 0.7),
        s.pluck { at = 0.92, pitch = { s.hz "D3", 0.3, s.hz "D3", 0.6, s.hz "A2" }, lowpass = 2600, decay = 1.7,
                  gain = 1.2, reverb = 0.35, tremolo = { rate = 7, depth = 0.4 } },
    },
})
