#pragma once

#include "Tarnix/fileManager/EmbeddedResource.h"
#include "platform/Assets.h"
#include "platform/Platform.h"

namespace pelvorn {

/// The game's one resource: the archive of atlas descriptions and scripts.
class MyGameResource : public EmbeddedResource {
public:
    static constexpr const char* ARCHIVE = "assets_pak";

    MyGameResource() : EmbeddedResource({{ARCHIVE, platform().assets().bytes(ARCHIVE), "../../assets/assets.pak"}}) {
        rootSourcePath = "../../assets/";
    }
};

} // namespace pelvorn
