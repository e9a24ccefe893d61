#pragma once

#include "game/components/logic/LoadQueue.h"

namespace pelvorn {

/// The path under which an atlas's picture is cached: "textures/" + `atlasId` + ".png".
std::string atlasPath(std::string_view atlasId);
/// The atlas that holds a language's texts.
std::string textAtlasId(std::string_view language);

/// The atlases. Two are built at start-up; a world's or a language's is built when first asked for, and stays.
class AssetCache : public LoadQueue {
public:
    using LoadQueue::LoadQueue;

    /// Builds the atlas with this picture path unless it is built. Ignores a path that is no world's or language's.
    void checkAsset(const std::string& path);

protected:
    /// Decodes the start-up pictures, which needs no GPU yet.
    void loadAssetsEmbedded();
    /// Builds their atlases.
    void gpuAssetsInit();

private:
    void cacheEmbedded(std::string_view atlasId);
    void gpuCreateAtlas(const std::string& atlasId);
};

} // namespace pelvorn
