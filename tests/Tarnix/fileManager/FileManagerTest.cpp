/*
 * Checks how a file manager finds, decodes and delivers content from embedded resources, archives
 * and the disk. Text and archive bytes are compared right after the call, whereas pictures, sounds
 * and loaded files need the platform to step before their callbacks are checked. Sounds are also
 * played through the mixer and measured in the recorded output. The manager is a single shared
 * instance, so each test creates it anew and it is destroyed afterwards.
 */
#include "Tarnix/fileManager/FileManager.h"

#include "platform/sound/Mixer.h"
#include "platform/sound/TestSounds.h"
#include "platform/stage/Png.h"
#include "platform/storage/TestArchive.h"
#include "support/TestPlatform.h"

#include <fstream>

#include <gmock/gmock.h>

namespace pelvorn {
namespace {

class FileManagerTest : public testing::Test, public TestPlatform {
protected:
    FileManager& files = *FileManager::createInstance();

    void TearDown() override {
        // A test may have destroyed the manager itself, and it must not be destroyed twice.
        if (FileManager::instance) {
            files.destroy();
        }
    }

    std::optional<std::string> text(std::string_view path) const {
        // The starting text tells a callback that never came from one that came with nothing. The
        // callback writes to a local, so it has to run before this returns.
        std::optional<std::string> answer = "not called";
        files.getText(path, [&](auto result) { answer = std::move(result); });
        return answer;
    }

