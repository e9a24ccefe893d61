#include "dataFormat/movie/structs/Rect.h"
#include "dataFormat/wave/WaveMovie.h"
#include "platform/sound/TestSounds.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace pelvorn {
namespace {

Bytes recordOf(Rect rect) {
    Bytes record;
    rect.writeRect(record);
    return record;
}

TEST(Rect, PacksItsEdgesIntoTheNarrowestFields) {
    EXPECT_EQ(recordOf({0, 200, 0, 200}), (Bytes{0x48, 0x01, 0x90, 0x00, 0x64, 0x00}));
    EXPECT_EQ(recordOf({0, 11000, 0, 8000}), (Bytes{0x78, 0x00, 0x05, 0x5F, 0x00, 0x00, 0x0F, 0xA0, 0x00}));
    EXPECT_EQ(recordOf({-3, 1, -1, 0}), (Bytes{0b00011'101, 0b001'111'00, 0}));

    const std::pair<std::int32_t, int> sizes[] = {{0, 1},  {1, 2},  {200, 9}, {256, 10}, {-1, 2},
                                                  {-2, 3}, {-3, 3}, {-4, 4},  {-5, 4},   {INT32_MIN, 33}};
    for (const auto& [value, size] : sizes) {
        EXPECT_EQ(Rect::determineSignedBitSize(value), size) << value;
    }
}

TEST(WaveReader, WritesBackWhatItReadWithTheStandardIdentifiers) {
    const Bytes file = waveFile({22050, 1, 16}, {1, 2, 3, 4});
    Bytes odd = file;
    odd[0] = odd[8] = odd[36] = '?';

    WaveReader wave;
    EXPECT_FALSE(wave.read(Bytes(43)));
    ASSERT_TRUE(wave.read(odd));
    EXPECT_EQ(wave.chunkId + wave.chunkFormat + wave.subchunk1Id + wave.dataChunkSignature, "?IFF?AVEfmt ?ata");
    EXPECT_EQ(std::tie(wave.chunkSize, wave.channels, wave.sampleRate, wave.bytesPersecond, wave.blockAlign,
                       wave.bitsPerSample, wave.dataChunkLength),
              std::tuple(40, 1, 22050U, 44100U, 2, 16, 4));
    EXPECT_EQ(wave.write(), file);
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
        EXPECT_NEAR(movie.soundClass->length(), 1000 * sampleCount / format.sampleRate, 0.03);
    }
}

} // namespace
} // namespace pelvorn
