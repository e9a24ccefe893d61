/*
 * Derives the interface's scales and half sizes from the stage in `layOut`, which must run before
 * any position is asked for; the corner and portrait places are then measured inwards from those
 * halves.
 */
#include "game/components/gui/base/GuiFrame.h"

#include "platform/script/Members.h"

namespace pelvorn {

namespace {

constexpr double DESIGN_HALF_HEIGHT = DESIGN_HEIGHT * 0.5;
constexpr double PORTRAIT_INSET_X = 116;
constexpr double PORTRAIT_INSET_Y = 134;

} // namespace

void GuiFrame::layOut() {
    guiNodeScale = stage.designScale();
    guiNodeScaleInv = 1 / guiNodeScale;
    guiNodeScaleMul = stage.stageScale / guiNodeScale;
    // With a design height of 480, a ratio of 1.5 and a multiplier of 1, the halves are 360 and
    // 240, which puts the portrait at (244, 106).
    halfWidth_ = toInt(DESIGN_HALF_HEIGHT * stage.stageRatio * guiNodeScaleMul);
    halfHeight_ = DESIGN_HALF_HEIGHT * guiNodeScaleMul;
}

double GuiFrame::portraitX() const {
    return halfWidth_ - PORTRAIT_INSET_X;
}

double GuiFrame::portraitY() const {
    return halfHeight_ - PORTRAIT_INSET_Y;
}

double GuiFrame::turnsFor(double pixels, double span) const {
    // `span` must not be 0. A move of 100 pixels over a span of 200, with an inverse scale of 0.5
    // and a multiplier of 1, makes a quarter turn.
    return pixels / span * stage.stageScale_inv * guiNodeScaleMul;
}

const MemberTable& GuiFrame::recordMembers() {
    static const MemberTable table = Members<GuiFrame>("GuiFrame")
                                         .field("guiNodeScale", &GuiFrame::guiNodeScale)
                                         .field("guiNodeScaleInv", &GuiFrame::guiNodeScaleInv)
                                         .field("guiNodeScaleMul", &GuiFrame::guiNodeScaleMul)
                                         .field("menu_btns_offset", &GuiFrame::menu_btns_offset);
    return table;
}

} // namespace pelvorn
