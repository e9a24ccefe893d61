#pragma once

#include <cstdint>

namespace pelvorn {

/// Frames per second of everything that is decoded or mixed.
inline constexpr int MIX_RATE = 44100;
inline constexpr double FRAMES_PER_MILLISECOND = MIX_RATE / 1000.0;

/// One moment of sound; full scale is -1 to 1.
struct StereoFrame {
    float left = 0;
    float right = 0;

    bool operator==(const StereoFrame&) const = default;
};

/// As many channels as a WAVE file's channel mask names speakers.
inline constexpr int MAX_CHANNELS = 18;

/// The sample rates that sound files are written at, from old effects at 4,000 to studio recordings at 384,000; the
/// mixer resamples any of them to `MIX_RATE`. Far below them a small file would stand for hours of sound; how long a
/// clip may be is bounded where it is decoded.
inline constexpr double LOWEST_RATE = 4000;
inline constexpr double HIGHEST_RATE = 384000;

inline bool isPlayableRate(double sampleRate) {
    return sampleRate >= LOWEST_RATE && sampleRate <= HIGHEST_RATE;
}

/// Uncompressed little-endian samples, the channels of a frame side by side: integers, unsigned at 8 bits and signed
/// at 16, 24 and 32, or 32-bit floating point.
struct PcmFormat {
    double sampleRate = MIX_RATE;
    int channels = 2;
    int bitsPerSample = 16;
    bool isFloat = false;
    /// The speaker of each channel, in the order and with the bits of a WAVE file's channel mask; 0 when the file names
    /// none, which gives the channels the first speakers in that order.
    std::uint32_t speakers = 0;

    bool isPlayable() const {
        const bool isKnownSize =
            isFloat ? bitsPerSample == 32
                    : bitsPerSample == 8 || bitsPerSample == 16 || bitsPerSample == 24 || bitsPerSample == 32;
        return isPlayableRate(sampleRate) && channels >= 1 && channels <= MAX_CHANNELS && isKnownSize;
    }
    int bytesPerSample() const { return bitsPerSample / 8; }
    int bytesPerFrame() const { return channels * bytesPerSample(); }
};

} // namespace pelvorn
