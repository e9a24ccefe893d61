/*
 * Evaluates a curve by walking along its glides and using up the time, with the blend inside a
 * glide left to the caller.
 */
#include "bake/sound/Curve.h"

#include <cmath>

namespace pelvorn::bake {
namespace {

template <typename Blend>
double follow(const Curve& curve, double seconds, Blend blend) {
    double value = curve.start;
    for (const Curve::Glide& glide : curve.glides) {
        if (seconds < glide.seconds) {
            // Halfway from 100 to 400 the share is 0.5, which gives 250 linearly and 200
            // geometrically.
            return blend(value, glide.target, seconds / glide.seconds);
        }
        // A glide of 0 seconds always lands here, so it acts as a jump and is never divided by.
        seconds -= glide.seconds;
        value = glide.target;
    }
    return value;
}

} // namespace

double Curve::linearAt(double seconds) const {
    return follow(*this, seconds, [](double from, double to, double share) { return std::lerp(from, to, share); });
}

double Curve::geometricAt(double seconds) const {
    return follow(*this, seconds,
                  [](double from, double to, double share) { return from * std::pow(to / from, share); });
}

} // namespace pelvorn::bake
