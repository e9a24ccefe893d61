#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace pelvorn::bake {

constexpr int SAMPLE_RATE = 44100;
constexpr double FULL_TURN = 2 * std::numbers::pi;

/// One channel of sound; full scale is 1.
using Samples = std::vector<double>;

/// One channel, or left and right, of equal length.
using Audio = std::vector<Samples>;

inline std::size_t toFrames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}

inline double toSeconds(std::size_t frames) {
    return static_cast<double>(frames) / SAMPLE_RATE;
}

inline double toGain(double decibels) {
    return std::pow(10.0, decibels / 20);
}

/// What is left after `elapsed` of something that takes `decay` to fall by 60 dB.
inline double remainderAfter(double elapsed, double decay) {
    return toGain(-60 * elapsed / decay);
}

} // namespace pelvorn::bake
