#pragma once

#include "game/components/logic/StageMetrics.h"

namespace pelvorn {

class MemberTable;

/// The interface's coordinates: the origin at the stage centre, and a unit that keeps 480 of them down a wide stage
/// and 800 across a narrow one. It is laid out once; a later resize does not move it.
class GuiFrame {
public:
    explicit GuiFrame(const StageMetrics& metrics) : stage(metrics) {}

    const StageMetrics& stage;

    double guiNodeScale = 1;
    double guiNodeScaleInv = 1;
    double guiNodeScaleMul = 1;
    /// The inset of the corner controls from the visible edges.
    double menu_btns_offset = 80;

    void layOut();

    /// A whole number.
    double halfWidth() const { return halfWidth_; }
    double halfHeight() const { return halfHeight_; }
    /// Where the bottom-right corner control stands; the other three mirror it.
    double cornerX() const { return halfWidth_ - menu_btns_offset; }
    double cornerY() const { return halfHeight_ - menu_btns_offset; }
    /// Where a hero's portrait stands on the level-failed and rate-us pages.
    double portraitX() const;
    double portraitY() const;

    /// How far a pointer move of `pixels` turns a ring that is `span` interface units round.
    double turnsFor(double pixels, double span) const;

    static const MemberTable& recordMembers();

private:
    double halfWidth_ = 0;
    double halfHeight_ = 0;
};

} // namespace pelvorn
