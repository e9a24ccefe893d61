#pragma once

#include "platform/Platform.h"

namespace pelvorn {

/// The ten seconds that the interface gives a service to answer, counted in updates.
class Deadline {
public:
    void start() { updatesLeft_ = UPDATES, missed_ = false; }
    void stop() { updatesLeft_ = 0, missed_ = false; }
    /// True on the one update in which the time runs out.
    bool update() {
        if (updatesLeft_ == 0 || --updatesLeft_ > 0) {
            return false;
        }
        missed_ = true;
        return true;
    }
    bool isMissed() const { return missed_; }

private:
    static constexpr int UPDATES = 10 * Platform::FRAME_RATE;

    int updatesLeft_ = 0;
    bool missed_ = false;
};

} // namespace pelvorn
