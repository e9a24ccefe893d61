#pragma once

#include "platform/gpu/Texture.h"

#include <vector>

namespace pelvorn {

/// The whole picture as a texture, then one texture for each child of the XML description. Throws `AtlasError`.
std::vector<std::unique_ptr<Texture>> readAtlasDescription(const Atlas& atlas, std::string_view description);

} // namespace pelvorn
