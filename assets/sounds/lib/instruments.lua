-- The band. An instrument makes the voices of one note from its `pitch`, its `length` and the pitch it slides `from`.
-- Gains are set so that at a line's default gain the leads sit on top of the bass, and the rest behind them.
local s, foley = require "synth", require "foley"

local band = {}

--- The note's pitch curve: a slide if the score asks for one, otherwise a scoop from `scoop` times the pitch.
local function entry(note, scoop)
    return note.from and { note.from, 0.08, note.pitch } or { note.pitch * (scoop or 1), 0.035, note.pitch }
end

--- The note's length, less a breath before the next one.
local function tongued(note)
    return math.max(note.length * 0.6, note.length - 0.045)
end

local SINGING = { rate = 5.8, depth = 0.25, onset = 0.45 }

-- Leads

function band.whistle(note)
    return s.group({ attack = 0.02, length = tongued(note), release = 0.06, echo = 0.28, reverb = 0.4, pan = 0.1 }, {
        s.sine { pitch = entry(note, 0.97), fm = { ratio = 1, index = 0.25 }, vibrato = SINGING, gain = 0.29 },
        s.noise { bandpass = note.pitch, resonance = 14, gain = 0.4 },
    })
end

function band.trumpet(note)
    return s.group({ attack = 0.012, decay = 0.6, sustain = 0.75, length = tongued(note), release = 0.05,
                     vibrato = SINGING, lowpass = { 1400, 0.04, 5200, 0.4, 3200 }, echo = 0.16, reverb = 0.3 }, {
        s.pulse { pitch = entry(note, 0.98), duty = { 0.2, 0.3, 0.32 }, gain = 0.3, pan = -0.15 },
        s.saw { pitch = s.scale(entry(note, 0.98), 0.501), gain = 0.16, pan = 0.2 },
    })
end

function band.twang(note)
    return s.group({ pitch = entry(note, 1.01), length = note.length, release = 0.05, echo = 0.22, reverb = 0.35,
                     tremolo = { rate = 7.6, depth = 0.35, onset = 0.3 }, pan = -0.1 }, {
        s.pluck { drive = 2.2, highpass = 140, lowpass = 3400, resonance = 1.4, decay = 4, gain = 0.5 },
        s.pulse { duty = 0.22, lowpass = { 3200, 0.3, 1100 }, decay = 1.6, sustain = 0.3, gain = 0.2 },
    })
end

function band.square(note)
    return s.pulse { pitch = entry(note), duty = { 0.25, 0.12, 0.5 }, lowpass = 4600, attack = 0.004, decay = 0.5,
                     sustain = 0.62, length = tongued(note), release = 0.04, vibrato = SINGING, gain = 0.32,
                     echo = 0.14,
                     reverb = 0.18 }
end

function band.vibes(note)
    return s.group({ pitch = note.pitch, length = note.length, release = 0.12, reverb = 0.35, echo = 0.15, pan = 0.2 },
                   {
        s.sine { fm = { ratio = 4, index = { 1.2, 0.25, 0.15 } }, decay = 3.2, tremolo = { rate = 5.2, depth = 0.3 },
                 gain = 0.46 },
        s.triangle { decay = 0.3, gain = 0.15 },
    })
end

function band.neon(note)
    local pitch = entry(note)
    return s.group({ attack = 0.008, decay = 0.8, sustain = 0.75, length = tongued(note), release = 0.08,
                     vibrato = SINGING, lowpass = { 5200, 0.35, 2500 }, resonance = 1.4, echo = 0.33, reverb = 0.3 }, {
        s.saw { pitch = s.scale(pitch, 1.003), gain = 0.23, pan = -0.45 },
        s.saw { pitch = s.scale(pitch, 0.997), gain = 0.23, pan = 0.45 },
        s.pulse { pitch = s.scale(pitch, 0.5), gain = 0.13 },
    })
end

function band.glass(note)
    return s.sine { pitch = note.pitch, fm = { ratio = 3, index = { 1.7, 0.5, 0.3 } }, decay = 2.2,
                    length = note.length, release = 0.15, gain = 0.42, echo = 0.45, reverb = 0.45, pan = -0.2 }
end

-- Accompaniment

function band.guitar(note)
    return s.pluck { pitch = note.pitch, highpass = 180, lowpass = 4200, decay = 0.8, length = note.length * 0.8,
                     release = 0.03, gain = 0.26, pan = 0.5, reverb = 0.15 }
end

function band.organ(note)
    return s.pulse { pitch = note.pitch, duty = 0.33, lowpass = { 2800, 0.12, 1300 }, attack = 0.004, decay = 0.35,
                     sustain = 0.45, length = tongued(note), release = 0.03, gain = 0.17, pan = -0.45, reverb = 0.2 }
end

function band.strings(note)
    return s.group({ lowpass = 1700, attack = math.min(0.2, note.length / 3), length = note.length - 0.05,
                     release = 0.15, gain = 0.06, reverb = 0.5 }, {
        s.saw { pitch = note.pitch * 1.004, pan = -0.8 },
        s.saw { pitch = note.pitch * 0.996, pan = 0.8 },
    })
end

function band.ripple(note)
    return s.pulse { pitch = note.pitch, duty = 0.18, lowpass = { 4200, 0.1, 1300 }, resonance = 1.5, decay = 0.4,
                     length = note.length, release = 0.02, gain = 0.21, pan = 0.4, echo = 0.3, reverb = 0.15 }
end

function band.churchBell(note)
    return foley.bell { pitch = note.pitch, decay = 3, gain = 0.16, pan = -0.4, reverb = 0.5 }
end

-- Basses. Each has some bright edge, so that a phone's speaker carries the line too.

function band.roundBass(note)
    return s.group({ pitch = note.pitch, attack = 0.004, length = note.length * 0.8, release = 0.02 }, {
        s.triangle { bits = 5, lowpass = 2500, decay = 0.7, sustain = 0.7, gain = 0.5 },
        s.pulse { duty = 0.25, lowpass = { 1500, 0.12, 550 }, decay = 0.5, sustain = 0.35, gain = 0.2 },
    })
end

function band.growlBass(note)
    return s.group({ pitch = note.pitch, attack = 0.003, length = note.length * 0.8, release = 0.02 }, {
        s.saw { lowpass = { 1900, 0.11, 420 }, resonance = 2.2, decay = 0.6, sustain = 0.6, gain = 0.36 },
        s.triangle { gain = 0.3 },
    })
end

return band
