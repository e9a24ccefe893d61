#pragma once

#include "platform/gpu/SceneNode.h"

namespace pelvorn {

class GuiSounds;
struct PointerDrag;

/// Wires nodes to their click handlers, and gives every button the same manners: a click sound, and no drag from a
/// press on it.
class ButtonSignals {
public:
    using Handler = std::function<void(SceneNode&)>;

    ButtonSignals(PointerDrag& drag, GuiSounds& sounds) : drag_(drag), sounds_(sounds) {}

    void connectButton(SceneNode& node, Handler onClick);
    /// Only the click: no sound, and a press on the node starts a drag.
    void connectItem(SceneNode& node, Handler onClick);

    static const MemberTable& recordMembers();

private:
    void allBtnClick(SceneNode* target);
    void allBtnDown(SceneNode* target);
    void allBtnOver(SceneNode* target);
    void allBtnOut(SceneNode* target);

    PointerDrag& drag_;
    GuiSounds& sounds_;
    std::vector<Connection> connections_;
};

} // namespace pelvorn
