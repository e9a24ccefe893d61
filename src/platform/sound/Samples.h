#pragma once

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

/// Uncompressed little-endian samples, the channels of a frame side by side: unsigned at 8 bits, signed at 16.
struct PcmFormat {
    double sampleRate = MIX_RATE;
    int channels = 2;
    int bitsPerSample = 16;

    bool isPlayable() const {
        return sampleRate >= 1 && (channels == 1 || channels == 2) && (bitsPerSample == 8 || bitsPerSample == 16);
    }
    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
};

} // namespace pelvorn
