#pragma once

namespace pelvorn {

/// Says when frames are due, at a steady rate whatever each one costs. Times are milliseconds of one clock.
class FramePacer {
public:
    /// The first frame begins `now`.
    FramePacer(double framesPerSecond, double now) : period_(1000 / framesPerSecond), due_(now) {}

    /// Called when a frame is done: how long to sleep before the next. A delay of less than a frame is made up for;
    /// after a longer one the beat starts afresh, so a stall is never followed by a burst.
    double delayAfterFrame(double now) {
        due_ += period_;
        if (now - due_ > period_) {
            due_ = now;
        }
        return due_ > now ? due_ - now : 0;
    }

private:
    double period_;
    double due_;
};

} // namespace pelvorn
