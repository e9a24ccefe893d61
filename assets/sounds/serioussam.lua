-- The jungle ruins: an explorer's heavy guns, and clockwork bombs on little tin feet.
local s, foley, sounds = require "synth", require "foley", require "sounds"

local PERIOD = 2

local function handDrum(at, pitch)
    return s.group({ at = at, reverb = 0.25 }, {
        s.sine { pitch = { pitch * 1.3, 0.02, pitch }, fm = { ratio = 1.5, index = { 1, 0.05, 0 } }, decay = 0.28 },
        foley.clap { tone = pitch * 6, gain = 0.25 },
    })
end

local function spring(at, pitch, decay, gain)
    return s.sine { at = at, pitch = { pitch, decay / 2, pitch * 1.6 },
                    fm = { ratio = 2.3, index = { 1.5, decay, 0.3 } },
                    vibrato = { rate = 21, depth = 2.5 }, decay = decay, gain = gain }
end

return sounds.world("serioussam", {
    -- Drums in the trees, a conch from the temple steps, and a parrot takes fright.
    start = {
        reverbTime = 1.1,
        handDrum(0, 220), handDrum(0.1, 220), handDrum(0.2, 165), handDrum(0.35, 196), handDrum(0.45, 110),
        s.saw { at = 0.45, pitch = { 196, 0.08, 220, 0.14, 220, 0.06, 294 }, lowpass = { 500, 0.3, 1300 },
                resonance = 2.5,
                vibrato = { rate = 5, depth = 0.2 }, attack = 0.06, length = 0.6, release = 0.2, gain = 0.45,
                reverb = 0.5 },
        s.at({ 0.95, 1.12 }, function()
            return foley.cry { vowels = "ae", pitch = { 700, 0.04, 980, 0.08, 760 }, length = 0.08, gain = 0.2,
                               reverb = 0.5 }
        end, 0.7),
    },

    -- A big-bore rifle, answered by the stone.
    shoot_1 = {
        reverbTime = 0.35,
        s.noise { lowpass = { 5500, 0.03, 1500, 0.12, 350 }, drive = 4, attack = 0.0005, decay = 0.3, gain = 1.3,
                  reverb = 0.25 },
        s.triangle { pitch = { 420, 0.02, 150, 0.08, 62 }, drive = 2.5, decay = 0.2, gain = 0.7 },
        foley.wood { pitch = 480, decay = 0.05, gain = 0.3 },
    },

    -- The second barrel, and the lever worked.
    shoot_2 = {
        reverbTime = 0.35,
        s.noise { pitch = { 6000, 0.1, 900 }, bandpass = { 1300, 0.1, 380 }, drive = 3, decay = 0.26, gain = 1.5,
                  reverb = 0.25 },
        foley.thump { pitch = 200, decay = 0.17, gain = 0.7 },
        s.at({ 0.07, 0.105 }, function(i) return foley.metal { pitch = 700 + 250 * i, decay = 0.04, gain = 0.13 } end),
    },

    -- The bomb goes off early, and its spring and cogs fly.
    enemy_die = {
        foley.explosion { tone = 3600, decay = 0.6, reverb = 0.12 },
        spring(0.09, 330, 0.5, 0.3),
        foley.debris { at = 0.14, material = foley.chime, count = 4, length = 0.3, pitch = 1300, decay = 0.1,
                       gain = 0.15 },
    },

    -- An alarm bell, the blast, a yell carried off, and masonry coming down.
    hero_die = {
        reverbTime = 1.2,
        s.at(s.every(0.03, 5), function() return foley.metal { pitch = 1480, decay = 0.12, gain = 0.2 } end),
        foley.explosion { at = 0.14, tone = 4500, decay = 1.6, reverb = 0.3 },
        foley.cry { at = 0.22, vowels = "ao", pitch = { 250, 0.15, 340, 0.7, 170 }, vibrato = { rate = 8, depth = 0.6 },
                    length = 0.4, release = 0.45, gain = 0.55, reverb = 0.4 },
        foley.debris { at = 0.6, material = foley.wood, count = 12, length = 0.9, pitch = 130, decay = 0.11,
                       gain = 0.4 },
    },

    -- Tick and tock, the whirr of the key, running feet and a fizzing fuse. Soft, because they come in packs.
    enemy = {
        period = PERIOD,
        s.at(s.every(PERIOD / 16, 16), function(i)
            return {
                foley.wood { at = 0.02, pitch = i % 2 == 0 and 1150 or 860, decay = 0.06, gain = s.between(0.4, 0.5) },
                foley.metal { at = 0.08, pitch = s.between(290, 330), decay = 0.07, gain = 0.2 },
            }
        end),
        s.drone(PERIOD, {
            s.pulse { pitch = 48, duty = 0.1, bandpass = { 900, 1, 1150, 1, 900 }, resonance = 4, gain = 0.5 },
            s.noise { bandpass = 4200, resonance = 1.5, tremolo = { rate = 13, depth = 0.6 }, gain = 0.12 },
        }),
    },
})
