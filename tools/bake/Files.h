#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pelvorn::bake {

/// The file's bytes. Throws with the path when it cannot be read.
std::string readFile(const std::filesystem::path& path);

/// Replaces the file in one step, making its folder first. Throws with the path when it cannot be written.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// The folder's files with that extension (such as ".lua"), sorted; none when there is no such folder.
std::vector<std::filesystem::path> listFiles(const std::filesystem::path& folder, std::string_view extension);

} // namespace pelvorn::bake
