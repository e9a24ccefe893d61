-- The stadium: leather, turf, the whistle and forty thousand people.
local s, foley, sounds = require "synth", require "foley", require "sounds"

local PERIOD = 4

--- The ring of the air inside a kicked ball.
local function ball(pitch, gain)
    return s.sine { pitch = pitch, fm = { ratio = 1.6, index = 0.7 }, decay = 0.16, gain = gain }
end

local function manyHands()
    return s.at(s.scatter(0, 0.05, 5), function()
        return foley.clap { tone = s.between(1000, 2000), gain = 0.3, reverb = 0.8 }
    end)
end

return sounds.world("football", {
    -- Kick-off, and the stands rise.
    start = {
        reverbTime = 1,
        foley.whistle { pitch = 2150, length = 0.09, gain = 0.5, reverb = 0.3 },
        foley.whistle { at = 0.18, pitch = 2150, length = 0.38, gain = 0.5, reverb = 0.3 },
        foley.crowd { at = 0.3, vowels = "ea", length = 0.95, bend = 1.25, gain = 0.8, reverb = 0.4 },
    },

    -- Full on the laces.
    shoot_1 = {
        foley.thump { pitch = 330, decay = 0.17, gain = 0.8 },
        s.noise { bandpass = { 1500, 0.04, 600 }, attack = 0.0005, decay = 0.07, gain = 2.4 },
        ball(610, 0.4),
        foley.whoosh { at = 0.02, tone = { 1300, 0.15, 700 }, length = 0.15, gain = 0.2 },
    },

    -- With the instep: a brush of grass, and the ball spins away.
    shoot_2 = {
        s.noise { bandpass = 3000, attack = 0.008, decay = 0.06, gain = 0.6 },
        s.triangle { at = 0.008, pitch = { 340, 0.05, 135 }, drive = 1.5, decay = 0.17 },
        s.group({ at = 0.008 }, { ball(760, 0.3), s.noise { lowpass = 1500, decay = 0.05, gain = 1.8 } }),
        foley.whoosh { at = 0.02, tone = { 800, 0.16, 1500 }, length = 0.16, tremolo = { rate = 30, depth = 0.8 },
                       gain = 0.3 },
    },

    -- The ball bounces off a defender, who slides along the turf to a short cheer.
    enemy_die = {
        s.sine { pitch = { 190, 0.07, 330 }, drive = 2, decay = 0.15, gain = 0.7 },
        foley.clap { tone = 1100, gain = 0.7 },
        foley.cry { at = 0.03, vowels = "ou", pitch = { 235, 0.14, 150 }, length = 0.1, gain = 0.7 },
        s.noise { at = 0.12, pitch = 3000, bandpass = { 1800, 0.25, 600 }, attack = 0.02, decay = 0.4, gain = 0.45 },
        foley.crowd { at = 0.08, vowels = "ea", length = 0.34, bend = 1.2, gain = 0.4 },
    },

    -- A late tackle, the final whistle and a groan all round the ground.
    hero_die = {
        reverbTime = 1.1,
        foley.thump { pitch = 190, decay = 0.3 },
        foley.cry { vowels = "ao", pitch = { 260, 0.25, 170 }, length = 0.18, gain = 0.6 },
        s.at({ 0.22, 0.42, 0.62 }, function(i)
            return foley.whistle { pitch = 2150, length = i == 3 and 0.36 or 0.09, gain = 0.3, reverb = 0.3 }
        end),
        foley.crowd { at = 0.3, vowels = "ou", length = 1.2, bend = 0.62, reverb = 0.4 },
    },

    -- The roar of the stands, swelling in waves, with a drum and clapping from one end.
    bg = {
        period = PERIOD, reverbTime = 1.2,
        s.drone(PERIOD, {
            s.noise { bandpass = { 620, 2, 780, 2, 620 }, resonance = 1.7, gain = 0.9 },
            s.noise { bandpass = 1350, resonance = 2, lowpass = 3000, tremolo = { rate = 0.25, depth = 0.4 },
                      gain = 0.45 },
        }),
        s.at(s.every(1, 4), function(i)
            return foley.crowd { vowels = i % 2 == 0 and "oe" or "ao", length = 1.4, bend = i % 2 == 0 and 1.12 or 0.9,
                                 gain = 0.3, reverb = 0.7 }
        end),
        s.at({ 0.2, 0.7, 2.2, 2.7 }, function()
            return foley.thump { pitch = 150, decay = 0.25, gain = 0.18, reverb = 0.6 }
        end),
        s.at({ 1.2, 1.45, 1.7, 3.2, 3.45, 3.7 }, manyHands),
    },
})
