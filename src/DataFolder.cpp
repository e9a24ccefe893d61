/*
 * Turns the exception for a folder that is already in use into a warning and an empty result;
 * other exceptions pass on to the caller.
 */
#include "DataFolder.h"

#include "platform/Log.h"
#include "platform/stage/Utf8.h"

namespace pelvorn {

std::optional<FolderLock> holdDataFolder(const std::filesystem::path& folder) {
    try {
        return std::optional<FolderLock>(std::in_place, folder);
    } catch (const FolderInUse&) {
        warn("{}", asOneLine(fmt::format("another copy of the game is using the data folder \"{}\"", folder.string())));
        return std::nullopt;
    }
}

} // namespace pelvorn
