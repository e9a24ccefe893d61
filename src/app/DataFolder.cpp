/*
 * Takes hold of the data folder and turns a folder in use or a file system error into one warning
 * and an empty result.
 */
#include "app/DataFolder.h"

#include "platform/Log.h"
#include "platform/stage/Utf8.h"

namespace pelvorn {

namespace {

template <class... Args>
void warnInOneLine(fmt::format_string<Args...> format, Args&&... args) {
    // Flattened after formatting, so that a line break in a folder's name is caught as well.
    warn("{}", asOneLine(fmt::format(format, std::forward<Args>(args)...)));
}

} // namespace

std::optional<FolderLock> holdDataFolder(const std::filesystem::path& folder) {
    try {
        std::optional<FolderLock> lock(std::in_place, folder);
        // A lock that does not hold is still returned, so a caller that tests only the optional
        // carries on.
        if (!lock->holds()) {
            warnInOneLine("the data folder \"{}\" cannot be locked, so another copy of the game could use it too: {}",
                          folder.string(), lock->failure().message());
        }
        return lock;
    } catch (const FolderInUse&) {
        warnInOneLine("another copy of the game is using the data folder \"{}\"", folder.string());
    } catch (const std::filesystem::filesystem_error& error) {
        warnInOneLine("cannot make the data folder \"{}\": {}", folder.string(), error.code().message());
    }
    return std::nullopt;
}

} // namespace pelvorn
