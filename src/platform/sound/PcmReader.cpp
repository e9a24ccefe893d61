#include "platform/sound/PcmReader.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace pelvorn {

namespace {

constexpr int BITS_PER_BYTE = 8;
/// 8-bit samples are unsigned, centred on this.
constexpr float FULL_SCALE_8 = 128;
/// Of 24-bit samples too, once they fill the top of 32 bits.
constexpr float FULL_SCALE_32 = 2147483648.0F;

/// Floating-point samples may go beyond full scale, or be no number at all.
float limited(float sample) {
    return std::isnan(sample) ? 0 : std::clamp(sample, -1.0F, 1.0F);
}

enum class Side { LEFT, RIGHT, MIDDLE };

/// Where the speakers of a WAVE channel mask stand, bit by bit: front, low frequencies, back, front of centre, side,
/// then the ones above the listener.
constexpr std::array<Side, MAX_CHANNELS> SPEAKER_SIDES{
    Side::LEFT, Side::RIGHT,  Side::MIDDLE, Side::MIDDLE, Side::LEFT,   Side::RIGHT,
    Side::LEFT, Side::RIGHT,  Side::MIDDLE, Side::LEFT,   Side::RIGHT,  Side::MIDDLE,
    Side::LEFT, Side::MIDDLE, Side::RIGHT,  Side::LEFT,   Side::MIDDLE, Side::RIGHT};

/// The side of each channel. A channel beyond the speakers that the mask names stands in the middle.
std::array<Side, MAX_CHANNELS> sidesOf(const PcmFormat& format) {
    std::uint32_t speakers = format.speakers != 0 ? format.speakers : ~std::uint32_t{0};
    std::array<Side, MAX_CHANNELS> sides{};
    for (int channel = 0; channel < format.channels; ++channel) {
        const int speaker = std::countr_zero(speakers);
        sides[channel] = speaker < MAX_CHANNELS ? SPEAKER_SIDES[speaker] : Side::MIDDLE;
        speakers &= speakers - 1;
    }
    return sides;
}

/// Each side's mean over the channels that feed it; a side that none feeds takes the other's.
std::array<StereoFrame, MAX_CHANNELS> sharesOf(const PcmFormat& format) {
    const auto sides = sidesOf(format);
    std::array<StereoFrame, MAX_CHANNELS> shares{};
    StereoFrame feeders;
    for (int channel = 0; channel < format.channels; ++channel) {
        shares[channel] = {sides[channel] != Side::RIGHT ? 1.0F : 0.0F, sides[channel] != Side::LEFT ? 1.0F : 0.0F};
        feeders.left += shares[channel].left;
        feeders.right += shares[channel].right;
    }
    for (StereoFrame& share : shares) {
        share = {feeders.left > 0 ? share.left / feeders.left : share.right / feeders.right,
                 feeders.right > 0 ? share.right / feeders.right : share.left / feeders.left};
    }
    return shares;
}

} // namespace

PcmReader::PcmReader(const PcmFormat& format)
    : channels_(format.channels), bytesPerSample_(format.bytesPerSample()), isFloat_(format.isFloat) {
    if (channels_ > 2) {
        shares_ = sharesOf(format);
    }
}

StereoFrame PcmReader::mixedDown(ByteView samples, std::size_t first) const {
    StereoFrame frame;
    for (int channel = 0; channel < channels_; ++channel) {
        const float sample = sampleAt(samples, first + channel);
        frame.left += shares_[channel].left * sample;
        frame.right += shares_[channel].right * sample;
    }
    return frame;
}

float PcmReader::otherSampleAt(ByteView samples, std::size_t index) const {
    const std::size_t offset = index * bytesPerSample_;
    switch (bytesPerSample_) {
    case 1:
        return static_cast<float>(samples[offset]) / FULL_SCALE_8 - 1;
    case 3: {
        // In the top three bytes, so that the sign comes with them.
        const std::uint32_t bits = std::uint32_t{samples[offset]} << BITS_PER_BYTE |
                                   std::uint32_t{readLittleEndian<std::uint16_t>(samples, offset + 1)}
                                       << 2 * BITS_PER_BYTE;
        return static_cast<float>(static_cast<std::int32_t>(bits)) / FULL_SCALE_32;
    }
    default:
        return isFloat_ ? limited(std::bit_cast<float>(readLittleEndian<std::uint32_t>(samples, offset)))
                        : static_cast<float>(readLittleEndian<std::int32_t>(samples, offset)) / FULL_SCALE_32;
    }
}

} // namespace pelvorn
