/*
 * Runs small Lua recipes through the sound baker and checks the results by measurement. A test
 * gives a few voice fields, sound() wraps them in a recipe table, and read() writes that to the
 * fixture's source file and parses it. From there play() gives one voice by itself, while render()
 * gives the finished sound with its loudness and effects. Single frequencies are then weighed with
 * strength(), whole sounds with the loudness meter. The last two tests go through bakeSounds to
 * the files on disk and to the messages for bad sources.
 */
#include "bake/Files.h"
#include "bake/sound/BakeSounds.h"
#include "bake/sound/Meter.h"
#include "bake/sound/RecipeReader.h"
#include "bake/sound/Synthesiser.h"
#include "bake/sound/VoicePlayer.h"
#include "drive/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <complex>

namespace pelvorn::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The amplitude of one frequency in a stretch of a tenth of a second.
double strength(const Samples& samples, double frequency, double from) {
    // A tenth of a second holds whole cycles of any multiple of 10 Hz, so such tones do not leak
    // into each other's result. That is how 880 Hz can be told from 890 Hz.
    const std::size_t count = toFrames(0.1);
    std::complex<double> sum;
    for (std::size_t frame = 0; frame < count; ++frame) {
        sum += samples.at(toFrames(from) + frame) * std::polar(1.0, FULL_TURN * frequency * toSeconds(frame));
    }
    // A sine of amplitude A adds up to A * count / 2 at its own frequency, hence the factor of
    // two.
    return 2 * std::abs(sum) / static_cast<double>(count);
}

// The changes stand last in the table so that a key given again there, such as ceiling = -10,
// replaces the default before it. When they are empty a trailing comma is left, which Lua allows.
std::string sound(const std::string& voices, const std::string& changes = "") {
    return fmt::format("{{ name = 'beep', form = 'effect', loudness = -20, ceiling = -6, voices = {{ {} }}, {} }}",
                       voices, changes);
}

constexpr const char* BEEP = "{ wave = 'saw', pitch = 440, decay = 0.2 }";

/// A source file of its own, beside the game's real library.
class Synth : public testing::Test {
protected:
    TemporaryFolder scratch;
    // The order of these members matters: the folder is taken from scratch, and the source from
    // the folder.
    std::filesystem::path folder = scratch.path();
    std::filesystem::path source = folder / "source.lua";

    Synth() { std::filesystem::create_directory_symlink(PELVORN_SOUND_LIBRARY, folder / "lib"); }

    // Each call overwrites the one source file, and only the first recipe in it is returned.
    Recipe read(const std::string& text) {
        writeFile(source, text);
        return readRecipes(source).at(0);
    }

    Audio render(const std::string& voices, const std::string& changes = "") {
        return synthesise(read("return { " + sound(voices, changes) + " }"));
    }

    // Hands over the voice without its recipe, so the recipe's loudness and ceiling have no part
    // in the amplitudes measured.
    Samples play(const std::string& fields) {
        return VoicePlayer(read("return { " + sound("{ length = 1, " + fields + " }") + " }").voices.at(0), 1).play();
    }
};

TEST_F(Synth, VoicesHaveTheFrequenciesTheyAskFor) {
    struct Case {
        const char* fields;
        double from;
        double present;
        double absent;
    };
    // Each absent frequency is one that the feature under test must remove or leave out. A
    // triangle has odd harmonics only, so 1200 is there and 800 is not. A pulse of duty 0.25 lacks
    // every fourth harmonic, here 1600. Twelve semitones are an octave, 400 to 800. An fm ratio of
    // 0.25 modulates at 100 Hz, which puts a side tone at 500. The glide ends at 0.3 and is
    // measured from 0.4.
    for (const Case& voice : std::initializer_list<Case>{
             {"wave = 'sine', pitch = { 400, 0.3, 800 }", 0.4, 800, 400},
             {"wave = 'triangle', pitch = 400", 0.1, 1200, 800},
             {"wave = 'pulse', pitch = 400, duty = 0.25", 0.1, 800, 1600},
             {"wave = 'pluck', pitch = 880", 0.1, 880, 890},
             {"wave = 'sine', pitch = 400, arpeggio = { step = 0.2, semitones = { 0, 12 } }", 0.25, 800, 400},
             {"wave = 'sine', pitch = 400, fm = { ratio = 0.25, index = 1 }", 0.1, 500, 450},
             {"wave = 'sine', pitch = 400, drive = 5", 0.1, 1200, 800},
             {"wave = 'saw', pitch = 400, lowpass = 500", 0.1, 400, 2000},
             {"wave = 'saw', pitch = 400, highpass = 4000", 0.1, 4000, 400},
             {"wave = 'saw', pitch = 400, bandpass = 1200, resonance = 30", 0.1, 1200, 400},
             {"wave = 'saw', pitch = 4000", 0.1, 4000, SAMPLE_RATE - 10 * 4000}, // The tenth harmonic's alias.
         }) {
        const Samples samples = play(voice.fields);
        const double present = strength(samples, voice.present, voice.from);
        EXPECT_GT(present, 0.03) << voice.fields;
        // Two limits, since either one alone is loose somewhere: at a present strength of 0.06
        // this one asks for less than 0.01, while above 0.18 the fixed 0.03 is the stricter.
        EXPECT_LT(strength(samples, voice.absent, voice.from), present / 6) << voice.fields;
        EXPECT_LT(strength(samples, voice.absent, voice.from), 0.03) << voice.fields;
    }
}

