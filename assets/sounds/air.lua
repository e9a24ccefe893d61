-- Above the clouds: a propeller, wind in the wires, and guns that fire through the blades.
local s, foley, sounds = require "synth", require "foley", require "sounds"

local PERIOD = 2

--- An engine note at `pitch`, chopped `chop` times a second by the blades.
local function propeller(pitch, chop)
    return s.group({ tremolo = { rate = chop, depth = 0.65 } }, {
        s.pulse { pitch = pitch, duty = 0.28, highpass = 160, lowpass = s.scale(pitch, 9), resonance = 1.4,
                  gain = 0.5 },
        s.saw { pitch = s.scale(pitch, 2), bandpass = s.scale(pitch, 6), resonance = 2, gain = 0.5 },
        s.noise { bandpass = s.scale(pitch, 8), gain = 0.7 },
    })
end

return sounds.world("air", {
    -- The engine coughs, catches and climbs.
    start = {
        s.at({ 0, 0.16, 0.28, 0.37, 0.43 }, function()
            return { foley.thump { pitch = 190, decay = 0.1, gain = 0.5 },
                     s.noise { pitch = 1200, lowpass = 1300, decay = 0.12, gain = 0.6 } }
        end),
        s.group({ at = 0.42, attack = 0.08, length = 0.65, release = 0.45 },
                propeller({ 52, 0.55, 165, 0.55, 140 }, 24)),
        foley.whoosh { at = 0.7, tone = { 600, 0.4, 2200, 0.4, 1000 }, length = 0.8, gain = 0.25 },
    },

    -- The right gun: a tight double rap.
    shoot_1 = {
        s.at({ 0, 0.055 }, function()
            return {
                s.noise { pitch = 4200, bandpass = { 1700, 0.04, 800 }, attack = 0.0005, decay = 0.09, gain = 1.5 },
                s.pulse { pitch = { 290, 0.03, 120 }, duty = 0.3, lowpass = 1800, decay = 0.08, gain = 0.6 },
            }
        end, 0.75),
    },

    -- The left gun: a looser rattle, with the belt clinking through.
    shoot_2 = {
        s.at({ 0, 0.038, 0.076 }, function()
            return {
                s.noise { pitch = 2400, bits = 2, lowpass = 2600, attack = 0.0005, decay = 0.065 },
                foley.thump { pitch = 270, decay = 0.06, gain = 0.6 },
            }
        end, 0.7),
        foley.metal { at = 0.09, pitch = 1350, decay = 0.05, gain = 0.07 },
    },

    -- A puff of smoke, canvas rips, and the rival drops out of earshot.
    enemy_die = {
        foley.explosion { tone = 1700, decay = 0.34 },
        s.noise { at = 0.02, pitch = { 500, 0.12, 1500 }, bandpass = 2200, length = 0.08, release = 0.06, gain = 0.6 },
        s.saw { at = 0.04, pitch = { 470, 0.5, 190 }, lowpass = { 2400, 0.5, 600 }, resonance = 1.5, attack = 0.04,
                tremolo = { rate = 33, depth = 0.5 }, length = 0.12, release = 0.38, gain = 0.5 },
    },

    -- Hit, the engine splutters, the wires scream through the dive, and far below it ends.
    hero_die = {
        reverbTime = 1.1,
        foley.explosion { tone = 3200, decay = 0.45 },
        s.group({ at = 0.05, length = 0.3, release = 0.4, gain = 0.7 }, propeller({ 130, 0.7, 60 }, 9)),
        s.triangle { at = 0.15, pitch = { 1500, 0.95, 480 }, vibrato = { rate = 7, depth = 0.2 }, attack = 0.15,
                     length = 0.6, release = 0.35, gain = 0.35 },
        foley.whoosh { at = 0.2, tone = { 2500, 0.9, 700 }, length = 0.9, gain = 0.25 },
        foley.explosion { at = 1.08, tone = 900, decay = 1, gain = 0.8, reverb = 0.5 },
    },

    hero = {
        period = PERIOD,
        s.drone(PERIOD, {
            s.group({ vibrato = { rate = 0.5, depth = 0.35 } }, propeller(110, 22)),
            s.triangle { pitch = 111, gain = 0.12 },
            s.noise { bandpass = { 1500, 0.8, 2300, 1.2, 1500 }, resonance = 3, gain = 0.22 },
        }),
    },
})
