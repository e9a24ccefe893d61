/*
 * Connects a node's mouse signals to its own click handler and, for a button, also to four shared
 * handlers that play the click sound and keep `PointerDrag::isMouseOver` up to date. The
 * connections gather in one list for all nodes. The shared handlers are reached through `this`, so
 * the object must stay in place while they can still fire.
 */
#include "game/components/gui/base/ButtonSignals.h"

#include "game/components/gui/base/GuiSounds.h"
#include "game/components/gui/base/PointerDrag.h"
#include "platform/script/Members.h"

namespace pelvorn {

void ButtonSignals::connectButton(SceneNode& node, Handler onClick) {
    connectItem(node, std::move(onClick));
    connections_.push_back(node.onMouseClick.connect([this](SceneNode& target) { allBtnClick(&target); }));
    connections_.push_back(node.onMouseDown.connect([this](SceneNode& target) { allBtnDown(&target); }));
    connections_.push_back(node.onMouseOver.connect([this](SceneNode& target) { allBtnOver(&target); }));
    connections_.push_back(node.onMouseOut.connect([this](SceneNode& target) { allBtnOut(&target); }));
}

void ButtonSignals::connectItem(SceneNode& node, Handler onClick) {
    node.mouseEnabled = true;
    node.mouseChildren = false;
    connections_.push_back(node.onMouseClick.connect(std::move(onClick)));
}

void ButtonSignals::allBtnClick(SceneNode* /*target*/) {
    // Needs `GuiSounds::init` to have made the source before the first click.
    sounds_.clickAS->play();
}

void ButtonSignals::allBtnDown(SceneNode* /*target*/) {
    // Set here as well as on entering, so that a press counts as on the button even when no over
    // signal came before it.
    drag_.isMouseOver = true;
}

void ButtonSignals::allBtnOver(SceneNode* /*target*/) {
    drag_.isMouseOver = true;
}

void ButtonSignals::allBtnOut(SceneNode* /*target*/) {
    drag_.isMouseOver = false;
}

const MemberTable& ButtonSignals::recordMembers() {
    static const MemberTable table = Members<ButtonSignals>("ButtonSignals")
                                         .method("allBtnClick", &ButtonSignals::allBtnClick, nullptr)
                                         .method("allBtnDown", &ButtonSignals::allBtnDown, nullptr)
                                         .method("allBtnOver", &ButtonSignals::allBtnOver, nullptr)
                                         .method("allBtnOut", &ButtonSignals::allBtnOut, nullptr);
    return table;
}

} // namespace pelvorn