TEST_F(Synth, EnvelopeFallsToItsSustainAndEndsAfterTheRelease) {
    const Samples samples =
        play("wave = 'sine', pitch = 1000, attack = 0.1, decay = 0.2, sustain = 0.4, release = 0.1");
    // strength() gives the mean amplitude of its stretch: 0.5 for the rise from 0 to 1, and 0.2
    // for the release from 0.4 to 0. The release begins after the length of 1, which makes 1.1
    // seconds in all.
    EXPECT_NEAR(strength(samples, 1000, 0), 0.5, 0.01);
    EXPECT_NEAR(strength(samples, 1000, 0.5), 0.4, 0.01);
    EXPECT_NEAR(strength(samples, 1000, 1), 0.2, 0.01);
    EXPECT_EQ(samples.size(), toFrames(1.1));
}

TEST_F(Synth, MeterAgreesWithTheStandardTone) {
    const Samples tone = play("wave = 'sine', pitch = 997, gain = 0.1");
    // A gain of 0.1 is -20 dB. The power of both channels is added up, so two equal channels read
    // -20, and an effect's single channel is expected to read the same.
    EXPECT_NEAR(loudnessOf({tone, tone}, Form::Music), -20, 0.1);
    EXPECT_NEAR(loudnessOf({tone}, Form::Effect), -20, 0.1);
}

TEST_F(Synth, LimiterReachesTheLoudnessUnderTheCeiling) {
    const Audio audio = render(BEEP, "ceiling = -10");
    // A peak at the ceiling itself shows that the limiter was at work, and not that the sound was
    // too quiet to need it.
    EXPECT_NEAR(peakOf(audio), toGain(-10), 1e-9);
    EXPECT_NEAR(loudnessOf(audio, Form::Effect), -20, 0.25);
}

TEST_F(Synth, PannedVoiceEchoesAndReverberates) {
    const std::string voice = "{ wave = 'sine', pitch = 500, length = 0.05, pan = 1, ";
    const Audio echoed = render(voice + "echo = 0.5 }", "form = 'music', loudness = -30, echoTime = 0.3");
    EXPECT_EQ(strength(echoed[0], 500, 0), 0);
    // The voice is panned away from channel 0, so what is heard there at 0.3 is the echo alone. It
    // is expected at half strength and shared equally by both channels, 0.5 / sqrt(2) or about
    // 0.354. Both stretches hold 0.05 seconds of tone, so the ratio is not affected by the silence
    // in them.
    EXPECT_NEAR(strength(echoed[0], 500, 0.3) / strength(echoed[1], 500, 0), 0.5 / std::sqrt(2), 0.02);

    const Audio rung = render(voice + "reverb = 1 }", "reverbTime = 2");
    EXPECT_GT(strength(rung[0], 500, 0.3), 4 * strength(rung[0], 500, 1));
    EXPECT_GT(strength(rung[0], 500, 1), 0);
}

