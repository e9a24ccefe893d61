#pragma once

#include "platform/gpu/SceneNode.h"

namespace pelvorn {

/// Where a node ends up on the stage, once all the nodes above it have had their say.
struct Placement {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;

    Placement of(const SceneNode& child) const {
        return {x + child.x * scaleX, y + child.y * scaleY, scaleX * child.scaleX, scaleY * child.scaleY};
    }

    double centerX(const Texture& texture) const { return x - texture.pivotX * scaleX; }
    double centerY(const Texture& texture) const { return y - texture.pivotY * scaleY; }
};

} // namespace pelvorn