    /// Nothing when the callback is not called within a frame.
    std::optional<Sound> sound(std::string_view path) {
        // Two levels of absence: no value means no callback, while a null sound inside means that
        // the callback reported a failure.
        std::optional<Sound> answer;
        files.getSound(path, [&](Sound result) { answer = std::move(result); });
        step();
        return answer;
    }
};

TEST_F(FileManagerTest, SearchesResourcesThenArchivesInTheOrderAdded) {
    static const Bytes first = archiveOf({{"both", bytesOf("first")}, {"all", bytesOf("archive")}});
    auto list = std::make_unique<EmbeddedResource>(
        std::vector<Resource>{{"pak", first}, {"note", asBytes("embedded"), "../root/all"}});
    // With this root cut off, the second resource is found as "all", and its own name "note" finds
    // no text.
    list->rootSourcePath = "../root/";
    files.addResource(std::move(list));
    files.addPakFiles(files.getEmbeddedClassByName("absent"));
    files.addPakFromBytes(bytesOf("no archive"));
    files.addPakFiles(files.getEmbeddedClassByName("pak"));
    files.addPakFromBytes(archiveOf({{"both", bytesOf("second")}, {"last", bytesOf("second")}}));

    // The two lines come from the absent resource and from the bytes that are no archive; neither
    // stops later archives from being added.
    EXPECT_EQ(traced("archive cannot be opened"), 2);
    EXPECT_EQ(text("both"), "first");
    EXPECT_EQ(text("last"), "second");
    EXPECT_EQ(text("all"), "embedded");
    EXPECT_EQ(text("note"), std::nullopt);
    // Unlike `getText`, this gives the archive's entry although a resource has the same path.
    EXPECT_EQ(files.getFile("all").value().bytes, bytesOf("archive"));
    EXPECT_FALSE(files.getBytes("absent"));
}

TEST_F(FileManagerTest, AByteOrderMarkSelectsTheEncoding) {
    // The literal is split because the hex escape would otherwise swallow the "a" that follows.
    // The emoji lies beyond 16 bits and takes the surrogate pair D83D DE00, stored in either byte
    // order; "cut" ends in the middle of its second half and gives a single replacement character.
    files.addPakFromBytes(archiveOf({{"utf8", bytesOf("\xEF\xBB\xBF"
                                                      "aé€😀")},
                                     {"little", {0xFF, 0xFE, 'a', 0, 0xE9, 0, 0xAC, 0x20, 0x3D, 0xD8, 0, 0xDE}},
                                     {"big", {0xFE, 0xFF, 0, 'a', 0, 0xE9, 0x20, 0xAC, 0xD8, 0x3D, 0xDE, 0}},
                                     {"cut", {0xFE, 0xFF, 0xD8, 0x3D, 0xDE}}}));
    for (const char* path : {"utf8", "little", "big"}) {
        EXPECT_EQ(text(path), "aé€😀") << path;
    }
    EXPECT_EQ(text("cut"), "\uFFFD");
}

TEST_F(FileManagerTest, PicturesFromAnArchiveArriveLaterUnlessTheManagerIsGone) {
    files.addPakFromBytes(archiveOf({{"good", encodePng({3, 2, true, 0x80FF0000})}, {"bad", bytesOf("no picture")}}));
    std::vector<Pixel> answers;
    const auto note = [&](const std::shared_ptr<PixelBuffer>& image) {
        // Position (2, 1) is the last pixel of the 3 by 2 picture; a missing image is noted as 0.
        answers.push_back(image ? image->pixel(2, 1) : 0);
    };
    files.getImage("good", note);
    files.getImage("bad", note);
    files.getImage("absent", note);
    // One of the three requests is answered at once, the others during the next step.
    EXPECT_EQ(answers.size(), 1);
    step();
    EXPECT_THAT(files.dispatcherArr, testing::IsEmpty());

    files.getImage("good", note);
    files.destroy();
    step();
    // Still three answers: the request made just before `destroy` never calls back.
    EXPECT_THAT(answers, testing::ElementsAre(0, 0x80FF0000, 0));
}

TEST_F(FileManagerTest, WaveEntriesComeOutOfTheMixerAtTheRightPitchAndLength) {
    for (const PcmFormat& format : {PcmFormat{11025, 1, 8}, PcmFormat{48000, 2, 16}}) {
        const std::string path = std::to_string(format.channels) + ".wav";
        files.addPakFromBytes(archiveOf({{path, waveFile(format, toneOf(format, 440, 1))}}));
        const auto channel = platform().mixer().play(sound(path).value());
        const std::vector<float> mix = record(90);

        for (const int side : {0, 1}) {
            int waves = 0;
            int lastHeard = 0;
            // The samples of both sides alternate, so `i - 2` is the previous sample of the same
            // side.
            for (int i = 2 + side; i < std::ssize(mix); i += 2) {
                // Counts each rise through 0.25 once per wave; silence stays below the threshold
                // and adds nothing.
                waves += mix[i - 2] < 0.25 && mix[i] >= 0.25 ? 1 : 0;
                lastHeard = mix[i] != 0 ? i / 2 : lastHeard;
            }
            EXPECT_EQ(waves, 440) << path;
            // The tone lasts one second, so its last audible sample is the last one of that second
            // at the mixer's rate.
            EXPECT_EQ(lastHeard, MIX_RATE - 1) << path;
        }
    }
}

TEST_F(FileManagerTest, AWaveEntryThatCannotBePlayedGivesNoValueAndALogLine) {
    // A canonical WAVE header takes 44 bytes, so the first entry is one byte short of it.
    const std::vector<ArchiveEntry> entries{{"short", Bytes(43)},
                                            {"no channels", waveFile({44100, 0, 16}, Bytes(8))},
                                            {"negative channels", waveFile({44100, -2, 16}, Bytes(8))},
                                            {"no rate", waveFile({0, 1, 16}, Bytes(8))},
                                            {"odd size", waveFile({44100, 1, 12}, Bytes(8))}};
    files.addPakFromBytes(archiveOf(entries));
    for (const ArchiveEntry& entry : entries) {
        // The callback does come, but with a null sound.
        EXPECT_EQ(sound(entry.path), std::optional<Sound>(nullptr)) << entry.path;
        EXPECT_EQ(traced(entry.path), 1) << entry.path;
    }
}

TEST_F(FileManagerTest, LoadsLocalRelativeAddressesOnly) {
    std::ofstream(dataDir() / "assets.pak") << "content";
    std::vector<Bytes> loaded;
    const auto note = [&](Bytes bytes) { loaded.push_back(std::move(bytes)); };

    for (const std::string& base : {dataDir().string() + "/", std::string("https://example.org/"),
                                    std::string("//example.org/"), "file://" + dataDir().string() + "/"}) {
        files.base_path = base;
        // Cleared for each base, so that an earlier message cannot satisfy the check.
        files.debug_str.clear();
        files.loadBytes("assets.pak", note);
        EXPECT_THAT(files.debug_str, testing::StartsWith("Unable to load requested document. error: ")) << base;
    }
    EXPECT_THAT(files.dispatcherArr, testing::IsEmpty());

    // The same folder as before, now written relative to the working directory, is accepted.
    files.base_path = std::filesystem::relative(dataDir()).string() + "/";
    files.loadBytes("absent", note);
    files.loadBytes("assets.pak", note);
    // Even a local file arrives later, not during the call.
    EXPECT_THAT(loaded, testing::IsEmpty());
    step(2);
    // The absent file adds no entry, not even an empty one.
    EXPECT_THAT(loaded, testing::ElementsAre(bytesOf("content")));
}

} // namespace
} // namespace pelvorn
