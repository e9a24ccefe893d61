#include "Tarnix/fileManager/FileManager.h"
#include "drive/Driver.h"
#include "platform/Platform.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/TestSounds.h"
#include "platform/storage/ReadFile.h"
#include "platform/storage/TestArchive.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <fmt/format.h>

#include <gmock/gmock.h>

namespace pelvorn {
namespace {

struct ArchivedSound {
    std::string path;
    Bytes file;
    bool isTaken;
};

constexpr double TONE_HERTZ = 441;
constexpr double TONE_SECONDS = 0.25;

/// Sixteen-bit mono, a quarter of a second of one pitch, or at the least 300 samples.
Bytes toneAt(double rate) {
    const PcmFormat format{.sampleRate = rate, .channels = 1, .bitsPerSample = 16};
    return waveFile(format, toneOf(format, TONE_HERTZ, std::max(TONE_SECONDS, 300 / rate)));
}

/// The frames from the first to the last that is not silent, and how often the left side changes its sign among them.
struct Heard {
    std::int64_t frames = 0;
    int signChanges = 0;
};

Heard heardIn(std::span<const StereoFrame> mix) {
    const auto isHeard = [](const StereoFrame& frame) { return std::abs(frame.left) > 1e-3; };
    const auto first = std::ranges::find_if(mix, isHeard);
    const auto last = std::ranges::find_if(mix.rbegin(), mix.rend(), isHeard).base();
    Heard heard{.frames = last - first};
    for (auto frame = first; frame + 1 < last; ++frame) {
        heard.signChanges += (frame->left < 0) != ((frame + 1)->left < 0);
    }
    return heard;
}

// An archive brought along with the game may hold any sound. One that said it plays a sample a second would decode to
// a hundred megabytes and play for minutes, so a rate that no sound file has is refused as the sound is opened; any
// other is played at its own pitch and length.
TEST(ArchiveSound, OneAtARateThatNoSoundFileHasIsRefusedWithALogLineAndAnyOtherPlaysAtItsPitch) {
    const std::vector<ArchivedSound> sounds{
        {"sfx_gui_click.wav", toneAt(1), false},       {"sfx_gui_coin.wav", toneAt(3999), false},
        {"sfx_gui_scroll.wav", toneAt(384001), false}, {"sfx_gui_unlock.wav", toneAt(4000), true},
        {"sfx_gui_bonus.wav", toneAt(5512), true},     {"sfx_gui_record.wav", toneAt(6000), true},
        {"sfx_gui_start.wav", toneAt(384000), true},
    };
    std::vector<ArchiveEntry> entries;
    for (const ArchivedSound& sound : sounds) {
        entries.push_back({sound.path, sound.file});
    }
    const TemporaryFolder folder;
    DriverOptions options;
    options.settings.overridePak = folder.path() / "sounds.pak";
    const Bytes archive = archiveOf(entries);
    std::ofstream(options.settings.overridePak, std::ios::binary)
        .write(reinterpret_cast<const char*>(archive.data()), std::ssize(archive));

    Driver driver(options);
    driver.step(10);
    ASSERT_TRUE(FileManager::instance);
    driver.takeLog();
    for (const ArchivedSound& sound : sounds) {
        std::optional<Sound> answer;
        FileManager::instance->getSound(sound.path, [&](Sound result) { answer = std::move(result); });
        driver.step(2);
        ASSERT_TRUE(answer) << sound.path;
        EXPECT_EQ(*answer != nullptr, sound.isTaken) << sound.path;
        const auto refusals =
            testing::Contains(testing::HasSubstr(fmt::format("sound \"{}\" cannot be played", sound.path)));
        if (sound.isTaken) {
            EXPECT_THAT(driver.takeLog(), testing::Not(refusals)) << sound.path;
        } else {
            EXPECT_THAT(driver.takeLog(), refusals) << sound.path;
        }
        if (!*answer) {
            continue;
        }

        // Played on its own in the game's mix, which is silent while nothing else plays.
        const std::filesystem::path recording = folder.path() / "mix.wav";
        driver.recordAudio(recording);
        const auto channel = driver.platform().mixer().play(*answer);
        ASSERT_TRUE(channel) << sound.path;
        driver.step(std::lround(TONE_SECONDS * Platform::FRAME_RATE) + 10);
        const Sound mix = SoundClip::fromWave("mix", readFile(recording).value());
        ASSERT_TRUE(mix) << sound.path;
        const Heard heard = heardIn(*mix->decoded());
        EXPECT_NEAR(heard.frames, TONE_SECONDS * MIX_RATE, 2) << sound.path;
        EXPECT_NEAR(heard.signChanges, 2 * TONE_HERTZ * TONE_SECONDS, 2) << sound.path;
    }
}

} // namespace
} // namespace pelvorn
