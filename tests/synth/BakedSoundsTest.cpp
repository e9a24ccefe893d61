/*
 * Decodes every embedded sound with the player's own clip reader and checks its length, peak,
 * offset, ends and loudness. A table of kinds sorts the sounds by name and gives the limits for
 * each. Loudness is gathered per group of peers while the kinds are gone through, and compared
 * once all the sounds have been measured.
 */
#include "bake/sound/Meter.h"
#include "platform/EmbeddedFile.h"
#include "platform/sound/ClipReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace pelvorn::bake {
namespace {

// As a share of full scale this is -60 dB.
constexpr double SILENCE = 0.001;

struct Kind {
    std::string_view mark;  ///< The start or the end of the names.
    std::string_view peers; ///< Sounds with the same peers are about equally loud.
    Form form;
    int count;
    double shortest;
    double longest;
};

// Kinds that share their peers are compared as one group: the three kinds of loop give 3 + 2 + 1 =
// 6 levels.
constexpr Kind KINDS[] = {
    {"music_track", "music", Form::Music, 3, 60, 180},
    {"sfx_gui_", "interface", Form::Effect, 6, 0.05, 2},
    {"_start", "starts", Form::Effect, 10, 0.5, 3},
    {"_shoot_1", "shots", Form::Effect, 10, 0.05, 0.35},
    {"_shoot_2", "shots", Form::Effect, 10, 0.05, 0.35},
    {"_hero_die", "hero deaths", Form::Effect, 10, 0.5, 3},
    {"_enemy_die", "enemy deaths", Form::Effect, 10, 0.2, 0.8},
    {"_bg", "loops", Form::Loop, 3, 1.5, 4},
    {"_hero", "loops", Form::Loop, 2, 1.5, 4},
    {"_enemy", "loops", Form::Loop, 1, 1.5, 4},
};

bool isOfKind(std::string_view name, const Kind& kind) {
    // An ending counts only for world sounds. A name ending in _hero_die does not end in _hero, so
    // a death sound is not taken for a loop.
    return name.starts_with(kind.mark) || (name.starts_with("sfx_world_") && name.ends_with(kind.mark));
}

/// The file as the game's own decoder hears it.
Audio decode(const EmbeddedFile& file) {
    const Sound clip = SoundClip::fromEmbedded(std::string(file.name), file.bytes);
    if (!clip) {
        throw std::runtime_error(std::string(file.name) + " cannot be played");
    }
    // Sized for the whole clip, so that a single read fetches all of it.
    std::vector<StereoFrame> frames(static_cast<std::size_t>(clip->frameCount()));
    ClipReader(*clip, 0).read(frames);
    Audio audio(2, Samples(frames.size()));
    std::ranges::transform(frames, audio[0].begin(), &StereoFrame::left);
    std::ranges::transform(frames, audio[1].begin(), &StereoFrame::right);
    return audio;
}

/// How sharply the wave turns at a frame of a loop. A click is a turn far sharper than the usual one.
double turnAt(const Samples& loop, std::size_t frame) {
    // The neighbours wrap round the ends, and adding the size first keeps the unsigned index from
    // going below zero at frame 0. Samples 0.1, 0.2, 0.3 give no turn, while 0.1, 0.2, 0.9 give
    // 0.6.
    return std::abs(loop[(frame + loop.size() - 1) % loop.size()] - 2 * loop[frame] + loop[(frame + 1) % loop.size()]);
}

void expectSmoothSeam(const Samples& loop) {
    double usualTurn = 0;
    for (std::size_t frame = 0; frame < loop.size(); ++frame) {
        usualTurn += turnAt(loop, frame) / static_cast<double>(loop.size());
    }
    // The first and the last frame are the two whose neighbours lie across the seam. They are
    // measured against the loop's own average, so a rough sound may have a rougher seam.
    EXPECT_LT(std::max(turnAt(loop, 0), turnAt(loop, loop.size() - 1)), 4 * usualTurn);
}

void expectClean(const Audio& audio, const Kind& kind) {
    const Samples& left = audio[0];
    EXPECT_GE(toSeconds(left.size()), kind.shortest);
    EXPECT_LE(toSeconds(left.size()), kind.longest);
    EXPECT_LT(peakOf(audio), toGain(-1));
    // A mean away from zero is a constant offset, which would click when the sound starts or
    // stops.
    EXPECT_NEAR(std::reduce(left.begin(), left.end()) / static_cast<double>(left.size()), 0, 2 * SILENCE);
    // A loop runs on from its end into its start, so it needs a smooth seam instead of quiet ends.
    if (kind.form == Form::Loop) {
        expectSmoothSeam(left);
        return;
    }
    // The first frame may reach 0.01, but the last five milliseconds must stay below 0.001.
    EXPECT_LT(peakAt(audio, 0), 10 * SILENCE);
    const auto lastMoment = static_cast<std::ptrdiff_t>(toFrames(0.005));
    EXPECT_LT(peakOf({Samples(left.end() - lastMoment, left.end())}), SILENCE);
}

TEST(BakedSounds, EachIsCleanAndAsLoudAsItsPeers) {
    std::map<std::string_view, std::vector<double>> loudness;
    for (const Kind& kind : KINDS) {
        int count = 0;
        for (const EmbeddedFile& file : embeddedFiles()) {
            if (isOfKind(file.name, kind)) {
                SCOPED_TRACE(file.name);
                const Audio audio = decode(file);
                expectClean(audio, kind);
                loudness[kind.peers].push_back(loudnessOf(audio, kind.form));
                ++count;
            }
        }
        // Without this, a missing or renamed sound would go unnoticed, as the loop would simply
        // pass over it.
        EXPECT_EQ(count, kind.count) << kind.mark;
    }
    for (const auto& [peers, levels] : loudness) {
        // A group comes into being with its first level, so it is never empty, which min and max
        // require.
        EXPECT_LT(std::ranges::max(levels) - std::ranges::min(levels), 3) << peers;
        EXPECT_GT(std::ranges::min(levels), -35) << peers;
    }
}

} // namespace
} // namespace pelvorn::bake
