/*
 * Checks how a Rect is packed into bits and how wave files are read, rewritten, decoded to stereo
 * and wrapped as movies. For the format cases sox writes a file from levelOf, and the frames that
 * SoundClip decodes are compared with the same formula. The same bytes then pass through
 * WaveReader, its rewritten form and WaveMovie, whose sound must equal the one decoded directly. A
 * WaveMovie settles its soundClass in a later frame, so the tests step the platform before they
 * judge it.
 */
#include "dataFormat/movie/structs/Rect.h"
#include "dataFormat/wave/WaveMovie.h"
#include "platform/sound/TestSounds.h"
#include "support/TestPlatform.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace pelvorn {
namespace {

Bytes recordOf(Rect rect) {
    Bytes record;
    rect.writeRect(record);
    return record;
}

TEST(Rect, PacksItsEdgesIntoTheNarrowestFields) {
    // Five bits give the field width, then the four values follow in the order given: 200 needs 9
    // bits, so 01001 is followed by 0, 200, 0 and 200 in 9 bits each. These 41 bits are filled up
    // with zeros to 6 bytes.
    EXPECT_EQ(recordOf({0, 200, 0, 200}), (Bytes{0x48, 0x01, 0x90, 0x00, 0x64, 0x00}));
    EXPECT_EQ(recordOf({0, 11000, 0, 8000}), (Bytes{0x78, 0x00, 0x05, 0x5F, 0x00, 0x00, 0x0F, 0xA0, 0x00}));
    // The widest value sets the width of all four. Here -3 needs 3 bits, so 00011 is followed by
    // 101, 001, 111 and 000, 17 bits in three bytes.
    EXPECT_EQ(recordOf({-3, 1, -1, 0}), (Bytes{0b00011'101, 0b001'111'00, 0}));

    // The size is the bits of the magnitude plus one for the sign: 200 takes 8 + 1, -4 takes 3 +
    // 1. The magnitude of INT32_MIN is 2^31, which does not fit an int32_t, and gives 32 + 1.
    const std::pair<std::int32_t, int> sizes[] = {{0, 1},  {1, 2},  {200, 9}, {256, 10}, {-1, 2},
                                                  {-2, 3}, {-3, 3}, {-4, 4},  {-5, 4},   {INT32_MIN, 33}};
    for (const auto& [value, size] : sizes) {
        EXPECT_EQ(Rect::determineSignedBitSize(value), size) << value;
    }
}

TEST(WaveReader, WritesBackACanonicalFileAndRefusesWhatIsNoWaveFile) {
    const Bytes file = waveFile({22050, 1, 16}, {1, 2, 3, 4});
    WaveReader wave;
    ASSERT_TRUE(wave.read(file));
    EXPECT_EQ(wave.chunkId + wave.chunkFormat + wave.subchunk1Id + wave.dataChunkSignature, "RIFFWAVEfmt data");
    // The chunk size of 40 is the file's 48 bytes less the 8 of the RIFF tag and the size field
    // itself. The 44100 bytes a second are 22050 frames of 2 bytes.
    EXPECT_EQ(std::tie(wave.chunkSize, wave.subchunk1Size, wave.audioFormat, wave.channels, wave.sampleRate,
                       wave.bytesPersecond, wave.blockAlign, wave.bitsPerSample, wave.dataChunkLength),
              std::tuple(40, 16, 1, 1, 22050U, 44100U, 2, 16, 4));
    EXPECT_EQ(wave.write(), file);

    const auto changed = [&](std::size_t offset, std::string_view bytes) {
        Bytes copy = file;
        std::ranges::copy(asBytes(bytes), copy.begin() + offset);
        return copy;
    };
    // The first file is one byte shorter than the 44-byte header. Each of the others differs from
    // the good file in one field; at offset 16 the format chunk's size drops from 16 to 15.
    for (const Bytes& notWave : {Bytes(file.begin(), file.begin() + 43), changed(0, "RIFX"), changed(8, "AVI "),
                                 changed(12, "fmt?"), changed(16, "\x0F"), changed(36, "date")}) {
        EXPECT_FALSE(wave.read(notWave));
        // The reader still holds the good file, so a read that stored its input before checking it
        // would show here.
        EXPECT_EQ(wave.bytes, file);
    }
}

TEST(WaveMovie, GivesTheHeaderCodesAndCompletesInALaterFrame) {
    TestPlatform test;
    const struct {
        PcmFormat format;
        int rateCode;
        std::uint8_t formatByte;
        std::uint32_t sampleCount;
    } cases[] = {{{44100, 2, 16}, 3, 0b1111, 1000},
                 {{22050, 2, 8}, 2, 0b1001, 2000},
                 {{11025, 1, 8}, 1, 0b0100, 4000},
                 {{48000, 1, 16}, 0, 0b0010, 2000}};
    // From the top, the low four bits of the format byte are two for the rate code, one for 16-bit
    // samples and one for stereo: 22050 Hz in 8-bit stereo gives 10, 0, 1. The sample count is in
    // frames, so 4000 bytes of 16-bit stereo are 1000.
    for (const auto& [format, rateCode, formatByte, sampleCount] : cases) {
        WaveReader wave;
        wave.read(waveFile(format, Bytes(4000)));
        const WaveMovie movie(wave);
        EXPECT_EQ(movie.rateCode, rateCode);
        EXPECT_EQ(movie.sampleCount, sampleCount);
        EXPECT_EQ(movie.defineSound.at(2), formatByte);
        EXPECT_FALSE(movie.soundClass);
        test.step();
        ASSERT_TRUE(movie.soundClass);
        // The length is in milliseconds: 1000 frames at 44100 Hz last about 22.68.
        EXPECT_NEAR(movie.soundClass->length(), 1000 * sampleCount / format.sampleRate, 0.03);
    }
}

/// Channel `channel` at `seconds`: a sine of a pitch of its own, so that a channel played in the wrong place shows.
double levelOf(int channel, double seconds) {
    // Channel 0 sounds at 100 Hz, channel 1 at 200 Hz and so on.
    return 0.5 * std::sin(2 * std::numbers::pi * 100 * (channel + 1) * seconds);
}

/// Files in each format that sox writes, all holding the same channels.
class WaveFiles : public TestPlatform, public testing::Test {
protected:
    // The count is odd so that 8-bit mono data has an odd length, 1001 bytes, and needs a pad
    // byte.
    static constexpr int FRAMES = 1001;

    /// What sox makes of `channels` channels of `levelOf` at `rate`, written as `options` ask.
    Bytes soxFile(const std::string& options, int channels, int rate) {
        const auto folder = dataDir();
        Bytes floats;
        for (int frame = 0; frame < FRAMES; ++frame) {
            for (int channel = 0; channel < channels; ++channel) {
                const auto level = static_cast<float>(levelOf(channel, static_cast<double>(frame) / rate));
                appendLittleEndian(floats, std::bit_cast<std::uint32_t>(level));
            }
        }
        // The temporary stream is closed at the end of this statement, so in.raw is complete
        // before sox opens it.
        std::ofstream(folder / "in.raw", std::ios::binary).write(asText(floats).data(), std::ssize(floats));
        // The option -D turns off sox's dither, whose noise would add to the rounding that the
        // tolerances allow for.
        const std::string command =
            fmt::format("sox -D -t raw -r {} -e floating-point -b 32 -c {} -L '{}' {} '{}'", rate, channels,
                        (folder / "in.raw").string(), options, (folder / "out.wav").string());
        EXPECT_EQ(std::system(command.c_str()), 0) << "sox must be installed to make the test's files";
        std::ifstream made(folder / "out.wav", std::ios::binary);
        return {std::istreambuf_iterator<char>(made), {}};
    }
};

/// A chunk that players skip, made odd so that it has a pad byte.
void addListChunks(Bytes& file) {
    // The size field says 5, for INFOx, and leaves out the pad byte 0x7F; a reader that forgets
    // the pad would look for the next chunk one byte early. The length of 14 is spelled out
    // because the literal contains zero bytes.
    const ByteView list = asBytes({"LIST\5\0\0\0INFOx\x7F", 14});
    const auto data = std::search(file.begin(), file.end(), asBytes("data").begin(), asBytes("data").end());
    // One copy goes before the data chunk and one behind it. The first insertion invalidates the
    // iterator, so it must not be used again.
    file.insert(data, list.begin(), list.end());
    file.insert(file.end(), list.begin(), list.end());
    Bytes riffSize;
    // The RIFF size counts what follows its own 8 bytes, so it can be worked out only after both
    // insertions.
    appendLittleEndian<std::uint32_t>(riffSize, file.size() - 8);
    std::ranges::copy(riffSize, file.begin() + 4);
}

TEST_F(WaveFiles, PlayEveryKindOfPcmAtItsRateMixedDownToStereo) {
    // In every case the shares of a side add up to one, such as four quarters from six channels,
    // so a mix peaks no higher than a single channel can.
    constexpr StereoFrame MONO{1, 1};
    constexpr StereoFrame LEFT{1, 0};
    constexpr StereoFrame RIGHT{0, 1};
    // A CANONICAL file must come back from write() byte for byte, WITH_LISTS gets the extra chunks
    // of addListChunks, and EXTRA_CHUNKS, the default, skips the byte comparison.
    enum Layout { EXTRA_CHUNKS, CANONICAL, WITH_LISTS };
    const struct {
        std::string options;
        int rate;
        /// Each channel's share in the left and the right side.
        std::vector<StereoFrame> shares;
        // The wave format's code for the samples: 1 for integers, 3 for floating point.
        std::int16_t audioFormat;
        std::uint16_t bitsPerSample;
        // At 44100 Hz, 8-bit and 16-bit samples may be off by one step, 1/128 or 1/32768.
        // Resampling needs more room: 24-bit samples get 1e-6 at 44100 Hz but 1e-3 at 22050 Hz.
        double tolerance;
        Layout layout = EXTRA_CHUNKS;
    } cases[] = {
        {"-e unsigned-integer -b 8", 44100, {MONO}, 1, 8, 1.0 / 128, CANONICAL},
        {"-e signed-integer -b 16", 44100, {LEFT, RIGHT}, 1, 16, 1.0 / 32768, WITH_LISTS},
        {"-e signed-integer -b 24", 44100, {LEFT, RIGHT}, 1, 24, 1e-6},
        {"-e signed-integer -b 32", 44100, {MONO}, 1, 32, 1e-6},
        {"-e floating-point -b 32", 44100, {LEFT, RIGHT}, 3, 32, 1e-6},
        {"-e signed-integer -b 24", 22050, {MONO}, 1, 24, 1e-3},
        {"-e floating-point -b 32", 48000, {LEFT, RIGHT}, 3, 32, 1e-3},
        {"-e signed-integer -b 16", 5512, {MONO}, 1, 16, 1e-3},
        {"-e unsigned-integer -b 8", 4000, {MONO}, 1, 8, 1e-2},
        {"-e signed-integer -b 24", 384000, {LEFT, RIGHT}, 1, 24, 1e-5},
        {"-t wavpcm -e signed-integer -b 16", 44100, {{0.5, 0}, {0, 0.5}, {0.5, 0.5}}, 1, 16, 1e-4, CANONICAL},
        {"-e signed-integer -b 16", 44100, {{0.5, 0}, {0, 0.5}, {0.5, 0}, {0, 0.5}}, 1, 16, 1e-4},
        {"-e signed-integer -b 24",
         44100,
         {{0.25, 0}, {0, 0.25}, {0.25, 0.25}, {0.25, 0.25}, {0.25, 0}, {0, 0.25}},
         1,
         24,
         1e-6},
    };
    for (const auto& [options, rate, shares, audioFormat, bitsPerSample, tolerance, layout] : cases) {
        const int channels = static_cast<int>(shares.size());
        const std::string name = fmt::format("{}, {} channels at {} Hz", options, channels, rate);
        Bytes file = soxFile(options, channels, rate);
        if (layout == WITH_LISTS) {
            addListChunks(file);
        }

        const Sound direct = SoundClip::fromWave(name, file);
        ASSERT_TRUE(direct) << name;
        const auto frames = direct->decoded();
        // The division rounds up, so an output frame that begins before the source ends still
        // counts.
        ASSERT_EQ(std::ssize(*frames), (FRAMES * MIX_RATE + rate - 1) / rate) << name;
        for (int i = 0; i < std::ssize(*frames); ++i) {
            StereoFrame expected;
            for (int channel = 0; channel < channels; ++channel) {
                // The formula is taken at the output frame's own time, so a wrong playing rate
                // shows as a growing difference.
                const auto level = static_cast<float>(levelOf(channel, static_cast<double>(i) / MIX_RATE));
                expected.left += shares[channel].left * level;
                expected.right += shares[channel].right * level;
            }
            // Source frame 1000 is the last one with a known level. Output frames that fall after
            // it are counted above but not compared.
            const bool isBeyondTheLastFrame = i * rate > (FRAMES - 1) * MIX_RATE;
            if (!isBeyondTheLastFrame) {
                ASSERT_NEAR((*frames)[i].left, expected.left, tolerance) << name << ", frame " << i;
                ASSERT_NEAR((*frames)[i].right, expected.right, tolerance) << name << ", frame " << i;
            }
        }

        WaveReader wave;
        ASSERT_TRUE(wave.read(file)) << name;
        EXPECT_EQ(std::tie(wave.audioFormat, wave.channels, wave.sampleRate, wave.bitsPerSample, wave.dataChunkLength),
                  std::tuple(audioFormat, static_cast<std::int16_t>(channels), static_cast<std::uint32_t>(rate),
                             bitsPerSample, FRAMES * channels * bitsPerSample / 8))
            << name;
        const Bytes canonical = wave.write();
        if (layout == CANONICAL) {
            EXPECT_EQ(canonical, file) << name;
        }
        // The length field holds the unpadded size while the file is padded to an even one: 1001
        // data bytes take up 1002.
        EXPECT_EQ(canonical.size(), WaveReader::HEADER_BYTES + (wave.dataChunkLength + 1) / 2 * 2) << name;
        WaveReader back;
        ASSERT_TRUE(back.read(canonical)) << name;
        EXPECT_EQ(back.write(), canonical) << name;
        EXPECT_TRUE(std::ranges::equal(back.samples(), wave.samples())) << name;
        const WaveMovie movie(wave, name);
        EXPECT_EQ(movie.sampleCount, FRAMES) << name;
        step();
        ASSERT_TRUE(movie.soundClass) << name;
        // Both ways must decode to identical frames, so no tolerance is given here.
        EXPECT_EQ(*movie.soundClass->decoded(), *frames) << name;
    }
}

TEST_F(WaveFiles, RefuseCodedSamplesWithALogLine) {
    for (const std::string coding : {"a-law", "mu-law"}) {
        const Bytes file = soxFile("-e " + coding, 1, 8000);
        EXPECT_FALSE(SoundClip::fromWave(coding, file));

        WaveReader wave;
        // Reading accepts coded samples and keeps their code, 6 for a-law and 7 for mu-law; only
        // making a sound of them is refused.
        ASSERT_TRUE(wave.read(file));
        EXPECT_EQ(wave.audioFormat, coding == "a-law" ? 6 : 7);
        const WaveMovie movie(wave, coding);
        step();
        EXPECT_FALSE(movie.soundClass);
        // One line comes from SoundClip::fromWave and one from the movie.
        EXPECT_EQ(traced(fmt::format("sound \"{}\" cannot be played: its samples are", coding)), 2) << coding;
    }
}

} // namespace
} // namespace pelvorn
