/*
 * Turns raw mouse events on the stage into the shared drag state, and a tap near a side of the
 * main menu into a step of the carousel. A press begins the drag, and the release decides whether
 * it was a tap.
 */
#include "game/components/gui/StageListeners.h"

#include "game/components/gui/PageState.h"
#include "game/components/gui/base/PointerDrag.h"
#include "game/components/gui/menu/WorldCarousel.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/script/Members.h"
#include "platform/stage/Stage.h"

#include <cmath>

namespace pelvorn {

namespace {

/// An edge tap lies further than this share of the stage's width from its centre.
constexpr double EDGE_SHARE = 0.3;

} // namespace

// The handlers capture `this`, so the object must stay at its address while they are connected.
void StageListeners::listen() {
    Stage& stage = platform().stage();
    press_ = stage.onMouseDown.connect([this](const MouseEvent& at) { mouseDownListener(at.stageX, at.stageY); });
    release_ = stage.onMouseUp.connect([this](const MouseEvent& at) { mouseUpListener(at.stageX, at.stageY); });
    leave_ = stage.onMouseLeave.connect([this] { mouseLeaveListener(); });
}

void StageListeners::mouseDownListener(double stageX, double stageY) {
    if (!drag_.isMouseOver) {
        trace("###mouseDownListener");
        drag_.begin(stageX, stageY);
    }
}

void StageListeners::mouseUpListener(double stageX, double /*stageY*/) {
    // The exchange comes first so that the flag is cleared even after a long drag; a release with
    // no press before it is no tap.
    const bool isTap = std::exchange(drag_.isMouseDown, false) && drag_.mouseDist < PointerDrag::TAP_DISTANCE;
    const double fromCentre = stageX - stage_.stageCenterX;
    // On a stage 1000 wide with its centre at 500, the limit is 300: a tap at 150 steps with
    // `true`, one at 250 does nothing.
    if (isTap && state_.guiState == PageState::GUI_STATE_MAIN &&
        std::abs(fromCentre) > stage_.stageWidth * EDGE_SHARE) {
        carousel_.stepTowards(fromCentre < 0);
    }
}

void StageListeners::mouseLeaveListener() {
    // A release that arrives after the pointer has left then no longer counts as a tap.
    drag_.isMouseDown = false;
}

const MemberTable& StageListeners::recordMembers() {
    static const MemberTable table = Members<StageListeners>("StageListeners")
                                         .method("mouseDownListener", &StageListeners::mouseDownListener)
                                         .method("mouseUpListener", &StageListeners::mouseUpListener)
                                         .method("mouseLeaveListener", &StageListeners::mouseLeaveListener);
    return table;
}

} // namespace pelvorn
