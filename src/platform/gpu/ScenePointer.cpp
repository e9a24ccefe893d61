/*
 * Finds the topmost picture under a stage point and turns pointer events into signals on its node.
 * A press or release first acts as a move, so the hovered node is current before it is used. The
 * hovered and pressed nodes are held as weak handles, which give null once a node is destroyed.
 */
#include "platform/gpu/ScenePointer.h"

#include "platform/gpu/Placement.h"

#include <cmath>

namespace pelvorn {

namespace {

bool covers(const Texture& texture, const Placement& place, double x, double y) {
    // The absolute size keeps mirrored pictures hittable: width 10 at scale -2 reaches 10 to
    // either side of the centre.
    return std::abs(x - place.centerX(texture)) * 2 <= std::abs(texture.width * place.scaleX) &&
           std::abs(y - place.centerY(texture)) * 2 <= std::abs(texture.height * place.scaleY);
}

SceneNode* topmostAt(SceneNode& node, const Placement& parent, double x, double y) {
    if (!node.visible) {
        return nullptr;
    }
    const Placement place = parent.of(node);
    SceneNode* hit = node.mouseEnabled && node.texture() && covers(*node.texture(), place, x, y) ? &node : nullptr;
    for (SceneNode* child = node.firstChild(); child && node.mouseChildren; child = child->nextSibling()) {
        if (SceneNode* above = topmostAt(*child, place, x, y)) {
            // Later children draw on top, so a later hit replaces an earlier one.
            hit = above;
        }
    }
    return hit;
}

SceneNode* nodeOf(const std::weak_ptr<HostObject>& handle) {
    return static_cast<SceneNode*>(handle.lock().get());
}

} // namespace

void ScenePointer::move(double x, double y) {
    hover(topmostAt(root_, {}, x, y));
}

void ScenePointer::press(double x, double y) {
    move(x, y);
    pressed_ = hovered_;
    if (SceneNode* node = nodeOf(pressed_)) {
        node->onMouseDown.emit(*node);
    }
}

void ScenePointer::release(double x, double y) {
    move(x, y);
    // Cleared before the signal, so a press clicks at most once.
    SceneNode* node = nodeOf(std::exchange(pressed_, {}));
    if (node && node == nodeOf(hovered_)) {
        node->onMouseClick.emit(*node);
    }
}

void ScenePointer::leave() {
    pressed_.reset();
    hover(nullptr);
}

void ScenePointer::hover(SceneNode* node) {
    SceneNode* previous = nodeOf(hovered_);
    if (node == previous) {
        return;
    }
    hovered_ = node ? node->ref().owner : std::weak_ptr<HostObject>();
    if (previous) {
        previous->onMouseOut.emit(*previous);
    }
    // Looked up again, since an "out" handler may have changed it.
    if (SceneNode* current = nodeOf(hovered_)) {
        current->onMouseOver.emit(*current);
    }
}

} // namespace pelvorn
