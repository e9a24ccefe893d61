/*
 * Runs one LoadQueue over a small archive built in memory and checks the order of its progress
 * reports and what its getters return. The queue is given a DeferredCall as its scheduler, so the
 * loop steps the platform and pumps that scheduler by turns.
 */
#include "game/components/logic/LoadQueue.h"
#include "Tarnix/fileManager/FileManager.h"
#include "game/components/logic/DeferredCall.h"
#include "platform/Assets.h"
#include "platform/sound/TestSounds.h"
#include "platform/stage/PixelBuffer.h"
#include "platform/storage/TestArchive.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace pelvorn {

TEST(LoadQueue, LoadsPicturesSoundsAndMoviesAndSkipsWhatIsMissing) {
    TestPlatform device;
    FileManager::createInstance();
    // 882 bytes of 16-bit mono are 441 samples, which last 10 ms at 44100 a second, the length
    // expected below.
    const Bytes beep = waveFile({44100, 1, 16}, Bytes(882));
    FileManager::instance->addPakFromBytes(archiveOf({
        {"logo.png", bytesOf(asText(platform().assets().bytes("logo_big")))},
        {"beep.wav", beep},
        {"beeps.movie", archiveOf({{"Beep.wav", beep}})},
    }));

    DeferredCall scheduler;
    LoadQueue queue(scheduler);
    queue.cache_imagePathArr = {"missing.png", "logo.png"};
    queue.cache_soundPathArr = {"beep.wav"};
    queue.cache_moviePathArr = {"beeps.movie"};
    std::vector<double> progress;
    queue.onLoadProgress = [&](double share) { progress.push_back(share); };
    // -1 marks completion in the same list, which shows that it comes after the last share.
    queue.onLoadComplete = [&] { progress.push_back(-1); };
    queue.loadAssets();
    for (int frame = 0; frame < 20; ++frame) {
        device.step();
        scheduler.pumpDeferredCall();
    }

    // Four paths make quarters, and the missing one counts as a step too.
    EXPECT_THAT(progress, testing::ElementsAre(0.25, 0.5, 0.75, 1, -1));
    EXPECT_EQ(device.traced("###...logo.png - 2/2 images loaded"), 1);
    EXPECT_EQ(queue.getImage("missing.png"), nullptr);
    EXPECT_GT(queue.getImage("logo.png")->width(), 0);
    EXPECT_NEAR(queue.getSound("beep.wav")->length(), 10, 1e-9);
    EXPECT_NE(queue.getMovieSound("beeps.movie", "Beep"), nullptr);
    EXPECT_EQ(queue.getMovieSound("beeps.movie", "Boop"), nullptr);
    EXPECT_EQ(queue.getMovie("other.movie"), nullptr);
    FileManager::instance->destroy();
}

} // namespace pelvorn
