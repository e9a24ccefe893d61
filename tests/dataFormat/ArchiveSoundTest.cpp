#include "Tarnix/fileManager/FileManager.h"
#include "drive/Driver.h"
#include "platform/Assets.h"
#include "platform/sound/TestSounds.h"
#include "platform/storage/TestArchive.h"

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

/// Eight-bit mono, as small as a sound comes.
Bytes waveAt(double rate, std::size_t samples) {
    return waveFile({.sampleRate = rate, .channels = 1, .bitsPerSample = 8}, Bytes(samples, 128));
}

// An archive brought along with the game may hold any sound. One that said it plays a sample a second would decode to
// a hundred megabytes and play for minutes, so a rate that no sound device plays is refused as the sound is opened.
TEST(ArchiveSound, OneAtARateThatNoSoundDevicePlaysIsRefusedWithALogLine) {
    const ByteView music = Assets().bytes("music_track01");
    const std::vector<ArchivedSound> sounds{
        {"sfx_gui_click.wav", waveAt(1, 300), false},       {"sfx_gui_coin.wav", waveAt(7999, 300), false},
        {"sfx_gui_scroll.wav", waveAt(192001, 300), false}, {"sfx_gui_unlock.wav", waveAt(8000, 300), true},
        {"sfx_gui_bonus.wav", waveAt(192000, 300), true},   {"music_track01.ogg", withVorbisRate(music, 4000), false},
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
    }
}

} // namespace
} // namespace pelvorn
