-- "Pocket Change": a cheeky shuffle in C major, three steps to the beat. A skipping tune over ragtime changes, a
-- smooth middle on the vibes, and a stop-time chorus in A minor where bass and lead trade bars.
local score, band = require "score", require "instruments"
local melody, harmony, figure, bass, drums = score.melody, score.harmony, score.figure, score.bass, score.drums

local TUNE = [[
    E5:2 G5:1 r:2 C6:3 G5:1 A5:2 G5:1 | G#5:3 E5:2 B4:4 r:3 | C5:2 E5:1 r:2 A5:3 E5:1 B5:2 A5:1 | G5:3 E5:2 Bb5:4 r:3 |
    A5:2 C6:1 r:2 A5:3 F5:1 G5:2 A5:1 | Ab5:3 F5:2 C5:4 D5:2 Eb5:1 |]]
local QUESTION = TUNE .. "E5:2 G5:1 r:2 E5:1 A5:2 G5:1 E5:2 C#5:1 | D5:2 F#5:1 A5:3 G5 r"
local ANSWER = TUNE .. "F#5:2 A5:1 r:2 D6:1 B5:2 G5:1 A5:2 B5:1 | C6:3 G5:2 C5:4 r:3"
local QUESTION_CHORDS = "C E7 Am C7 F Fm C,A7 D7,G7"
local ANSWER_CHORDS = "C E7 Am C7 F Fm D7,G7 C"

-- The line hidden in the changes, rising and falling by semitones, with a wink wherever the tune takes breath.
local COUNTER = [[
    G4:12 | G#4:9 B5:1 D6 E6 | A4:12 | Bb4:9 E6:1 D6 C6 | A4:12 | Ab4 | F#4:6 F4 | E4:9 G5:1 A5 C6]]

local MIDDLE = [[
    C6:5 A5:1 F5:3 A5       | B5:5 G5:1 D5:6     | B5:5 G5:1 E5:3 G5       | A5:5 E5:1 C5:6 |
    D5:2 E5:1 F5:3 A5 D6    | C6:5 A5:1 F#5:3 A5 | G5:1 A5 B5 D6:3 B5 G5   | F5:3 r:5 B4:1 D5:2 D#5:1]]
local MIDDLE_CHORDS = "F G Em Am Dm D7 G G7"

local twoStep = bass(band.roundBass, "A1", "1:3 r:2 1:1 1:2 r:1 5:2 <:1")
local walk = bass(band.roundBass, "A1", "1:3 3 5 8:2 <:1")
local offbeats = figure(band.organ, "G3", "r:3 X:2 r:4 X:1 r X")
local banjo = figure(band.guitar, "C4", "1:2 2:1 3:2 2:1 4:2 3:1 2:2 3:1", { gain = 1.5 })
local strings = figure(band.strings, "G3", "X:12")

local TIPTOE = { kick = "x.. ... x.. ...", clip = "... X.. ... X..", hat = "x.o x.o x.o x.o" }
local SHUFFLE = { kick = "X.. ..o X.. ...", snare = "... X.. ..o X..", hat = "X.x X.x X.x X.x" }
local SWAY = { kick = "X.. ... ..x ...", clap = "... x.. ... x..", open = "x.. ... x.. ...", hat = "... x.x ... x.x" }
local STOP_TIME = { kick = "X.. ..X ... ...", clap = "... X.. ... X..", clop = "..x ... x.x ..x" }
local CRASH = { crash = "x.. ... ... ..." }
local SNARE_FILL = { kick = "X.. ... X.. ...", snare = "... X.. o.x xxX", hat = "X.x X.x ... ..." }
local TOM_FILL = { kick = "X.. ... ... ...", snare = "..x Xox ... ...", high = "... ... Xx. ...",
                   mid = "... ... ..x X..", low = "... ... ... .xX" }

return score.track("music_track01", {
    tempo = 132, stepsPerBeat = 3, echoSteps = 2, reverbTime = 0.9,

    { chords = "C,A7 D7,G7", twoStep, offbeats, drums(TIPTOE, SNARE_FILL),
      melody(band.vibes, "C6:2 G5:1 E5:3 C#6:2 A5:1 E5:3 | D6:2 A5:1 F#5:3 G5 r") },

    { chords = QUESTION_CHORDS, melody(band.square, QUESTION), twoStep, offbeats, drums(TIPTOE, SNARE_FILL, CRASH) },
    { chords = ANSWER_CHORDS, melody(band.square, ANSWER), melody(band.vibes, COUNTER, { gain = 0.6 }), twoStep,
      offbeats, drums(SHUFFLE, TOM_FILL) },
    { chords = MIDDLE_CHORDS, melody(band.vibes, MIDDLE), strings, banjo, walk, drums(SWAY, SNARE_FILL, CRASH) },

    { chords = "Am Am F7 E7 Am Am D7 G7", figure(band.organ, "G3", "X:2 r:3 X:2 r:5", { gain = 1.2 }),
      melody(band.growlBass, [[A2:2 A2:1 C3:2 D3:1 Eb3:2 E3:1 G3:2 E3:1 | A2:2 r:3 A2:2 r:5 |
                               F2:2 F2:1 A2:2 C3:1 D3:2 Eb3:1 C3:2 F2:1 | E2:2 r:3 E2:2 r:5 |
                               A2:2 A2:1 C3:2 D3:1 Eb3:2 E3:1 G3:2 E3:1 | A2:2 r:3 A2:2 r:5 |
                               D2:3 F#2 A2 C3 | G2:3 F2 D2 B1]], { gain = 1.25 }),
      melody(band.square, [[r:12 | r:2 E5:1 A5 C6 A5 G5 E5 D5 E5:3 | r:12 | r:2 B4:1 E5 G#5 B5 D6 B5 G#5 E5:3 |
                            r:12 | r:2 A5:1 C6 D6 E6 D6 C6 A5 C6:3 |
                            A5:2 F#5:1 A5:2 C6:4 A5:3 | B5:1 A5 G5 F5 E5 D5 B4:3 r]]),
      drums(STOP_TIME, TOM_FILL, CRASH) },

    { chords = MIDDLE_CHORDS, melody(band.whistle, MIDDLE), harmony(band.vibes, MIDDLE, { gain = 0.55 }), offbeats,
      walk, drums(SHUFFLE, SNARE_FILL, CRASH) },
    { chords = ANSWER_CHORDS, melody(band.square, ANSWER), harmony(band.trumpet, ANSWER, { gain = 0.5 }), banjo,
      twoStep, offbeats, drums(SHUFFLE, SNARE_FILL, CRASH) },

    -- The last two bars once more, and a full stop.
    { chords = "D7,G7 C", melody(band.square, "F#5:2 A5:1 r:2 D6:1 B5:2 G5:1 A5:2 B5:1 | C6:2 r:3 G5:1 C6:3 r"),
      figure(band.organ, "G3", "r:3 X:2 r:4 X:1 r X | X:2 r:4 X:3 r"), melody(band.vibes, "r:12 | r:6 E6"),
      bass(band.roundBass, "A1", "1:3 3 1 3 | 8:2 r:3 5:1 1:3 r"),
      drums(SHUFFLE, { kick = "X.. ... X.. ...", snare = "X.. ..x X.. ...", crash = "... ... X.. ..." }) },
})
