-- "Dust and Thunder", the theme: a gallop in D minor. The guitar states the tune, a whistler takes it up and the
-- trumpets answer in F major; after a stand-off, everyone rides home a tone higher.
local score, band = require "score", require "instruments"
local melody, harmony, figure, bass, drums = score.melody, score.harmony, score.figure, score.bass, score.drums

-- The tune grows from one hoofbeat (long, short, short), and its second half steps down in sequence.
local TUNE = [[
    D5:6 D5:1 E5 F5:4 A5   | ~D6:10 C6:2 A5 F5    | G5:6 G5:1 A5 G5:4 E5 | A5:12 r:4 |
    Bb5:6 Bb5:1 C6 D6:4 Bb5 | A5:6 A5:1 Bb5 C6:4 A5 |]]
local QUESTION = TUNE .. "G5:6 G5:1 A5 Bb5:4 G5:2 F5 | E5:12 r:2 A4"
local ANSWER = TUNE .. "G5:3 A5:1 Bb5:4 A5:3 G5:1 E5:2 C#5 | D5:12 r:4"
local QUESTION_CHORDS = "Dm Dm C Dm Bb F Gm A"
local ANSWER_CHORDS = "Dm Dm C Dm Bb F Gm,A Dm"

-- Moves while the tune rests, and rests while it moves.
local COUNTER = [[
    D4:16 | F4:8 A4 | E4:8 C4 | r:4 D4:2 D4:1 E4 F4:2 E4 D4 C4 |
    D4:8 F4 | C4:8 F4 | D4:8 E4 | F4:4 A3:2 A3:1 A3 D4:2 E4 F4 A4]]

