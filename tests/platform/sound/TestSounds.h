/*
 * Makes sounds for the tests out of a function from frame number to level. `samplesOf` turns
 * levels into raw samples, `waveFile` puts a header before them, and the clip helpers hand them
 * straight to `SoundClip`. An empty format means the defaults of `PcmFormat`. `withVorbisRate`
 * instead alters an existing file and repairs its checksum, so that the rate is the one thing a
 * decoder can object to.
 */
#pragma once

#include "platform/LittleEndian.h"
#include "platform/sound/SoundClip.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace pelvorn {

/// `level(frame)` on every channel.
inline Bytes samplesOf(const PcmFormat& format, int frames, const std::function<double(int)>& level) {
    // Levels run from -1 to just below 1. With 8 bits, 0 becomes 128 and 0.5 becomes 192, but 1
    // would give 256, which does not fit. Depths other than 8 are written as 16-bit integers.
    Bytes samples;
    for (int i = 0; i < frames * format.channels; ++i) {
        const double value = level(i / format.channels);
        if (format.bitsPerSample == 8) {
            samples.push_back(static_cast<std::uint8_t>(std::lround(128 + value * 128)));
        } else {
            appendLittleEndian(samples, static_cast<std::int16_t>(std::lround(value * 32768)));
        }
    }
    return samples;
}

// A part of a frame at the end is dropped. The peak is half of full scale.
inline Bytes toneOf(const PcmFormat& format, double hertz, double seconds) {
    return samplesOf(format, static_cast<int>(format.sampleRate * seconds),
                     [&](int i) { return 0.5 * std::sin(2 * std::numbers::pi * hertz * i / format.sampleRate); });
}

inline Bytes waveFile(const PcmFormat& format, const Bytes& samples) {
    Bytes file;
    const auto text = [&](std::string_view id) { file.insert(file.end(), id.begin(), id.end()); };
    const auto rate = static_cast<std::uint32_t>(format.sampleRate);
    text("RIFF");
    // Counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of the data
    // chunk's head, then the samples.
    appendLittleEndian<std::uint32_t>(file, 36 + samples.size());
    text("WAVEfmt ");
    appendLittleEndian<std::uint32_t>(file, 16);
    // The wave format's codes: 3 for floating point, 1 for integers. The caller must pass samples
    // that match.
    appendLittleEndian<std::uint16_t>(file, format.isFloat ? 3 : 1);
    appendLittleEndian<std::uint16_t>(file, format.channels);
    appendLittleEndian<std::uint32_t>(file, rate);
    appendLittleEndian<std::uint32_t>(file, rate * format.bytesPerFrame());
    appendLittleEndian<std::uint16_t>(file, format.bytesPerFrame());
    appendLittleEndian<std::uint16_t>(file, format.bitsPerSample);
    text("data");
    appendLittleEndian<std::uint32_t>(file, samples.size());
    text(asText(samples));
    return file;
}

/// An Ogg Vorbis file that says it holds `rate` samples a second. The rate stands in its first page, which is checked.
inline Bytes withVorbisRate(ByteView file, std::uint32_t rate) {
    constexpr std::size_t CHECKSUM = 22;
    constexpr std::size_t SEGMENT_COUNT = 26;
    /// Within the first header, after its type, "vorbis", the version and the channel count.
    constexpr std::size_t RATE_IN_HEADER = 12;
    Bytes copy(file.begin(), file.end());
    const std::size_t segments = copy.at(SEGMENT_COUNT);
    // An Ogg page is a head of 27 bytes, a table with one length per segment, and the segments.
    // One segment of 30 bytes gives 27 + 1 + 30 = 58, with the rate at 40.
    std::size_t pageSize = SEGMENT_COUNT + 1 + segments;
    for (std::size_t i = 0; i < segments; ++i) {
        pageSize += copy.at(SEGMENT_COUNT + 1 + i);
    }
    const std::size_t rateAt = SEGMENT_COUNT + 1 + segments + RATE_IN_HEADER;
    for (std::size_t i = 0; i < 4; ++i) {
        copy.at(rateAt + i) = static_cast<std::uint8_t>(rate >> (8 * i));
        // The checksum covers its own field, which has to be zero while it is computed.
        copy.at(CHECKSUM + i) = 0;
    }
    std::uint32_t checksum = 0;
    for (std::size_t i = 0; i < pageSize; ++i) {
        checksum ^= std::uint32_t{copy[i]} << 24;
        for (int bit = 0; bit < 8; ++bit) {
            // Ogg's CRC takes the highest bit first, starts at 0 and is not inverted at the end,
            // unlike the CRC-32 of zip and PNG.
            checksum = (checksum & 0x80000000U) != 0 ? (checksum << 1) ^ 0x04C11DB7U : checksum << 1;
        }
    }
    for (std::size_t i = 0; i < 4; ++i) {
        copy[CHECKSUM + i] = static_cast<std::uint8_t>(checksum >> (8 * i));
    }
    return copy;
}

inline Sound steadyClip(int frames, double level = 0.5, std::string name = "steady") {
    return SoundClip::fromSamples(std::move(name), {}, samplesOf({}, frames, [=](int) { return level; }));
}

/// Every frame of a counting clip has a level of its own, so a mix shows exactly which frame was played.
inline float countingLevel(int frame) {
    return static_cast<float>(frame + 1) / 32768;
}

inline Sound countingClip(int frames) {
    return SoundClip::fromSamples("counting", {}, samplesOf({}, frames, countingLevel));
}

} // namespace pelvorn
