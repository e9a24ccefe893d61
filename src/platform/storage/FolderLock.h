#pragma once

#include "platform/storage/OpenFile.h"

#include <filesystem>
#include <stdexcept>

namespace pelvorn {

/// Another process, or another lock in this one, holds the folder.
class FolderInUse : public std::runtime_error {
public:
    explicit FolderInUse(const std::filesystem::path& folder)
        : std::runtime_error("the folder is in use: " + folder.string()) {}
};

/// Holds a folder for as long as it lives, by the system's advisory lock on a file in it: no other `FolderLock` can
/// have the folder meanwhile, in this process or another. The lock goes with the process however it ends, even when
/// killed, and no program that the process starts inherits it.
class FolderLock {
public:
    /// Makes the folder when it is missing. Throws `FolderInUse` when it is held. Where the folder cannot be made or
    /// its file system has no locks, holds nothing: whatever would be kept there will fail on its own and say so.
    explicit FolderLock(const std::filesystem::path& folder);

    bool holds() const { return file_.isOpen(); }

private:
    OpenFile file_;
};

} // namespace pelvorn
