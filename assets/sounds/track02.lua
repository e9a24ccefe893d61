-- "Running Hot": a night drive in F sharp minor. A clipped, off-beat verse over a pumping bass, a long-breathed chorus
-- that darkens on G major before it turns home, and a weightless interlude.
local score, band = require "score", require "instruments"
local melody, harmony, figure, bass, drums = score.melody, score.harmony, score.figure, score.bass, score.drums

local HOOK = "C#5:3 C#5 F#5:2 r E5 C#5 B4 |"
local VERSE = HOOK .. "C#5:6 A4:2 F#4:4 r | D5:3 D5 A5:2 r F#5 E5 D5 | E5:6 B4:2 G#4:4 r |"
    .. HOOK .. "C#5:6 E5:2 F#5:4 A5 | B5:3 A5 F#5:2 r D5 E5 F#5 | F#5:8 E#5"
local VERSE_CHORDS = "F#m F#m D E F#m F#m Bm C#sus,C#"
local REPLY = "r:16 | r:10 F#5:2 A5 C#6 | D6:4 r:12 | r:10 G#5:2 B5 E6 | C#6:4 r:12 | r:16 | r | r:8 C#6:2 G#5 E#5 C#5"

local CHORUS = [[
    A5:6 G#5:2 A5 ~C#6:6 | C#6:3 B5 A5:2 E5:8      | G#5:6 F#5:2 G#5 ~B5:6 | B5:3 A5 F#5:2 D5:8 |
    F#5:6 E5:2 F#5 ~A5:6 | A5:3 B5 C#6:2 E6:6 C#6:2 | D6:6 B5:2 G5:4 B5     | C#6:6 G#5:2 E#5:4 G#5]]
local CHORUS_CHORDS = "F#m A E Bm D A G C#"

local pump = bass(band.growlBass, "B1", "1:2 1:1 8 r 1 8:2 1 1:1 8 r 1 5:2")
local octaves = bass(band.growlBass, "B1", "1:2 8:1 8 1:2 8:1 8 1:2 8:1 8 1:2 8:1 5")
local ripple = figure(band.ripple, "F#3", "1:1 3 4 1 3 4 2 3 1 3 5 1 3 5 4 2")
local strings = figure(band.strings, "G#3", "X:8 X")
local longStrings = figure(band.strings, "G#3", "X:16", { gain = 1.2 })

local PULSE = { kick = "X... X... X... X...", hat = "..x. ..x. ..x. ..xo" }
local STALK = { kick = "X... ..x. ..X. ....", snare = ".... X... .... X...", hat = "x.xo x.xo x.xo x.xo" }
local DRIVE = { kick = PULSE.kick, snare = ".... x... .... x...", clap = ".... X... .... X...",
                hat = "xo.o xo.o xo.o xo.o", open = "..x. ..x. ..x. ..x." }
local CRASH = { crash = "X... .... .... ...." }
local TOM_FILL = { kick = "X... X... X... ....", snare = ".... X... .... ....", high = ".... ..x. Xx.. ....",
                   mid = ".... .... ..Xx ....", low = ".... .... .... X.XX" }
local BUILD = { kick = PULSE.kick, snare = "o.o. o.oo xxxx XXXX" }

return score.track("music_track02", {
    tempo = 116, stepsPerBeat = 4, echoSteps = 3, reverbTime = 2,

    { chords = "F#m F#m D C#sus,C#", ripple, pump, strings, drums(PULSE, TOM_FILL, CRASH) },
    { chords = VERSE_CHORDS, melody(band.square, VERSE, { gain = 1.2 }), melody(band.glass, REPLY, { gain = 0.6 }),
      ripple, pump, drums(STALK, BUILD, CRASH) },
    { chords = CHORUS_CHORDS, melody(band.neon, CHORUS), longStrings, ripple, octaves, drums(DRIVE, TOM_FILL, CRASH) },

    -- The hook at half speed, floating.
    { chords = "Dmaj7 C#m7 Bm7 C#", figure(band.strings, "D4", "X:16", { gain = 1.2 }),
      bass(band.roundBass, "B1", "1:14 5:2", { gain = 0.7 }),
      melody(band.glass, "C#6:6 C#6 F#6:4 | E6:6 C#6 G#5:4 | B5:6 B5 D6:4 | C#6:6 G#5 E#5:4"),
      drums({ hat = "..o. ..o. ..o. ..o.", kick = "x... .... .... ...." }, BUILD, CRASH) },

    { chords = VERSE_CHORDS, melody(band.neon, VERSE), melody(band.glass, REPLY, { gain = 0.6 }), strings, pump,
      figure(band.organ, "F#3", "r:2 X:1 r:2 X:1 r:4 X:1 r:2 X:1 r:2"), drums(STALK, BUILD, CRASH) },
    { chords = CHORUS_CHORDS, melody(band.neon, CHORUS), harmony(band.square, CHORUS, { gain = 0.5 }), longStrings,
      ripple, octaves, drums(DRIVE, TOM_FILL, CRASH) },

    { chords = "F#m D,E", melody(band.glass, HOOK .. "D5:3 D5 A5:2 G#5 E5 B4 G#4"), ripple, pump, strings,
      drums(PULSE, TOM_FILL, CRASH) },
    { chords = "F#m", melody(band.glass, "F#5:16"), longStrings, bass(band.growlBass, "B1", "1:16"),
      drums({ kick = "X... .... .... ...." }, nil, CRASH) },
})
