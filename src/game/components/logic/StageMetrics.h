#pragma once

namespace pelvorn {

/// The stage that the world and the interface were drawn for, in points.
inline constexpr int DESIGN_WIDTH = 800;
inline constexpr int DESIGN_HEIGHT = 480;
/// On a stage narrower than this, the design's width is kept instead of its height.
inline constexpr double NARROW_STAGE_RATIO = 1.6;

/// The real stage, in pixels.
struct StageMetrics {
    int stageWidth = DESIGN_WIDTH;
    int stageHeight = DESIGN_HEIGHT;
    double stageCenterX = DESIGN_WIDTH * 0.5;
    double stageCenterY = DESIGN_HEIGHT * 0.5;
    /// The line between the up and the down touch zone: a thumb's reach above the bottom edge.
    double stageControlsCenterY = DESIGN_HEIGHT * 0.5;
    double stageScale = 1;
    double stageScale_inv = 1;
    double stageRatio = static_cast<double>(DESIGN_WIDTH) / DESIGN_HEIGHT;

    void measureStage(int width, int height, double dpi);

    bool stageIsNarrow() const { return stageRatio < NARROW_STAGE_RATIO; }
    /// Stage pixels per point, for the world and for the interface.
    double designScale() const { return stageIsNarrow() ? static_cast<double>(stageWidth) / DESIGN_WIDTH : stageScale; }
};

} // namespace pelvorn
