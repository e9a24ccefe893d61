#pragma once

#include "platform/Numbers.h"

namespace pelvorn {

/// What the game's timers add per update, however long the frame really took.
inline constexpr double UPDATE_SECONDS = 0.016;
inline constexpr int UPDATE_MILLISECONDS = 16;

/// One update of a timer. False, without counting, once the count has reached the limit.
inline bool countSeconds(double& count, double limit) {
    if (count < limit) {
        count += UPDATE_SECONDS;
        return true;
    }
    return false;
}

inline bool countMilliseconds(int& count, int limit) {
    if (count < limit) {
        count = toInt(static_cast<double>(count) + UPDATE_MILLISECONDS);
        return true;
    }
    return false;
}

} // namespace pelvorn
