/*
 * Checks a single source at the level of samples and frames: offset and pan, endless streams,
 * completion, delayed starts and deletion. A counting clip has a different level at each sample,
 * so the recorded mix shows exactly which part was played; steady clips serve where only time
 * matters. The end of a clip is noticed one step after its last frame was mixed, which explains
 * the extra step in several counts. Callbacks that restart or delete their own source test the
 * order of that clean-up.
 */
#include "engine/audio/AudioFixture.h"
#include "platform/sound/Ramp.h"

namespace pelvorn {
namespace {

using AudioSourceTest = AudioFixture;

TEST_F(AudioSourceTest, TheMixShowsOffsetAndPan) {
    AudioSource source(countingClip(20'000));
    source.position.x = 320;
    source.play(0, 100);

    const std::vector<float> mix = record(3);
    // A start at an offset is faded in, so the comparison begins after the ramp. 100 ms are 4410
    // samples, and the mix alternates left and right, with the left at half the level of the
    // right.
    for (int i = Ramp::FRAMES; i < 3 * STEP; ++i) {
        ASSERT_FLOAT_EQ(mix[2 * i], countingLevel(4410 + i) * 0.25F) << i;
        ASSERT_FLOAT_EQ(mix[2 * i + 1], countingLevel(4410 + i) * 0.5F) << i;
    }
}

TEST_F(AudioSourceTest, AnEffectStartedInAnUpdateKeepsItsAttackAndIsOneFrameLate) {
    AudioSource source(countingClip(100));
    Connection once = stage.onEnterFrame.connect([&] {
        source.play();
        once.disconnect();
    });
    EXPECT_THAT(record(1), testing::Each(0));
    // The effect begins at full level with its very first sample, without a ramp that would
    // swallow the attack.
    EXPECT_EQ(record(1)[0], countingLevel(0));
}

TEST_F(AudioSourceTest, InfiniteSourcesLoopWithoutAGapOnOneDecodedCopy) {
    AudioSource source(countingClip(1000));
    AudioSource twin(source.clip);
    source.infinite = twin.infinite = twin.mute = true;
    source.bufferSize = 4096;
    source.callback_soundComplete = [] { FAIL(); };
    // The mix below starts at sample 0, so an infinite source does not use the offset of 7.
    source.play(0, 7);
    twin.play();
    EXPECT_EQ(source._loadedMP3Samples, twin._loadedMP3Samples);

    const std::vector<float> mix = record(20);
    for (int i = Ramp::FRAMES; i < 20 * STEP; ++i) {
        ASSERT_EQ(mix[2 * i], countingLevel(i % 1000)) << i;
    }
    audio.pause();
    step();
    audio.resume();
    EXPECT_EQ(record(1)[2 * 500], countingLevel(500));
    // Resuming starts the stream over from the beginning. One buffer of 4096 samples has been
    // filled since then, and 4096 - 4 * 1000 = 96.
    EXPECT_EQ(source._phase, 96);
}

TEST_F(AudioSourceTest, AStreamStaysInsideItsClipAtAnySpeed) {
    AudioSource source(countingClip(10));
    source.infinite = true;
    source.bufferSize = 4;
    // Each frame moves on by the speed, wrapped to the ten samples: 33 moves by 3, and -1 goes
    // from 0 to 9. With -1e-20 the wrapped position rounds up to 10, one past the end, and must
    // become 0 again.
    const std::pair<double, std::vector<int>> cases[] = {
        {0.5, {0, 0, 1, 1}}, {-1, {0, 9, 8, 7}}, {33, {0, 3, 6, 9}}, {NAN, {0, 0, 0, 0}}, {-1e-20, {0, 0, 0, 0}}};
    for (const auto& [speed, frames] : cases) {
        source._playbackSpeed = speed;
        source.play();
        std::vector<StereoFrame> request;
        source.onSampleData(request);
        EXPECT_TRUE(std::ranges::equal(request, frames, {}, &StereoFrame::left, countingLevel)) << speed;
    }
    for (const Sound& nothing : {Sound(), steadyClip(0)}) {
        source.clip = nothing;
        source.play();
        step();
        // A source without sound stays registered but does not count as playing.
        EXPECT_TRUE(source.added && !source.isPlaying);
    }
}

TEST_F(AudioSourceTest, RestartsSilentlyContinuesWhereItStoppedAndLoops) {
    AudioSource source(steadyClip(12 * STEP));
    int completions = 0;
    source.callback_soundComplete = [&] { ++completions; };
    source.play();
    step(12);
    // Twelve steps mix the whole clip, but its end would be noticed only in the next one. The
    // restart comes before that and must drop the old completion.
    source.play(0, 0);
    step(6);
    source.stop();
    EXPECT_DOUBLE_EQ(source.time, 100);

    source.play(0, source.time);
    step(6);
    EXPECT_EQ(completions, 0);
    step();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(source.isPlaying || source.added);

    source.loop = true;
    source.play();
    // Three rounds of 12 frames and the step that notices the last end add three completions to
    // the first.
    step(37);
    EXPECT_EQ(completions, 4);
    EXPECT_TRUE(source.isPlaying);
}

TEST_F(AudioSourceTest, WithoutAChannelARestartWaitsForALaterFrame) {
    AudioSource looping(steadyClip(MIX_RATE));
    AudioSource restarting(looping.clip);
    AudioSource plain;
    int completions = 0;
    looping.loop = true;
    looping.callback_soundComplete = plain.callback_soundComplete = [&] { ++completions; };
    // Restarting in the completion would call itself without end if a failed start were tried
    // again at once, so the next try has to wait for a frame.
    restarting.callback_soundComplete = [&] { restarting.play(); };

    auto taken = takeEveryChannel();
    plain.play();
    EXPECT_TRUE(completions == 1 && !plain.added);
    looping.play();
    restarting.play();
    step(3);
    // One completion comes from the plain source, one from the looping source's first attempt and
    // three from its attempts in the three steps.
    EXPECT_EQ(completions, 5);
    EXPECT_FALSE(looping.isPlaying || restarting.isPlaying);

    taken.clear();
    step();
    EXPECT_TRUE(looping.isPlaying && restarting.isPlaying);
}

TEST_F(AudioSourceTest, ADelayedStartOutlastsStopButNotItsSource) {
    AudioSource stopped(steadyClip(10, 0, "stopped"));
    AudioSource released(stopped.clip);
    auto deleted = std::make_unique<AudioSource>(stopped.clip);
    // All three share a clip called "stopped", so a start of the released or deleted source would
    // show as a second entry of that name.
    for (AudioSource* source : {&stopped, &released, deleted.get()}) {
        source->play(0.1);
    }
    stopped.playClipAtPoint(steadyClip(10, 0, "one-shot"), {}, 0.2);
    stopped.stop();
    released.destroy();
    deleted.reset();

    // The delay of 0.1 seconds is six frames, so nothing has started after five. Stopping does not
    // cancel a delayed start, but destroying or deleting the source does.
    step(5);
    EXPECT_THAT(started, testing::IsEmpty());
    step(10);
    EXPECT_THAT(started, testing::ElementsAre("stopped", "one-shot"));
    EXPECT_FALSE(released.added);
}

TEST_F(AudioSourceTest, MayBeDeletedInItsOwnCompletionOrAfterTheEngine) {
    auto source = std::make_unique<AudioSource>(steadyClip(10));
    // The source deletes itself, and with it this callback, while it is still being called, so
    // nothing of the source may be used after the call.
    source->callback_soundComplete = [&] { source.reset(); };
    source->play();
    step(2);
    EXPECT_FALSE(source);

    AudioSource survivor(steadyClip(MIX_RATE));
    survivor.play();
    game.reset();
    // With the engine gone, the source can still be asked to play but must stay silent.
    survivor.play();
    EXPECT_THAT(record(1), testing::Each(0));
}

} // namespace
} // namespace pelvorn
