#pragma once

#include "platform/gpu/SceneNode.h"

namespace pelvorn {

/// Shows a texture of a world, which is never smoothed.
inline void showPixelArt(SceneSprite& sprite, std::string_view textureId) {
    sprite.setTextureId(textureId);
    sprite.setFiltering(Filtering::Nearest);
    sprite.visible = true;
}

} // namespace pelvorn
