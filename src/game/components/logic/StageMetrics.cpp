#include "game/components/logic/StageMetrics.h"

#include <algorithm>

namespace pelvorn {

namespace {

/// The down zone never gets less than the lower third of the stage.
constexpr double LOWEST_CONTROLS_LINE = 0.67;

} // namespace

void StageMetrics::measureStage(int width, int height, double dpi) {
    stageWidth = width;
    stageHeight = height;
    stageCenterX = width * 0.5;
    stageCenterY = height * 0.5;
    stageControlsCenterY = std::min(height - dpi, height * LOWEST_CONTROLS_LINE);
    stageScale = static_cast<double>(height) / DESIGN_HEIGHT;
    stageScale_inv = 1 / stageScale;
    stageRatio = static_cast<double>(width) / height;
}

} // namespace pelvorn
