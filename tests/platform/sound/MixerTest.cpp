/*
 * Plays synthetic clips and a stream through a mixer and checks the interleaved stereo samples
 * that come out. Sound moves on only when a test pulls frames, while `beginFrame` stands for the
 * game's frame and is where ends are reported. The order of pulls, frame starts and volume changes
 * is therefore what these tests are about. Expected values are exact, because the clips use levels
 * that 16-bit samples hold without rounding.
 */
#include "platform/sound/Mixer.h"

#include "platform/sound/Ramp.h"
#include "platform/sound/TestSounds.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace pelvorn {
namespace {

using testing::Each;

// The buffer starts at 9, far outside the mixer's range, so a sample that `mix` fails to overwrite
// shows up, even where silence is expected.
std::vector<float> pull(Mixer& mixer, std::size_t frames) {
    std::vector<float> samples(frames * 2, 9);
    mixer.mix(samples);
    return samples;
}

TEST(Mixer, PlaysAClipSampleForSampleAndReportsItsEndInTheNextFrame) {
    Mixer mixer;
    int ends = 0;
    std::string started;
    const auto listener = mixer.onStart.connect([&](std::string_view name) { started += name; });
    const auto channel = mixer.play(countingClip(441), 0, {}, [&] { ++ends; });

    const auto samples = pull(mixer, 500);
    for (int i = 0; i < 500; ++i) {
        ASSERT_EQ(samples[2 * i], i < 441 ? countingLevel(i) : 0) << i;
    }
    EXPECT_EQ(ends, 0);
    mixer.beginFrame();
    mixer.beginFrame();
    EXPECT_EQ(ends, 1);
    // 441 frames make 10 milliseconds at 44100 frames a second. The 59 frames of silence pulled
    // after the end do not count.
    EXPECT_DOUBLE_EQ(channel->position(), 10);
    EXPECT_EQ(started, "counting");
}

TEST(Mixer, AppliesVolumeAndPanWithinTheirLimits) {
    // Pan lowers the opposite side only: 0.5 at pan 0.5 gives 0.5 * (1 - 0.5) = 0.25 on the left
    // and leaves the right alone. 7 acts as 1, and NAN as silence.
    const struct {
        SoundTransform transform;
        float left, right;
    } cases[] = {{{1, 0}, 0.5F, 0.5F}, {{0.5, -1}, 0.25F, 0}, {{1, 0.5}, 0.25F, 0.5F},
                 {{7, 7}, 0, 0.5F},    {{-1, 0}, 0, 0},       {{NAN, NAN}, 0, 0}};
    for (const auto& [transform, left, right] : cases) {
        Mixer mixer;
        const auto channel = mixer.play(steadyClip(10), 0, transform);
        EXPECT_THAT(pull(mixer, 1), testing::ElementsAre(left, right));
    }
}

TEST(Mixer, ASilentStartWaitsOneFrameForItsVolumeAndNoLonger) {
    Mixer mixer;
    auto given = mixer.play(countingClip(1000), 0, {.volume = 0});
    const auto muted = mixer.play(countingClip(1000), 0, {.volume = 0});
    EXPECT_THAT(pull(mixer, 441), Each(0));

    // The first pull advanced neither clip. From here `given` must begin at its first sample, and
    // `muted` must run on unheard, so its position after one more pull is 10 and not 20.
    mixer.beginFrame();
    given->setTransform({});
    EXPECT_EQ(pull(mixer, 441)[0], countingLevel(0));
    EXPECT_DOUBLE_EQ(muted->position(), 10);
}

TEST(Mixer, NeitherAnOffsetNorAVolumeChangeNorAStopClicks) {
    Mixer mixer;
    std::vector<float> heard{0};
    const auto listen = [&] {
        const auto samples = pull(mixer, 300);
        heard.insert(heard.end(), samples.begin(), samples.end());
        return heard.back();
    };
    auto channel = mixer.play(steadyClip(9000), 20, {}, [] { FAIL(); });
    EXPECT_EQ(listen(), 0.5F);
    channel->setTransform({.volume = 0.5});
    EXPECT_EQ(listen(), 0.25F);
    channel.reset();
    EXPECT_EQ(listen(), 0);
    mixer.beginFrame();
    // The largest step asked for is 0.5, spread over `Ramp::FRAMES`; 0.51 leaves room for
    // rounding. Left and right are equal here, so neighbours within a frame add no difference.
    for (std::size_t i = 1; i < heard.size(); ++i) {
        ASSERT_LE(std::abs(heard[i] - heard[i - 1]), 0.51 / Ramp::FRAMES) << i;
    }
}

TEST(Mixer, ClampsTheSumAndRefusesWhenEveryChannelIsTaken) {
    std::vector<SoundChannel> channels; // These outlive the mixer.
    Mixer mixer;
    const Sound clip = steadyClip(100);
    while (auto channel = mixer.play(clip)) {
        channels.push_back(std::move(*channel));
    }
    EXPECT_EQ(channels.size(), Mixer::CHANNEL_COUNT);
    EXPECT_THAT(pull(mixer, 10), Each(1));
    // Stopping frees the place at once, with no pull or `beginFrame` in between.
    channels[3].stop();
    EXPECT_TRUE(mixer.play(clip));
}

TEST(Mixer, AnOffsetPastTheEndAndAStreamThatRunsDryBothEnd) {
    Mixer mixer;
    int ends = 0;
    int answers = 3;
    // Three answers of 147 frames make 441, hence position 10. The empty fourth answer is what
    // ends the stream.
    const StreamingSound stream{[&](auto& request) { request.resize(answers-- > 0 ? 147 : 0); }};
    const auto late = mixer.play(steadyClip(100), INFINITY, {}, [&] { ++ends; });
    const auto streamed = mixer.stream(stream, "stream", {}, [&] { ++ends; });
    EXPECT_THAT(pull(mixer, 1000), Each(0));
    mixer.beginFrame();
    EXPECT_EQ(ends, 2);
    EXPECT_DOUBLE_EQ(streamed->position(), 10);
}

} // namespace
} // namespace pelvorn
