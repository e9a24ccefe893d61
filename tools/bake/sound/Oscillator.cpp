#include "bake/sound/Oscillator.h"

#include <algorithm>

namespace pelvorn::bake {
namespace {

constexpr double PICK_SCRAPE = 0.35;

double wrap(double phase) {
    return phase - std::floor(phase);
}

/// How near the phase is to the start of a cycle: 1 on it, 0 from one sample away.
double nearness(double phase, double step) {
    return std::max(0.0, 1 - std::min(phase, 1 - phase) / step);
}

/// What rounds off a jump from -1 to 1 at the start of a cycle.
double roundedJump(double phase, double step) {
    const double near = nearness(phase, step);
    return phase < 0.5 ? -near * near : near * near;
}

/// What rounds off the triangle's lower corner at the start of a cycle.
double roundedCorner(double phase, double step) {
    const double near = nearness(phase, step);
    return 4 * step * near * near * near / 3;
}

} // namespace

Oscillator::Oscillator(Wave wave, std::uint32_t seed)
    : wave_(wave), generator_(seed), string_(wave == Wave::Pluck ? toFrames(1 / LOWEST_PITCH) + 2 : 1) {}

void Oscillator::tune(double pitch, double duty) {
    step_ = std::clamp(pitch, LOWEST_PITCH, HIGHEST_PITCH) / SAMPLE_RATE;
    duty_ = duty;
}

double Oscillator::next(double bend) {
    const double sample = wave_ == Wave::Noise   ? heldNoise()
                          : wave_ == Wave::Pluck ? string()
                                                 : periodic(wrap(cycles_ + bend));
    cycles_ += step_;
    return sample;
}

double Oscillator::periodic(double phase) const {
    switch (wave_) {
    case Wave::Triangle:
        return 1 - 4 * std::abs(phase - 0.5) + roundedCorner(phase, step_) - roundedCorner(wrap(phase + 0.5), step_);
    case Wave::Saw:
        return 2 * phase - 1 - roundedJump(phase, step_);
    case Wave::Pulse:
        // The two levels are such that the wave has no offset at any duty.
        return 2 * ((phase < duty_ ? 1 : 0) - duty_) + roundedJump(phase, step_) -
               roundedJump(wrap(phase - duty_), step_);
    default:
        return std::sin(FULL_TURN * phase);
    }
}

double Oscillator::heldNoise() {
    if (cycles_ >= nextDraw_) {
        held_ = random();
        nextDraw_ += 0.5;
    }
    return held_;
}

// One cycle of a scraped ramp goes round a delay of one period, and each pass dulls it a little.
double Oscillator::string() {
    const double delay = 1 / step_ - 0.5; // Averaging two neighbours delays by the other half sample.
    const auto age = static_cast<std::size_t>(delay);
    const double fraction = delay - std::floor(delay);
    const double newer = std::lerp(string_.at(age), string_.at(age + 1), fraction);
    const double older = std::lerp(string_.at(age + 1), string_.at(age + 2), fraction);
    const double pick = cycles_ < 1 ? std::lerp(1 - 2 * cycles_, random(), PICK_SCRAPE) : 0;
    const double sample = pick + (newer + older) / 2;
    string_.push(sample);
    return sample;
}

// The standard fixes the generator's numbers but not what its distributions make of them.
double Oscillator::random() {
    return 2 * static_cast<double>(generator_()) / static_cast<double>(std::mt19937::max()) - 1;
}

} // namespace pelvorn::bake
