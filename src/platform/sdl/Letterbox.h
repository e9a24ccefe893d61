#pragma once

#include "platform/stage/Geometry.h"

#include <algorithm>
#include <cmath>

namespace pelvorn {

/// Where the stage lies in a window: as large as fits with its shape kept, centred, on whole pixels.
class Letterbox {
public:
    Letterbox(int stageWidth, int stageHeight, int windowWidth, int windowHeight)
        : stage_{1.0 * stageWidth, 1.0 * stageHeight}, window_{1.0 * windowWidth, 1.0 * windowHeight} {
        const double scale = std::min(window_.x / stage_.x, window_.y / stage_.y);
        area_.width = std::max(std::round(stage_.x * scale), 1.0);
        area_.height = std::max(std::round(stage_.y * scale), 1.0);
        area_.x = std::floor((window_.x - area_.width) / 2);
        area_.y = std::floor((window_.y - area_.height) / 2);
    }

    const Rectangle& area() const { return area_; }
    bool hasBars() const { return area_.width < window_.x || area_.height < window_.y; }

    /// From stage pixels to the window's.
    Matrix toWindow() const { return {area_.width / stage_.x, 0, 0, area_.height / stage_.y, area_.x, area_.y}; }

    /// `share` is a position as a fraction of the window's size, which is the same at any pixel density.
    /// A position on a bar counts as the nearest edge of the stage.
    Point toStage(Point share) const {
        return {std::clamp((share.x * window_.x - area_.x) * stage_.x / area_.width, 0.0, stage_.x - 1),
                std::clamp((share.y * window_.y - area_.y) * stage_.y / area_.height, 0.0, stage_.y - 1)};
    }

private:
    Point stage_;
    Point window_;
    Rectangle area_;
};

} // namespace pelvorn
