/*
 * Takes over all coordinates assigned since the last `update` at once, and gives scripts the same
 * delayed behaviour through properties. After `x = 100`, reading `x` still gives the old value
 * until `update` has run.
 */
#include "engine/core/rendering/CameraSprite.h"

#include "platform/script/Members.h"

namespace pelvorn {

namespace {

template <CameraSprite::Coordinate CameraSprite::*Axis>
double current(CameraSprite& camera) {
    return camera.*Axis;
}

template <CameraSprite::Coordinate CameraSprite::*Axis>
void desire(CameraSprite& camera, double value) {
    camera.*Axis = value;
}

} // namespace

void CameraSprite::update() {
    for (Coordinate* coordinate : {&x, &y, &z}) {
        coordinate->current_ = coordinate->desired_;
    }
    // The call is qualified because the camera's own `setPosition` would only set new desired
    // values and leave the display object where it was.
    DisplayContainer::setPosition(x, y);
}

const MemberTable& CameraSprite::members() const {
    static const MemberTable table = Members<CameraSprite>("CameraSprite", DisplayContainer::members())
                                         .property("x", current<&CameraSprite::x>, desire<&CameraSprite::x>)
                                         .property("y", current<&CameraSprite::y>, desire<&CameraSprite::y>)
                                         .property("z", current<&CameraSprite::z>, desire<&CameraSprite::z>)
                                         .method("update", &CameraSprite::update);
    return table;
}

} // namespace pelvorn
