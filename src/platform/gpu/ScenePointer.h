#pragma once

#include "platform/gpu/SceneNode.h"

namespace pelvorn {

/// Turns the mouse's moves, in stage pixels, into the nodes' pointer signals. The topmost visible picture that takes
/// input gets them. The platform tells the scene of each mouse event before the stage's listeners hear of it.
class ScenePointer {
public:
    explicit ScenePointer(SceneNode& root) : root_(root) {}

    void move(double x, double y);
    void press(double x, double y);
    void release(double x, double y);
    /// The pointer is gone: the node under it hears "out", and a press in progress will not click.
    void leave();

private:
    void hover(SceneNode* node);

    SceneNode& root_;
    std::weak_ptr<HostObject> hovered_;
    std::weak_ptr<HostObject> pressed_;
};

} // namespace pelvorn
