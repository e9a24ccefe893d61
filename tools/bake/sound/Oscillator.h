#pragma once

#include "bake/sound/DelayLine.h"
#include "bake/sound/Recipe.h"

#include <random>

namespace pelvorn::bake {

constexpr double LOWEST_PITCH = 10;
constexpr double HIGHEST_PITCH = SAMPLE_RATE / 2.0;

/// A source of one wave, with its corners rounded so that high notes do not alias.
class Oscillator {
public:
    /// The seed decides the noise and the grain of a pluck.
    Oscillator(Wave wave, std::uint32_t seed);

    /// Noise takes a new value twice a cycle, so it is white at the highest pitch and a rumble far below it.
    void tune(double pitch, double duty);

    /// The next sample, read `bend` cycles ahead of the phase.
    double next(double bend);

private:
    double periodic(double phase) const;
    double heldNoise();
    double string();
    double random();

    Wave wave_;
    std::mt19937 generator_;
    DelayLine string_;
    double cycles_ = 0;
    double step_ = 0;
    double duty_ = 0;
    double held_ = 0;
    double nextDraw_ = 0;
};

} // namespace pelvorn::bake
