#pragma once

#include "bake/sound/Recipe.h"

namespace pelvorn::bake {

/// A resonant two-pole state-variable filter, which stays stable however fast its cutoff moves.
class Filter {
public:
    /// A `resonance` (Q) of 0.707 is flat. The band-pass has a gain of 1 at its centre.
    Filter(Passband passband, double cutoff, double resonance);

    void tune(double cutoff);
    double process(double input);

private:
    Passband passband_;
    double damping_;
    double step_ = 0;
    double scale_ = 0;
    double bandState_ = 0;
    double lowState_ = 0;
};

} // namespace pelvorn::bake
