#pragma once

#include "game/Timing.h"

#include <functional>
#include <utility>

namespace pelvorn {

/// One call that waits for some updates. It is a slot, not a queue: a new request drops the one that waits.
class DeferredCall {
public:
    /// `delay` is in seconds of pumped updates.
    void invokeSingle(std::function<void()> func, double delay) {
        invokeSingleFunc = std::move(func);
        invokeSingleDelay = delay;
        invokeSingleDelayCount = 0;
    }

    /// Runs `func` two updates from now, which lets a frame be drawn between two slow steps.
    void invokeSoon(std::function<void()> func) { invokeSingle(std::move(func), 0.01); }

    void pumpDeferredCall() {
        if (invokeSingleFunc && !countSeconds(invokeSingleDelayCount, invokeSingleDelay)) {
            std::exchange(invokeSingleFunc, nullptr)();
        }
    }

private:
    std::function<void()> invokeSingleFunc;
    double invokeSingleDelay = 0;
    double invokeSingleDelayCount = 0;
};

} // namespace pelvorn
