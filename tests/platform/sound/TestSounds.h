#pragma once

#include "platform/LittleEndian.h"
#include "platform/sound/SoundClip.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace pelvorn {

/// `level(frame)` on every channel.
inline Bytes samplesOf(const PcmFormat& format, int frames, const std::function<double(int)>& level) {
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

inline Bytes toneOf(const PcmFormat& format, double hertz, double seconds) {
    return samplesOf(format, static_cast<int>(format.sampleRate * seconds),
                     [&](int i) { return 0.5 * std::sin(2 * std::numbers::pi * hertz * i / format.sampleRate); });
}

inline Bytes waveFile(const PcmFormat& format, const Bytes& samples) {
    Bytes file;
    const auto text = [&](std::string_view id) { file.insert(file.end(), id.begin(), id.end()); };
    const auto rate = static_cast<std::uint32_t>(format.sampleRate);
    text("RIFF");
    appendLittleEndian<std::uint32_t>(file, 36 + samples.size());
    text("WAVEfmt ");
    appendLittleEndian<std::uint32_t>(file, 16);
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
