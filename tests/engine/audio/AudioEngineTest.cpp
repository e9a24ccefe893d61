/*
 * Checks the listener, the categories and the music player on top of the audio sources. Spatial
 * values are read from the source after an update, gains and positions from the recorded mix and
 * the channel, and the playlist from the names of started sounds. The listener stays at the origin
 * unless a test turns its automatic update on, so positions in the tests are also distances from
 * it.
 */
#include "engine/audio/AudioFixture.h"
#include "engine/core/MusicManager.h"
#include "engine/core/rendering/RenderingEngine.h"

namespace pelvorn {
namespace {

using testing::ElementsAre;
using AudioEngineTest = AudioFixture;

TEST_F(AudioEngineTest, PlacesSpatialSourcesInBothModes) {
    // In the flat mode distance times attenuation is taken off the volume and sideways distance
    // gives the pan: at x = 300, 1 - 300 * 0.001 = 0.7 and the pan is 0.3. At -1500 both stop at
    // their limits. In the extended mode equal distances give equal volumes whatever the
    // direction, and right at the listener the volume may come out slightly above 1.
    const struct {
        bool extended;
        Vector3 position;
        double volume, pan;
    } cases[] = {{false, {300, 0, 0}, 0.7, 0.3},      {false, {0, 400, 0}, 0.6, 0},
                 {false, {-1500, 0, 0}, 0, -1},       {true, {0, 0, 0}, 1.00003, 0},
                 {true, {0, 0, 640}, 0.0484, 0},      {true, {640, 0, 0}, 0.0484, 0.924},
                 {true, {1, 0, 1}, 0.9845, 0.462},    {true, {1, 0, -1}, 0.9845, 0.462},
                 {true, {-1, 0, -1}, 0.9845, -0.462}, {true, {0, 0, -640}, 0.0484, 0.924}};
    AudioSource source(steadyClip(100));
    source.play();
    for (const auto& [extended, position, volume, pan] : cases) {
        audio.extended3d = extended;
        audio.audioListener.attenuation = extended ? 0.0015625 : 0.001;
        source.position = position;
        audio.update(1);
        EXPECT_NEAR(source.volume, volume, 1e-4);
        EXPECT_NEAR(source.pan, pan, 1e-4);
    }
}

TEST_F(AudioEngineTest, GainsMultiplyAndAMutedSourcePlaysOn) {
    AudioSource source(steadyClip(MIX_RATE));
    // Four gains of one half multiply to 1/16, the factor expected below. Each of the four flags
    // alone must silence the source.
    source.volumeLevel = source.category->volume = source.category->volumeLevel = audio.audioListener.volumeLevel = 0.5;
    source.play();
    for (bool* flag : {&source.mute, &source.category->mute, &audio.audioListener.mute, &audio.audioListener.isPause}) {
        EXPECT_EQ(record(1).back(), 0.5F / 16);
        *flag = true;
        EXPECT_EQ(record(1).back(), 0);
        *flag = false;
    }
    // Four rounds of two recorded frames each: the muted frames count too, since a silenced source
    // keeps moving.
    EXPECT_DOUBLE_EQ(source.channel->position(), 8 * 1000.0 / 60);
}

TEST_F(AudioEngineTest, TheListenerFollowsItsTargetOrElseTheCamera) {
    audio.audioListener.autoUpdateEnabled = true;
    CameraSprite& camera = engine->renderingEngine->camera;
    camera.setPosition(1, 2);
    camera.z = 3;
    camera.update();
    {
        DisplayContainer target;
        target.setPosition(7, 8);
        // The listener keeps following this object until the block ends and deletes it. After
        // that, the camera's position, including its z, counts again.
        audio.audioListener.target = &target;
        step();
        EXPECT_EQ(audio.audioListener.position, Vector3(7, 8, 0));
    }
    step();
    EXPECT_EQ(audio.audioListener.position, Vector3(1, 2, 3));
}

TEST_F(AudioEngineTest, PausesOnlyPausableSourcesAndStopsAll) {
    const Sound clip = steadyClip(MIX_RATE);
    AudioSource effect(clip);
    AudioSource music(clip);
    AudioSource late(clip);
    music.pauseEnabled = false;
    effect.play();
    music.play();
    step(6);

    audio.pause();
    audio.pause();
    // A source started during the pause is refused rather than queued, so the resume does not
    // bring it in.
    late.play();
    step(6);
    EXPECT_TRUE(effect.added && !effect.isPlaying && music.isPlaying && !late.added);
    audio.resume();
    // Six steps are 100 ms. The effect stood still during the pause while the music went on to 200
    // ms, and one resume undoes both calls of pause.
    EXPECT_DOUBLE_EQ(effect.channel->position(), 100);
    EXPECT_DOUBLE_EQ(music.channel->position(), 200);

    audio.stop();
    audio.resume();
    EXPECT_FALSE(effect.added || effect.isPlaying || music.added || music.isPlaying);
}

TEST_F(AudioEngineTest, ANameFindsItsLatestCategory) {
    AudioCategory* first = audio.getAudioCategoryByName("music");
    AudioCategory& second = audio.addAudioCategory(std::make_unique<AudioCategory>("music", 0.5));
    // Two categories now share the name. Removing the older one must not take the name away from
    // the newer one.
    audio.removeAudioCategory(*first);
    audio.removeAudioCategory(*audio.getAudioCategoryByName());
    EXPECT_EQ(audio.getAudioCategoryByName("music"), &second);
    EXPECT_EQ(audio.getAudioCategoryByName("default"), nullptr);
}

TEST_F(AudioEngineTest, TheMusicPlayerGoesRoundItsPlaylistPastGaps) {
    MusicManager& music = *engine->musicManager;
    music.play({}, {{steadyClip(10, 0, "a"), steadyClip(10, 0, "b"), nullptr, steadyClip(10, 0, "c")}}, {"A", "B"});
    // Each clip is shorter than a frame, and its end is noticed a step after it was mixed, so four
    // steps bring three more starts. The empty third entry is passed over, and the list begins
    // again after c.
    step(4);
    EXPECT_THAT(std::exchange(started, {}), ElementsAre("b", "c", "a", "b"));

    music.loop = true;
    music.play("A");
    step(2);
    music.play("unknown");
    // A fractional track number loses its fraction, so 3.9 picks index 3, which is c.
    music.play(3.9);
    EXPECT_THAT(std::exchange(started, {}), ElementsAre("a", "a", "a", "c"));

    music.loop = false;
    music.playRandom = true;
    step(40);
    // The order is random, so the test only asks that all three clips turn up.
    EXPECT_THAT(started, testing::IsSupersetOf({"a", "b", "c"}));
}

TEST_F(AudioEngineTest, TheMusicPlayerGivesUpWhenItCanReachNoClip) {
    MusicManager& music = *engine->musicManager;
    music.play();
    music.play(-5.0, {{nullptr, nullptr}});
    music.loop = true;
    // Looping stays on track 0, which has no clip, so the playable one behind it is never reached.
    // Each of the three calls gives up with a single message instead of trying again in every
    // step.
    music.play(0.0, {{nullptr, steadyClip(10)}});
    step(2);
    EXPECT_THAT(started, testing::IsEmpty());
    EXPECT_EQ(traced("no clip"), 3);
}

} // namespace
} // namespace pelvorn
