#pragma once

#include "platform/storage/FolderLock.h"

#include <optional>

namespace pelvorn {

/// The exit code when another copy of the game uses the data folder.
inline constexpr int EXIT_FOLDER_IN_USE = 2;

/// Holds the data folder for this copy of the game alone. When another copy holds it, says so in one line and gives
/// nothing, before anything in the folder has been read or written.
std::optional<FolderLock> holdDataFolder(const std::filesystem::path& folder);

} // namespace pelvorn
