#pragma once

#include "platform/sound/Samples.h"

namespace pelvorn {

/// A pair of levels that takes five milliseconds to reach its target, since a jump would be heard as a click.
class Ramp {
public:
    static constexpr int FRAMES = MIX_RATE / 200;

    StereoFrame level() const { return level_; }
    bool isMoving() const { return framesLeft_ > 0; }

    void jumpTo(StereoFrame level) {
        level_ = target_ = level;
        framesLeft_ = 0;
    }

    void moveTo(StereoFrame target) {
        if (target != target_) {
            target_ = target;
            framesLeft_ = FRAMES;
        }
    }

    /// Advances by one frame and gives the new level.
    StereoFrame next() {
        if (isMoving()) {
            const float shareLeft = static_cast<float>(framesLeft_ - 1) / static_cast<float>(framesLeft_);
            level_.left = target_.left + (level_.left - target_.left) * shareLeft;
            level_.right = target_.right + (level_.right - target_.right) * shareLeft;
            --framesLeft_;
        }
        return level_;
    }

private:
    StereoFrame level_;
    StereoFrame target_;
    int framesLeft_ = 0;
};

} // namespace pelvorn