TEST_F(Synth, DroneRunsThroughTheSeamOfItsLoop) {
    const Samples loop = synthesise(read(R"(local s = require "synth"
        return { require("sounds").ambience("hum", { period = 1, s.drone(1, s.sine { pitch = 200 }) }) })"))[0];
    ASSERT_EQ(loop.size(), toFrames(1));
    // Half a second is 100 cycles of 200 Hz, so the loop's start must equal its middle. A fade or
    // a click at the seam would break that.
    for (std::size_t frame = 0; frame < toFrames(0.1); ++frame) {
        ASSERT_NEAR(loop[frame], loop[frame + toFrames(0.5)], 1e-4) << frame;
    }
}

TEST_F(Synth, ScoreTimesAndPitchesItsNotes) {
    const Recipe track = read(R"(local score = require "score"
        local function tone(note) return { wave = "sine", pitch = note.pitch, length = note.length } end
        return score.track("tune", { tempo = 60, stepsPerBeat = 1, echoSteps = 1,
            { chords = "C G", score.melody(tone, "r:1 A4 Bb4:2 | -:1 r:3") },
            { chords = "Am,E", transpose = 2, score.bass(tone, "A1", "5:1 < r:2"), score.harmony(tone, "C5:4"),
              score.figure(tone, "C4", "r:2 1") } }))");
    // At tempo 60 a step lasts a second, and a bar has four, so the second section begins at 8. A
    // length holds until another is given, and "-" prolongs Bb4 from 2 to 3. With the
    // transposition by 2, the fifth of Am is F sharp at 92 Hz, and "<" leads to the next root from
    // a semitone below, 87 Hz. The notes come part by part, not in order of time.
    std::vector<std::string> notes;
    notes.reserve(track.voices.size());
    for (const Voice& voice : track.voices) {
        notes.push_back(fmt::format("{:.0f} Hz at {:.0f} for {}", voice.pitch.start, voice.at, voice.envelope.length));
    }
    EXPECT_THAT(notes, testing::ElementsAre("440 Hz at 1 for 1", "466 Hz at 2 for 3", "92 Hz at 8 for 1",
                                            "87 Hz at 9 for 1", "494 Hz at 8 for 4", "370 Hz at 10 for 2"));
}

TEST_F(Synth, OneSourceAlwaysGivesTheSameFiles) {
    // Noise and math.random both draw on chance, so equal files show that each bake starts from
    // the same state.
    const std::string voice = "{ wave = 'noise', length = 0.2, bandpass = 500 + math.random(500) }";
    writeFile(source, "return { " + sound(voice) + ", " + sound(voice, "name = 'song', form = 'music'") + " }");
    bakeSounds(source, folder / "first");
    bakeSounds(source, folder / "second");
    for (const char* file : {"beep.wav", "song.ogg"}) {
        EXPECT_EQ(readFile(folder / "first" / file), readFile(folder / "second" / file)) << file;
    }
    const std::string wave = readFile(folder / "first/beep.wav");
    // A header of 44 bytes, then two bytes for each sample of the one channel.
    EXPECT_EQ(wave.size(), 44 + 2 * synthesise(readRecipes(source)[0])[0].size());
    EXPECT_EQ(wave.substr(36, 4), "data");
}

TEST_F(Synth, MalformedSourceNamesTheFileAndTheReasonAndWritesNothing) {
    // The good sound comes first in each source, so the bad one is number 2, and a baker that
    // wrote as it went would leave a file behind. Some cases rest on arithmetic: 'C4:3 D4:2' makes
    // 3 + 2 = 5 steps, and 0/0 is no number, which lies in no range.
    const std::string good = sound(BEEP, "name = 'good'");
    const std::pair<std::string, const char*> cases[] = {
        {"}}", "source.lua:1:"},
        {good, "duplicate name 'good'"},
        {"7", "sound 2: must be a table"},
        {sound(BEEP, "name = '../beep'"), "name '../beep' must be"},
        {sound(BEEP, "form = 'loop'"), "beep: 'period' must be a number"},
        {sound(BEEP, "loudness = -3, ceiling = -20"), "beep: cannot reach"},
        {sound(""), "at least one voice"},
        {sound("{ wave = 'kazoo' }"), "beep: voice 1: unknown wave 'kazoo'"},
        {sound("{ wave = 'noise', decay = 1, lowpas = 900 }"), "unknown field 'lowpas'"},
        {sound("{ wave = 'noise', decay = 1, fm = { ratio = 1 } }"), "fm: 'index' must be a number"},
        {sound("{ wave = 'noise', decay = 1, gain = 0 }"), "beep: is silent"},
        {sound("{ wave = 'sine', decay = 1, pitch = { 440, 1 } }"), "pairs of seconds and value"},
        {sound("{ wave = 'sine', decay = 1, pitch = { 440, 1, 0 } }"), "'pitch' is 0, outside"},
        {sound("{ wave = 'noise', decay = 0/0 }"), "outside"},
        {"require('notation').events('C4:3 D4:2', 4)", "has 5 steps, not 4"},
        {"require('notation').chords('Cx', 4)", "unknown chord 'Cx'"},
    };
    for (const auto& [text, reason] : cases) {
        writeFile(source, fmt::format("return {{ {}, {} }}", good, text));
        EXPECT_THAT([&] { bakeSounds(source, folder / "out"); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(source.string()), HasSubstr(reason))));
        EXPECT_FALSE(std::filesystem::exists(folder / "out")) << text;
    }
}

} // namespace
} // namespace pelvorn::bake