local PRAIRIE = [[
    C5:3 F5 A5:2 C6:8         | C6:3 Bb5 A5:2 G5:8 | Bb4:3 D5 F5:2 Bb5:8      | A5:3 G5 F5:2 C5:8 |
    D5:3 G5 Bb5:2 D6:6 C6:1 Bb5 | A5:3 F5 A5:2 D6:8  | D6:3 C6 Bb5:2 F5:4 Bb5 | A5:4 D6 C#6:8]]
local PRAIRIE_CHORDS = "F C Bb F Gm Dm Bb Asus,A"

local gallop = bass(band.roundBass, "A1", "1:2 1:1 1 5:2 5:1 5 1:2 1:1 1 5:2 8")
local stride = bass(band.roundBass, "A1", "1:3 1 5:2 8:4 5:2 3")
local strum = figure(band.guitar, "A3", "r:2 X:1 X X:2 X:1 X r:2 X:1 X X:2 X")
local strings = figure(band.strings, "F3", "X:8 X")
local ripple = figure(band.ripple, "A3", "1:1 2 3 4 5 4 3 2 1 2 3 4 5 4 3 2", { gain = 0.8 })

local HOOVES = { clop = "X... X... X... X...", clip = "..xo ..xo ..xo ..xo" }
local TROT = { kick = "X... .... X... ....", snare = ".... x... .... x...", clop = HOOVES.clop, clip = HOOVES.clip }
local RIDE = { kick = "X... ..x. X... ..x.", snare = ".... X... .... X..o", hat = "X.xx X.xx X.xx X.xx" }
local SOAR = { kick = "X..x ..x. X... ....", snare = ".... X... .... X...", hat = "x.x. x.x. x.x. x...",
               open = ".... .... .... ..X." }
local CRASH = { crash = "X... .... .... ...." }
local SNARE_FILL = { kick = "X... .... X... ....", snare = ".... x..o x.xo xxXX", whip = "X... .... .... ...." }
local TOM_FILL = { kick = "X... ..x. .... ....", snare = ".... X.xx .... ....", high = ".... .... Xxx. ....",
                   mid = ".... .... ...X xx..", low = ".... .... .... ..XX" }
local ROLL = { kick = "X... X... X... X.X.", snare = "oooo ooxx xxxx XXXX" }

local function prairie(transpose)
    return { chords = PRAIRIE_CHORDS, transpose = transpose, melody(band.trumpet, PRAIRIE),
             harmony(band.square, PRAIRIE, { gain = 0.45 }), strings, ripple, stride, drums(SOAR, TOM_FILL, CRASH) }
end

return score.track("music_track03", {
    tempo = 152, stepsPerBeat = 4, echoSteps = 3, reverbTime = 1.5,

    -- Riders on the horizon.
    { chords = "Dm Dm Bb A", gallop, strum, drums(HOOVES, SNARE_FILL, { whip = "X... .... .... ...." }),
      melody(band.whistle, "r:8 D5:4 A5 | ~D6:14 r:2 | D6:6 C6:1 Bb5 F5:8 | A5:12 r:4", { gain = 0.8 }) },

    { chords = QUESTION_CHORDS, melody(band.twang, QUESTION, { octave = -1 }), gallop, strum,
      drums(TROT, SNARE_FILL, CRASH) },
    { chords = ANSWER_CHORDS, melody(band.whistle, ANSWER), melody(band.twang, COUNTER, { gain = 0.55 }), gallop, strum,
      drums(RIDE, TOM_FILL, CRASH) },
    prairie(0),

    -- The stand-off: whistle and guitar eye each other down a falling bass, and B major turns the key.
    { chords = "Dm Dm C C Bb Bb A B", strings, bass(band.roundBass, "A1", "1:12 1:2 1", { gain = 0.75 }),
      melody(band.whistle, [[A5:4 F5:2 A5 ~D6:8 | -:4 r:12 | G5:4 E5:2 G5 ~C6:8 | -:4 r:12 |
                             F5:4 D5:2 F5 ~Bb5:8 | -:4 r:12 | A5:4 E5:2 A5 ~C#6:8 | ~D#6:12 r:4]], { gain = 0.85 }),
      melody(band.twang, [[r:16 | D4:2 D4:1 D4 F4:2 E4 D4:4 A3 | r:16 | C4:2 C4:1 C4 E4:2 D4 C4:4 G3 |
                           r:16 | Bb3:2 Bb3:1 Bb3 D4:2 C4 Bb3:4 F3 | A3:2 A3:1 A3 A3:2 A3:1 A3 C#4:4 E4 |
                           B3:2 B3:1 B3 D#4:2 D#4:1 D#4 F#4:2 F#4:1 F#4 B4:4]]),
      melody(band.churchBell, "D4:16 | r | r | r | r | r | r | r"),
      drums({ low = "X... .... .... ..o.", clip = ".... x... .... x...", kick = "x... .... .... ...." }, ROLL, CRASH) },

    { chords = QUESTION_CHORDS, transpose = 2, melody(band.trumpet, QUESTION),
      harmony(band.square, QUESTION, { gain = 0.45 }), gallop, strum, drums(RIDE, SNARE_FILL, CRASH) },
    prairie(2),
    { chords = ANSWER_CHORDS, transpose = 2, melody(band.trumpet, ANSWER, { gain = 0.9 }),
      harmony(band.whistle, ANSWER, { gain = 0.55 }), melody(band.twang, COUNTER, { gain = 0.55 }), strings, gallop,
      strum, drums(RIDE, TOM_FILL, CRASH) },

    -- Into the sunset, on a major chord.
    { chords = "Bb C", transpose = 2, melody(band.trumpet, "Bb5:6 Bb5:1 C6 D6:4 Bb5 | C6:6 C6:1 D6 E6:4 C6"), strings,
      gallop, strum, drums(RIDE, ROLL, CRASH) },
    { chords = "D", transpose = 2, melody(band.trumpet, "D6:16"), harmony(band.square, "D6:16", { gain = 0.45 }),
      figure(band.strings, "F3", "X:16"), figure(band.guitar, "A3", "X:16"), bass(band.roundBass, "A1", "1:16"),
      drums({ kick = "X... .... .... ....", whip = ".... .... .... X..." }, nil, CRASH) },
})
