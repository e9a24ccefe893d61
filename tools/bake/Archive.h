#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pelvorn::bake {

/// A script in the mark-up-safe form in which the game stores it.
std::string encodeScript(std::string_view source);

/// Writes the ZIP archive: scripts/NAME.lua for each script, and textures/ID.xml for each description in the atlas
/// folders. Throws with the file and the reason when a script does not compile or a name comes twice.
void bakeArchive(const std::filesystem::path& archive, const std::filesystem::path& scriptFolder,
                 const std::vector<std::filesystem::path>& atlasFolders);

} // namespace pelvorn::bake
