-- The drums.
local s, foley = require "synth", require "foley"

local function tom(pitch, pan)
    return s.group({ pan = pan, reverb = 0.25 }, {
        s.triangle { pitch = { pitch * 1.5, 0.04, pitch, 0.2, pitch * 0.85 }, decay = 0.42, gain = 0.75 },
        s.noise { bandpass = pitch * 7, decay = 0.05, gain = 0.6 },
    })
end

local function hoof(pitch, pan)
    return foley.wood { pitch = pitch, decay = 0.08, gain = 0.42, pan = pan, reverb = 0.2 }
end

local DRUMS = {
    kick = {
        s.sine { pitch = { 190, 0.03, 68, 0.1, 48 }, drive = 1.6, attack = 0.001, decay = 0.3, gain = 0.8 },
        s.noise { bandpass = 2200, attack = 0.0005, decay = 0.02, gain = 0.4 },
    },
    snare = {
        s.noise { pitch = 9000, highpass = 900, lowpass = 7500, attack = 0.001, decay = 0.26, gain = 0.7,
                  reverb = 0.3 },
        s.triangle { pitch = { 290, 0.03, 185 }, attack = 0.001, decay = 0.16, gain = 0.55 },
    },
    clap = s.at({ 0, 0.011, 0.023 }, function(i)
        return s.noise { bandpass = 1400, resonance = 1.3, attack = 0.001, decay = i == 3 and 0.26 or 0.04, gain = 1.5,
                         reverb = 0.5, pan = 0.1 }
    end),
    hat = s.noise { highpass = 6800, lowpass = 12000, attack = 0.001, decay = 0.08, gain = 0.5, pan = -0.35 },
    open = s.noise { highpass = 6000, lowpass = 12000, decay = 0.36, gain = 0.33, pan = -0.35 },
    crash = {
        s.noise { highpass = 3200, lowpass = { 12000, 1.5, 5000 }, decay = 2, gain = 0.27, pan = -0.5, reverb = 0.3 },
        s.noise { pitch = 6000, highpass = 3800, lowpass = 10000, decay = 1.5, gain = 0.22, pan = 0.5 },
    },
    whip = {
        s.noise { bandpass = { 4200, 0.05, 1900 }, drive = 3, attack = 0.0005, decay = 0.14, gain = 0.9, pan = 0.3,
                  echo = 0.35, reverb = 0.7 },
    },
    high = tom(196, -0.4),
    mid = tom(147, 0),
    low = tom(105, 0.4),
    clip = hoof(940, -0.55),
    clop = hoof(690, -0.3),
}

local kit = {}
for name, voices in pairs(DRUMS) do
    kit[name] = function() return voices end
end
return kit
