/*
 * Turns embedded pictures into GPU atlases in two stages: the picture is cached under its path,
 * then the atlas is created from that cached picture and an XML description. The start-up atlases
 * go through the stages in separate calls, `loadAssetsEmbedded` first, while `checkAsset` runs
 * both at once for a world or a language.
 */
#include "game/components/logic/AssetCache.h"

#include "Tarnix/fileManager/FileManager.h"
#include "game/Themes.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/gpu/Gpu.h"

#include <algorithm>

namespace pelvorn {

namespace {

constexpr std::array START_UP_ATLASES{"gui_atlas", "txt_en_atlas"};

std::vector<std::string> lazyAtlases() {
    std::vector<std::string> ids;
    ids.reserve(lang_names.size() + THEME_COUNT);
    for (const std::string_view code : lang_names) {
        ids.push_back(textAtlasId(code));
    }
    for (const Theme& theme : themes()) {
        ids.push_back(fmt::format("{}{}_atlas", WORLD_PREFIX, theme.name));
    }
    return ids;
}

} // namespace

std::string atlasPath(std::string_view atlasId) {
    return fmt::format("textures/{}.png", atlasId);
}

std::string textAtlasId(std::string_view language) {
    return fmt::format("txt_{}_atlas", language);
}

void AssetCache::checkAsset(const std::string& path) {
    if (std::ranges::count(cache_imagePathArr, path) > 0) {
        return;
    }
    const auto ids = lazyAtlases();
    // The search compares `path` with the path made from each id, so a match gives back the id,
    // which both stages need.
    if (const auto id = std::ranges::find(ids, path, atlasPath); id != ids.end()) {
        cacheEmbedded(*id);
        gpuCreateAtlas(*id);
    }
}

void AssetCache::loadAssetsEmbedded() {
    for (const char* id : START_UP_ATLASES) {
        cacheEmbedded(id);
    }
}

void AssetCache::gpuAssetsInit() {
    for (const char* id : START_UP_ATLASES) {
        gpuCreateAtlas(id);
    }
}

void AssetCache::cacheEmbedded(std::string_view atlasId) {
    cacheImage(atlasPath(atlasId), platform().assets().picture(fmt::format("bd_{}", atlasId)));
}

// Needs the picture in the cache already. A description that is not found becomes an empty text,
// and a refused atlas is logged without stopping the caller.
void AssetCache::gpuCreateAtlas(const std::string& atlasId) {
    const auto description = FileManager::instance->getBytes(fmt::format("textures/{}.xml", atlasId));
    try {
        platform().gpu().createAtlas(atlasId, getImage(atlasPath(atlasId)), description ? asText(*description) : "");
    } catch (const AtlasError& error) {
        trace("The atlas {} is refused: {}", atlasId, error.what());
    }
}

} // namespace pelvorn
