#pragma once

#include "platform/LittleEndian.h"
#include "platform/sound/Samples.h"

#include <array>

namespace pelvorn {

/// Reads frames of uncompressed samples in one format as stereo at full scale. More than two channels are mixed down:
/// each side is the mean of the channels whose speakers stand on it or in the middle.
class PcmReader {
public:
    /// The format must be playable.
    explicit PcmReader(const PcmFormat& format);

    /// The frame must lie within the samples.
    StereoFrame frameAt(ByteView samples, std::int64_t index) const {
        const std::size_t first = index * channels_;
        if (channels_ > 2) {
            return mixedDown(samples, first);
        }
        return {sampleAt(samples, first), sampleAt(samples, first + channels_ - 1)};
    }

private:
    static constexpr float FULL_SCALE_16 = 32768;

    StereoFrame mixedDown(ByteView samples, std::size_t first) const;

    // The mixer reads every sample, most of them of 16 bits, so those are read inline.
    float sampleAt(ByteView samples, std::size_t index) const {
        if (bytesPerSample_ == 2) {
            return static_cast<float>(readLittleEndian<std::int16_t>(samples, index * 2)) / FULL_SCALE_16;
        }
        return otherSampleAt(samples, index);
    }
    float otherSampleAt(ByteView samples, std::size_t index) const;

    int channels_;
    std::size_t bytesPerSample_;
    bool isFloat_;
    /// The share of each channel in the left and the right side, when there are more than two.
    std::array<StereoFrame, MAX_CHANNELS> shares_{};
};

} // namespace pelvorn
