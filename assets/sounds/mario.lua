-- The vegetable garden: a rubber sling, crunchy beetles, birds and a watering can.
local s, foley, sounds = require "synth", require "foley", require "sounds"

local function chirp(at, pitch)
    return s.sine { at = at, pitch = { pitch, 0.03, pitch * 1.4, 0.04, pitch * 1.1 }, attack = 0.01, length = 0.045,
                    release = 0.025, gain = 0.25, reverb = 0.3 }
end

local function mallet(at, note)
    return s.sine { at = at, pitch = s.hz(note), fm = { ratio = 4, index = { 1.6, 0.06, 0 } }, decay = 0.5,
                    reverb = 0.2 }
end

return sounds.world("mario", {
    -- Morning: a skipping tune on wooden bars, a bird, and the sling drawn tight.
    start = {
        mallet(0, "F4"), mallet(0.14, "C5"), mallet(0.21, "A4"), mallet(0.35, "D5"), mallet(0.49, "C5"),
        mallet(0.49, "F5"),
        s.triangle { at = 0.49, pitch = s.hz "F3", decay = 0.7, gain = 0.7 },
        chirp(0.62, 2100), chirp(0.72, 2300), chirp(0.8, 2500),
        s.pulse { at = 0.78, pitch = { 35, 0.25, 95 }, duty = 0.1, bandpass = { 700, 0.25, 1400 }, resonance = 5,
                  attack = 0.1, length = 0.22, release = 0.04, gain = 1.2 },
    },

    -- The band twangs and a seed is away.
    shoot_1 = {
        s.pluck { pitch = { 165, 0.06, 290 }, lowpass = { 2600, 0.12, 700 }, resonance = 2, decay = 0.26,
                  vibrato = { rate = 34, depth = 1.2 } },
        s.noise { bandpass = 1700, decay = 0.03, gain = 1 },
        s.sine { at = 0.015, pitch = { 620, 0.07, 1250 }, attack = 0.008, decay = 0.13, gain = 0.3 },
    },

    -- A fatter seed: the pouch slaps and the rubber wobbles.
    shoot_2 = {
        s.sine { pitch = { 820, 0.025, 330 }, decay = 0.07, gain = 0.8 },
        s.triangle { pitch = { 210, 0.1, 330 }, fm = { ratio = 2, index = { 1.4, 0.1, 0 } }, lowpass = 2500,
                     decay = 0.27, vibrato = { rate = 27, depth = 2.4 } },
        foley.whoosh { tone = { 1200, 0.08, 2400 }, length = 0.08, gain = 0.25 },
    },

    -- The shell crunches, something pops, and the wings buzz to a stop.
    enemy_die = {
        s.at(s.scatter(0, 0.06, 4), function()
            return s.noise { pitch = 2500, bandpass = s.between(1500, 3000), resonance = 2.5, decay = 0.035,
                             gain = 1.5 }
        end),
        s.sine { at = 0.03, pitch = { 240, 0.06, 880 }, decay = 0.18, gain = 0.9 },
        s.noise { at = 0.03, lowpass = { 2200, 0.14, 300 }, resonance = 6, decay = 0.24, gain = 0.8 },
        s.saw { at = 0.09, pitch = { 260, 0.25, 140 }, bandpass = 1000, resonance = 1.5,
                tremolo = { rate = 31, depth = 0.8 }, attack = 0.02, length = 0.1, release = 0.17, gain = 0.8 },
    },

    -- A rake to the forehead, a slide whistle down into the watering can, and birds round the head.
    hero_die = {
        foley.wood { pitch = 330, decay = 0.22 },
        s.triangle { pitch = 165, vibrato = { rate = 17, depth = 3 }, decay = 0.6, gain = 0.6 },
        s.sine { at = 0.15, pitch = { 1250, 0.55, 310 }, vibrato = { rate = 8, depth = 0.5 }, attack = 0.04,
                 length = 0.52, release = 0.05, gain = 0.5 },
        foley.thump { at = 0.73, pitch = 160, decay = 0.25, gain = 0.7 },
        foley.metal { at = 0.75, pitch = 390, decay = 0.45, gain = 0.3, vibrato = { rate = 9, depth = 0.6 } },
        s.at(s.scatter(0.8, 1.1, 5), function()
            return s.sine { pitch = s.scale({ 400, 0.04, 800 }, s.between(1, 1.8)), decay = 0.09, gain = 0.25 }
        end),
        s.at({ 1.15, 1.25, 1.45, 1.55 }, function(i) return chirp(0, 1900 + i % 2 * 350) end, 0.75),
    },
})
