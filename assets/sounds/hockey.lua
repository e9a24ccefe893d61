-- The rink: stick and puck, blades on ice, the boards, the organ and the horn.
local s, foley, sounds = require "synth", require "foley", require "sounds"

local PERIOD = 4

local function blade(at, tone, length, gain)
    return s.noise { at = at, pitch = 9000, bandpass = { tone, length, tone * 0.6 }, resonance = 1.8,
                     attack = length / 4,
                     length = length / 3, release = length * 0.7, tremolo = { rate = 70, depth = 0.35 }, gain = gain }
end

local function organ(at, notes, length)
    local pipes = {}
    for _, note in ipairs(notes) do
        pipes[#pipes + 1] = s.sine { pitch = s.hz(note), fm = { ratio = 2, index = 1.1 } }
        pipes[#pipes + 1] = s.triangle { pitch = s.hz(note) * 2, gain = 0.5 }
    end
    return s.group({ at = at, attack = 0.008, length = length, release = 0.04, gain = 0.2, reverb = 0.5,
                     vibrato = { rate = 6.6, depth = 0.12 } }, pipes)
end

return sounds.world("hockey", {
    -- The organ calls, the whistle goes and the puck drops.
    start = {
        reverbTime = 1.1,
        organ(0, { "F3", "A4", "C5" }, 0.08), organ(0.14, { "F3", "A4", "C5" }, 0.08),
        organ(0.28, { "G3", "B4", "D5" }, 0.1),
        organ(0.45, { "C3", "G4", "C5", "E5" }, 0.3),
        foley.whistle { at = 0.8, pitch = 2500, length = 0.16, gain = 0.35, reverb = 0.4 },
        foley.wood { at = 1.05, pitch = 520, decay = 0.08, gain = 0.6, reverb = 0.4 },
    },

    -- A slap shot.
    shoot_1 = {
        reverbTime = 0.3,
        foley.wood { pitch = 560, decay = 0.11, drive = 1.5, reverb = 0.35 },
        s.noise { bandpass = 1900, drive = 2, attack = 0.0005, decay = 0.08, gain = 1.5, reverb = 0.4 },
        foley.thump { pitch = 230, decay = 0.09, gain = 0.5 },
        blade(0.03, 3400, 0.13, 0.3),
    },

    -- A wrist shot: the blade sweeps the ice, then flicks.
    shoot_2 = {
        reverbTime = 0.3,
        blade(0, 2600, 0.05, 1),
        foley.wood { at = 0.018, pitch = 410, decay = 0.14, reverb = 0.35 },
        foley.wood { at = 0.03, pitch = 830, decay = 0.06, gain = 0.45 },
        foley.whoosh { at = 0.03, tone = { 1500, 0.12, 800 }, length = 0.12, gain = 0.25 },
    },

    -- The puck rings a helmet; the skater sprays ice and meets the boards.
    enemy_die = {
        foley.wood { pitch = 930, decay = 0.08, gain = 0.7 },
        blade(0.02, 3800, 0.24, 0.9),
        foley.thump { at = 0.11, pitch = 160, decay = 0.22, gain = 0.7, reverb = 0.3 },
        s.at({ 0.11, 0.16, 0.205, 0.245 }, function()
            return foley.wood { pitch = 235, decay = 0.14, gain = 0.7, reverb = 0.3 }
        end, 0.55),
        foley.cry { at = 0.1, vowels = "uo", pitch = { 190, 0.12, 130 }, length = 0.08, gain = 0.4 },
    },

    -- A check into the glass, and the horn sounds for the other side.
    hero_die = {
        reverbTime = 1.3,
        foley.thump { pitch = 170, decay = 0.35 },
        foley.debris { material = foley.wood, count = 6, length = 0.25, pitch = 200, decay = 0.15, gain = 0.7,
                       reverb = 0.3 },
        s.group({ at = 0.25, lowpass = 1500, resonance = 1.6, attack = 0.05, length = 0.8, release = 0.15, gain = 0.35,
                  reverb = 0.4 }, {
            s.saw { pitch = { 140, 0.08, 156 } }, s.saw { pitch = { 168, 0.08, 186 } },
            s.saw { pitch = { 210, 0.08, 234 } },
        }),
        foley.crowd { at = 0.4, vowels = "ou", length = 1, bend = 0.75, gain = 0.4, reverb = 0.4 },
    },

    -- A cold hall: a murmur under the roof, strides left and right, sticks far away.
    bg = {
        period = PERIOD, reverbTime = 1.5,
        s.drone(PERIOD, {
            s.noise { bandpass = 430, resonance = 1.6, lowpass = 1500, tremolo = { rate = 0.5, depth = 0.25 },
                      gain = 0.9 },
            s.noise { bandpass = { 950, 2, 1200, 2, 950 }, resonance = 3, tremolo = { rate = 0.75, depth = 0.4 },
                      gain = 0.45 },
        }),
        s.at(s.scatter(0, PERIOD, 22), function(i)
            return foley.cry { vowels = ({ "ao", "ea", "ou" })[i % 3 + 1], length = s.between(0.12, 0.3), attack = 0.06,
                               pitch = { s.between(120, 240), 0.3, s.between(120, 240) }, gain = 0.07, reverb = 1 }
        end),
        s.at(s.every(0.5, 8), function(i)
            return blade(0.1, i % 2 == 0 and 3000 or 3700, 0.3, s.between(0.2, 0.32))
        end),
        s.at({ 0.9, 2.3, 2.48 }, function()
            return foley.wood { pitch = s.between(480, 700), decay = 0.06, gain = 0.2, reverb = 1 }
        end),
    },
})
