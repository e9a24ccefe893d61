/*
 * Turns pointer positions into a smoothed drag and the speed that it leaves behind. A press puts
 * the start and the smoothed point on the same spot; each update then moves the smoothed point a
 * share of the way to the pointer, and that step becomes the velocity. The two axes share one
 * velocity and one distance, so an owner follows a single axis per update.
 */
#include "game/components/gui/base/PointerDrag.h"

#include "game/components/gui/base/GuiMath.h"
#include "platform/Platform.h"
#include "platform/script/Members.h"
#include "platform/stage/Stage.h"

namespace pelvorn {

namespace {

constexpr double SMOOTHING = 0.2;
constexpr double SLOWEST_FLING = 4;

} // namespace

void PointerDrag::begin(double x, double y) {
    isMouseDown = true;
    mouseStartX = mouseSmoothX = x;
    mouseStartY = mouseSmoothY = y;
    mouseDist = 0;
    setVelocity(0);
}

void PointerDrag::followX() {
    follow(platform().stage().mouseX(), mouseSmoothX, mouseStartX);
}

void PointerDrag::followY() {
    follow(platform().stage().mouseY(), mouseSmoothY, mouseStartY);
}

// With both points at 100 and the pointer at 150, one update moves them to 110, leaves a velocity
// of 10 and adds 10 to the distance.
void PointerDrag::follow(double pointer, double& smooth, double& start) {
    approach(smooth, pointer, SMOOTHING);
    setVelocity(smooth - start);
    mouseDist += mouseVel_abs;
    // Moving the start along makes the next velocity one update's step, not the whole drag.
    start = smooth;
}

void PointerDrag::setVelocity(double velocity) {
    mouseVel = velocity;
    mouseVel_abs = std::abs(velocity);
}

bool PointerDrag::isFlinging() const {
    return mouseVel_abs > SLOWEST_FLING;
}

const MemberTable& PointerDrag::recordMembers() {
    static const MemberTable table = Members<PointerDrag>("PointerDrag")
                                         .field("isMouseDown", &PointerDrag::isMouseDown)
                                         .field("isMouseOver", &PointerDrag::isMouseOver)
                                         .field("mouseStartX", &PointerDrag::mouseStartX)
                                         .field("mouseStartY", &PointerDrag::mouseStartY)
                                         .field("mouseSmoothX", &PointerDrag::mouseSmoothX)
                                         .field("mouseSmoothY", &PointerDrag::mouseSmoothY)
                                         .field("mouseDist", &PointerDrag::mouseDist)
                                         .field("mouseVel", &PointerDrag::mouseVel)
                                         .field("mouseVel_abs", &PointerDrag::mouseVel_abs);
    return table;
}

} // namespace pelvorn
