/*
 * Ties the root container to its input and gives scripts its size and mouse position, and decides
 * at each read whether the stored focus still counts.
 */
#include "platform/stage/Stage.h"

#include "platform/script/Members.h"

namespace pelvorn {

Stage::Stage(int width, int height, ScenePointer& scene) : width_(width), height_(height), input_(*this, scene) {}

Stage::~Stage() {
    // Here, while this is still a stage, the children hear that they leave it.
    removeAllChildren();
}

// Taking the object off the stage leaves `focus_` as it is, so the object has the focus again if
// it returns before `setFocus` is called.
DisplayObject* Stage::focus() const {
    DisplayObject* object = focus_.get();
    return object && contains(*object) ? object : nullptr;
}

const MemberTable& Stage::members() const {
    static const MemberTable table = Members<Stage>("Stage", DisplayContainer::members())
                                         .readOnly("stageWidth", &Stage::stageWidth)
                                         .readOnly("stageHeight", &Stage::stageHeight)
                                         .readOnly("mouseX", &Stage::mouseX)
                                         .readOnly("mouseY", &Stage::mouseY);
    return table;
}

} // namespace pelvorn
