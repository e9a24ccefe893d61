#pragma once

#include <vector>

namespace pelvorn::bake {

/// A value that glides from point to point and then stays.
struct Curve {
    struct Glide {
        double seconds = 0;
        double target = 0;
    };

    double start = 0;
    std::vector<Glide> glides = {};

    /// The value at a time, gliding in equal steps.
    double linearAt(double seconds) const;

    /// The value at a time, gliding in equal ratios, which is how a frequency is heard. All points must be above 0.
    double geometricAt(double seconds) const;
};

} // namespace pelvorn::bake
