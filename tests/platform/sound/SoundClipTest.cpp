/*
 * Builds sound files in memory, some of them damaged on purpose, and checks what `SoundClip`
 * accepts, refuses and decodes. Wave files come from the helpers in TestSounds.h, and Vorbis data
 * from the game's own music. The later tests read music through `ClipReader` and compare it with
 * other readings of the same frames, since a start at an offset or a restart must not change a
 * sample.
 */
#include "platform/sound/SoundClip.h"

#include "platform/Assets.h"
#include "platform/sound/ClipReader.h"
#include "platform/sound/TestSounds.h"
#include "support/TestPlatform.h"

#include "drive/AllocationCounter.h"

#include <cstring>

#include <fmt/format.h>

#include <gmock/gmock.h>

namespace pelvorn {
namespace {

TEST(SoundClip, FindsTheSamplesOfAWaveFileAmongOtherChunks) {
    Bytes file = waveFile({}, samplesOf({}, 100, countingLevel));
    // The chunk says 3 bytes but takes 4, as RIFF pads odd chunks to an even length. A reader that
    // skips just 3 would miss the next chunk. The length 12 is given because the text contains
    // zero bytes.
    const ByteView oddChunk = asBytes({"LIST\3\0\0\0abc\0", 12});
    // 36 is the 12 bytes of the RIFF header plus the 24 of the format chunk, so the odd chunk
    // lands right before "data".
    file.insert(file.begin() + 36, oddChunk.begin(), oddChunk.end());
    file.insert(file.end(), oddChunk.begin(), oddChunk.end());

    const Sound clip = SoundClip::fromWave("wave", file);
    ASSERT_TRUE(clip);
    const auto frames = clip->decoded();
    ASSERT_EQ(frames->size(), 100);
    EXPECT_EQ(frames->back(), (StereoFrame{countingLevel(99), countingLevel(99)}));
    EXPECT_EQ(clip->decoded(), frames);
}

TEST(SoundClip, AFileCutAnywhereIsRefusedOrPlaysWhatIsThere) {
    const CapturedLog log;
    const Bytes file = waveFile({}, samplesOf({}, 3, countingLevel));
    for (int size = 0; size <= std::ssize(file); ++size) {
        const Sound clip = SoundClip::fromWave("cut", Bytes(file.begin(), file.begin() + size));
        // The header takes 44 bytes and a frame 4. A cut at 43 is refused, one at 44 gives a clip
        // without frames, and one at 50 gives a single frame, as the 2 bytes left over are
        // dropped.
        EXPECT_EQ(clip ? std::ssize(*clip->decoded()) : -1, size < 44 ? -1 : (size - 44) / 4);
    }
    // One line for each size from 0 to 43. This is counted before the next call, which is refused
    // as well.
    EXPECT_EQ(log.traced("cannot be played"), 44);
    EXPECT_FALSE(SoundClip::fromEmbedded("noise", asBytes("OggS and nothing that follows is right")));
}

TEST(SoundClip, ARateThatNoSoundFileHasIsRefusedWithALogLine) {
    const ByteView music = Assets().bytes("music_track01");
    ASSERT_FALSE(music.empty());
    // Both limits, 4000 and 384000, are themselves accepted. The last rate does not fit a signed
    // 32-bit integer.
    const std::vector<std::pair<std::uint32_t, bool>> rates{{1, false},     {3999, false},   {4000, true},
                                                            {5512, true},   {6000, true},    {44100, true},
                                                            {384000, true}, {384001, false}, {4'000'000'000, false}};
    for (const auto& [rate, isTaken] : rates) {
        const CapturedLog log;
        const PcmFormat format{.sampleRate = static_cast<double>(rate), .channels = 1, .bitsPerSample = 8};
        // The rate is part of the name, so the log lines of the wave and the Vorbis attempt can be
        // counted apart.
        const std::string wave = fmt::format("wave at {}", rate);
        const std::string vorbis = fmt::format("vorbis at {}", rate);
        EXPECT_EQ(SoundClip::fromWave(wave, waveFile(format, Bytes(300, 128))) != nullptr, isTaken) << wave;
        const Bytes ogg = withVorbisRate(music, rate);
        EXPECT_EQ(SoundClip::fromEmbedded(vorbis, ogg) != nullptr, isTaken) << vorbis;
        for (const std::string& name : {wave, vorbis}) {
            EXPECT_EQ(log.traced(fmt::format("sound \"{}\" cannot be played", name)), isTaken ? 0 : 1) << name;
        }
    }
}

TEST(SoundClip, AClipTooLongToHoldDecodesToNothing) {
    constexpr int RATE = 4000;
    constexpr int SECONDS = 301;
    // One byte a frame makes 1,204,000 frames. The clip still knows its length of 301,000
    // milliseconds, and `decoded` gives an empty list, not null.
    const Sound clip = SoundClip::fromSamples("long", {RATE, 1, 8}, Bytes(std::size_t{RATE} * SECONDS));
    EXPECT_DOUBLE_EQ(clip->length(), SECONDS * 1000.0);
    EXPECT_TRUE(clip->decoded()->empty());
}

TEST(SoundClip, MusicFromAnOffsetIsTheSameAsMusicPlayedUpToThere) {
    Assets assets;
    const Sound music = assets.sound("music_track01");
    ASSERT_TRUE(music);
    ASSERT_GT(music->length(), 10'000);

    std::vector<StereoFrame> whole(70'000);
    std::vector<StereoFrame> tail(10'000);
    ClipReader(*music, 0).read(whole);
    ClipReader(*music, 60'000).read(tail);
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), whole.begin() + 60'000));
    // Guards against a comparison of silence with silence, which would pass whatever the offset
    // did.
    EXPECT_THAT(tail, testing::Contains(testing::Field(&StereoFrame::left, testing::Gt(0.01))));
    EXPECT_EQ(ClipReader(*music, music->frameCount() - 5).read(tail), 5);
}

// Compares bytes, which is stricter than `==` on floats: 0 and -0 differ here.
bool sameBits(std::span<const StereoFrame> first, std::span<const StereoFrame> second) {
    return first.size() == second.size() && std::memcmp(first.data(), second.data(), first.size_bytes()) == 0;
}

TEST(SoundClip, MusicStartedAgainIsBitForBitAsFromANewDecoderAndAllocatesNothing) {
    constexpr std::int64_t FRAMES = 200'000;
    constexpr std::int64_t OFFSET = 123'456;
    const Assets assets;
    for (const char* name : {"music_track01", "music_track02", "music_track03"}) {
        const ByteView file = assets.bytes(name);
        // The reference reading: a decoder opened for this one pass, which seeks at most once and
        // then goes forward frame by frame.
        const auto readNew = [&](std::int64_t first) {
            const auto decoder = VorbisDecoder::open(file);
            if (first > 0) {
                decoder->seek(first);
            }
            std::vector<StereoFrame> frames(FRAMES);
            for (std::int64_t i = 0; i < FRAMES; ++i) {
                frames[i] = decoder->frameAt(first + i);
            }
            return frames;
        };
        const std::vector<StereoFrame> fromStart = readNew(0);
        const std::vector<StereoFrame> fromOffset = readNew(OFFSET);

        std::int64_t allocations = 0;
        Sound music;
        {
            const AllocationCounter counter(&allocations);
            music = SoundClip::fromEmbedded(name, file);
        }
        ASSERT_GT(allocations, 0) << "what the decoder allocates is counted";
        // With equal counts, a frame number means the same place to the clip and to the bare
        // decoder, so their readings can be compared one to one.
        ASSERT_EQ(music->frameCount(), VorbisDecoder::open(file)->frameCount()) << "no resampling";
        std::vector<StereoFrame> frames(FRAMES);
        allocations = 0;
        // `frames` is allocated before this counter starts, so what is counted from here on comes
        // from playing.
        const AllocationCounter counter(&allocations);
        for (int start = 0; start < 3; ++start) {
            ClipReader(*music, 0).read(frames);
            EXPECT_TRUE(sameBits(frames, fromStart)) << name;
            ClipReader(*music, OFFSET).read(frames);
            EXPECT_TRUE(sameBits(frames, fromOffset)) << name;
            // Stops at frame 100,000, 100,001 and 100,002 in turn, so the next start from 0
            // follows a reading that broke off at a different place.
            ClipReader(*music, 0).read(std::span(frames).first(FRAMES / 2 + start));
        }
        EXPECT_EQ(allocations, 0) << name;
    }
}

} // namespace
} // namespace pelvorn
