/*
 * Runs two integrators in a feedback loop that is solved anew for each sample, and picks one of
 * the three outputs they yield together.
 */
#include "bake/sound/Filter.h"

#include "bake/sound/Audio.h"

#include <algorithm>

namespace pelvorn::bake {

// The tangent in tune() grows without bound towards half the sample rate, so cutoffs stop at 19845
// Hz.
constexpr double HIGHEST_CUTOFF = 0.45 * SAMPLE_RATE;

Filter::Filter(Passband passband, double cutoff, double resonance) : passband_(passband), damping_(1 / resonance) {
    tune(cutoff);
}

// Leaves the integrators' states alone, so a sweep can retune in mid-sound without restarting the
// filter.
void Filter::tune(double cutoff) {
    step_ = std::tan(std::numbers::pi * std::min(cutoff, HIGHEST_CUTOFF) / SAMPLE_RATE);
    scale_ = 1 / (1 + step_ * (step_ + damping_));
}

double Filter::process(double input) {
    const double high = (input - (damping_ + step_) * bandState_ - lowState_) * scale_;
    const double band = step_ * high + bandState_;
    const double low = step_ * band + lowState_;
    bandState_ = step_ * high + band;
    lowState_ = step_ * band + low;
    if (passband_ == Passband::Band) {
        return damping_ * band;
    }
    return passband_ == Passband::Low ? low : high;
}

} // namespace pelvorn::bake
