#pragma once

#include "platform/gpu/Texture.h"

#include <vector>

namespace pelvorn {

/// One sprite of a frame, in stage pixels.
struct DrawItem {
    const Texture* texture;
    /// The centre.
    float x, y;
    /// Negative when mirrored.
    float width, height;
    /// Multipliers from 0 up; above 1 they brighten.
    float red, green, blue;
    /// From 0 to 1.
    float alpha;
};

/// A frame of the scene, back to front, over opaque black. Sprites off the stage are in it too.
using DrawList = std::vector<DrawItem>;

} // namespace pelvorn
