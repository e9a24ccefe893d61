#pragma once

#include "platform/storage/FolderLock.h"

#include <optional>

namespace pelvorn {

/// The exit code when the game cannot have its data folder: another copy uses it, or it cannot be made.
inline constexpr int EXIT_NO_DATA_FOLDER = 2;

/// Holds the data folder for this copy of the game alone, making it when it is missing. When another copy holds it,
/// or there is no folder to hold, says so in one line and gives nothing, before anything in the folder has been read
/// or written. A folder that cannot be locked is used all the same, with a warning.
std::optional<FolderLock> holdDataFolder(const std::filesystem::path& folder);

} // namespace pelvorn
