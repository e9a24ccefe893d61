/*
 * Joins two independent reasons for blocking the pointer, so that the end of a hop cannot open a
 * locked interface.
 */
#include "game/components/gui/base/InputSwitch.h"

#include "game/components/gui/base/GuiScene.h"

namespace pelvorn {

void InputSwitch::setLocked(bool locked) {
    isLock_ = locked;
    apply();
}

void InputSwitch::setHopping(bool hopping) {
    hopping_ = hopping;
    apply();
}

void InputSwitch::apply() {
    scene_.guiNode->mouseEnabled = scene_.guiNode->mouseChildren = !isLock_ && !hopping_;
}

} // namespace pelvorn
