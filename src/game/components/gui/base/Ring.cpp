/*
 * Places the items of a ring around its centre and brings the ring to rest on the nearest one.
 */
#include "game/components/gui/base/Ring.h"

#include "game/components/gui/base/GuiMath.h"

namespace pelvorn {

namespace {

constexpr double AT_REST = 0.0001;
constexpr double SNAP_DAMPING = 0.1;

// Halves go up below zero too, so 0.5 and -0.5 turns both give an offset of -0.5.
double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

} // namespace

double Ring::offsetOf(int index) const {
    const double turns = pos + index * step;
    return turns - roundHalfUp(turns);
}

int Ring::nearest() const {
    int best = 0;
    for (int index = 1; index < count; ++index) {
        if (std::abs(offsetOf(index)) <= std::abs(offsetOf(best))) {
            best = index;
        }
    }
    return best;
}

// With a step of 0.25, a position of 0.3 is 1.2 steps and aims at 0.25. Only the call that ends a
// movement returns true.
bool Ring::aim() {
    const bool wasMoving = animEnabled;
    target = roundHalfUp(pos / step) * step;
    animEnabled = std::abs(target - pos) > AT_REST;
    if (animEnabled || !wasMoving) {
        return false;
    }
    pos = target;
    return true;
}

void Ring::ease() {
    approach(pos, target, SNAP_DAMPING);
}

double Ring::fade(double offset, double factor) {
    return std::abs(offset * offset * offset) * factor;
}

double Ring::shrink(double offset, double factor) {
    return offset * offset * factor;
}

} // namespace pelvorn
