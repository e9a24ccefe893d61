-- The wasteland highway: a rough engine, home-made guns and flying scrap.
local s, foley, sounds = require "synth", require "foley", require "sounds"

local PERIOD = 2

--- An engine firing at `pitch`, its exhaust opened to `tone`; both may be curves.
local function engine(pitch, tone)
    return {
        s.saw { pitch = pitch, drive = 3, highpass = 130, lowpass = tone, resonance = 2.2, gain = 0.6 },
        s.pulse { pitch = s.scale(pitch, 0.5), duty = 0.18, highpass = 70, lowpass = s.scale(tone, 0.7),
                  resonance = 1.5, gain = 0.5 },
        s.noise { pitch = s.scale(pitch, 14), lowpass = tone, tremolo = { rate = 29, depth = 0.8 }, gain = 0.35 },
    }
end

return sounds.world("madmax", {
    -- A blip of the throttle, then all of it, and the tyres let go.
    start = {
        s.group({ attack = 0.03, length = 1, release = 0.4 },
                engine({ 48, 0.14, 125, 0.2, 66, 0.45, 190, 0.6, 150 },
                       { 500, 0.14, 1700, 0.2, 700, 0.45, 2600, 0.6, 900 })),
        s.sine { at = 0.6, pitch = { 1050, 0.15, 1320, 0.35, 1120 }, fm = { ratio = 0.07, index = 1.6 },
                 vibrato = { rate = 23, depth = 0.6 }, attack = 0.08, length = 0.3, release = 0.22, gain = 0.2 },
        foley.whoosh { at = 0.6, tone = { 2600, 0.7, 1100 }, length = 0.7, gain = 0.3 },
    },

    -- A scattergun welded from pipe.
    shoot_1 = {
        s.noise { pitch = { 3200, 0.12, 500 }, bits = 2, lowpass = { 4200, 0.14, 600 }, decay = 0.27 },
        foley.thump { pitch = 180, decay = 0.18, gain = 0.8 },
        foley.metal { pitch = 410, decay = 0.14, gain = 0.22 },
    },

    -- A bolt thrower: a gas cough and the clank of its slide.
    shoot_2 = {
        s.saw { pitch = { 260, 0.07, 65 }, drive = 5, lowpass = { 3000, 0.1, 500 }, resonance = 2, decay = 0.2,
                gain = 0.7 },
        s.noise { bandpass = { 2200, 0.1, 700 }, drive = 3, decay = 0.2, gain = 1.5 },
        foley.metal { at = 0.055, pitch = 640, decay = 0.08, gain = 0.22 },
    },

    -- A bike folds up, its two-stroke screams away and the spikes scatter.
    enemy_die = {
        foley.explosion { tone = 2200, decay = 0.4, gain = 0.8 },
        foley.metal { pitch = 265, decay = 0.35, drive = 3, lowpass = 3500, gain = 0.35 },
        s.saw { pitch = { 250, 0.06, 340, 0.3, 95 }, drive = 3, bandpass = 1100, resonance = 1.5, decay = 0.7,
                gain = 0.7 },
        foley.debris { at = 0.1, material = foley.metal, count = 5, length = 0.32, pitch = 700, decay = 0.13,
                       gain = 0.22 },
    },

    -- A skid, the tank goes up, the engine coughs its last and a hubcap settles.
    hero_die = {
        s.sine { pitch = { 1400, 0.25, 950 }, fm = { ratio = 0.09, index = 2 }, length = 0.14, release = 0.1,
                 gain = 0.3 },
        foley.explosion { at = 0.1, tone = 2800, decay = 1.3, reverb = 0.2 },
        foley.debris { at = 0.1, material = foley.metal, count = 8, length = 0.6, pitch = 230, decay = 0.3,
                       gain = 0.35 },
        s.group({ length = 0.5, release = 0.6, gain = 0.45 }, engine({ 150, 1, 24 }, { 1600, 1, 350 })),
        s.at({ 0.85, 1.02, 1.15, 1.25, 1.33, 1.39, 1.44, 1.48, 1.51 }, function()
            return foley.metal { pitch = 820, decay = 0.12, gain = 0.12 }
        end, 0.88),
    },

    -- Cruising on a cracked road, with something loose in the back.
    hero = {
        period = PERIOD,
        s.drone(PERIOD, {
            s.group({ vibrato = { rate = 1, depth = 0.5 }, tremolo = { rate = 12, depth = 0.35 } },
                    engine(72, { 750, 1, 1000, 1, 750 })),
            s.noise { bandpass = 1300, tremolo = { rate = 1.5, depth = 0.4 }, gain = 0.22 },
        }),
        s.at({ 0.4, 0.52, 1.45 }, function() return foley.metal { pitch = 980, decay = 0.06, gain = 0.05 } end),
    },
})
