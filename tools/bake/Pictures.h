#pragma once

#include "bake/Atlas.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pelvorn::bake {

/// Where a picture source finds what it builds on.
struct PictureFolders {
    /// The project's assets folder, which has the drawing library.
    std::filesystem::path assets;
    /// Where the worlds leave their menu pictures for the interface. Empty for nowhere.
    std::filesystem::path menu;
};

/// All that one source draws.
struct Pictures {
    std::map<std::string, std::vector<Sprite>> atlases;
    /// Pictures that are embedded by themselves.
    std::vector<Sprite> singles;
    /// Pictures that a world hands to the interface's atlas.
    std::vector<Sprite> menu;
    /// Pictures for the contact sheet alone.
    std::vector<Sprite> previews;
};

/// Runs a picture source. Throws with the file and the reason.
Pictures drawPictures(const std::filesystem::path& source, const PictureFolders& folders);

/// Writes bd_ID.png and ID.xml for each atlas of the source, and NAME.png for each single picture. Its menu pictures
/// go to the menu folder, with a file SOURCE.sum that is touched only when they change.
void bakePictures(const std::filesystem::path& source, const std::filesystem::path& outDir,
                  const PictureFolders& folders);

} // namespace pelvorn::bake
