#pragma once

#include "platform/Numbers.h"

#include <cmath>
#include <iterator>

namespace pelvorn {

/// Moves `value` the share `damping` of the way to `target`.
constexpr void approach(double& value, double target, double damping) {
    value += (target - value) * damping;
}

/// A control that asks for a tap bounces: this high, in interface units, and by this much phase per update.
constexpr double BOUNCE_HEIGHT = 4;
constexpr double BOUNCE_SPEED = 0.2;

/// The lift of a bouncing control at `phase`, which moves on by one update.
inline double nextBounce(double& phase) {
    const double lift = std::abs(BOUNCE_HEIGHT * std::sin(phase));
    phase += BOUNCE_SPEED;
    return lift;
}

/// `count` + 1, stopping at the largest `int`: a script may have left any count anywhere.
constexpr int oneMore(int count) {
    return toInt(count + 1.0);
}

template <class List>
constexpr bool hasIndex(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

/// The entry, or an empty one past either end: scripts may change every list and every index.
template <class List>
typename List::value_type entryAt(const List& list, int index) {
    return hasIndex(list, index) ? list[index] : typename List::value_type{};
}

} // namespace pelvorn
