#pragma once

#include "platform/storage/OpenFile.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace pelvorn {

/// Another process, or another lock in this one, holds the folder.
class FolderInUse : public std::runtime_error {
public:
    explicit FolderInUse(const std::filesystem::path& folder)
        : std::runtime_error("the folder is in use: " + folder.string()) {}
};

/// Holds a folder for as long as it lives, by the system's advisory lock on the folder itself: no other `FolderLock`
/// can have the folder meanwhile, in this process or another, and nothing that is put in the folder can undo that. A
/// read-only folder is held all the same. The lock goes with the process however it ends, even when killed, and no
/// program that the process starts inherits it.
///
/// The lock is taken on the folder's own open description, so a second lock on the same folder in this process is
/// turned away like another process's: whatever writes in the folder relies on the one lock that the game takes at
/// start and keeps, and takes none of its own.
class FolderLock {
public:
    /// Makes the folder when it is missing. Throws `FolderInUse` when it is held, and
    /// `std::filesystem::filesystem_error` when there is no folder to hold: it cannot be made, or something else stands
    /// in its place. Where the folder cannot be opened or its file system has no locks, holds nothing, and `failure`
    /// tells why.
    explicit FolderLock(const std::filesystem::path& folder);

    bool holds() const { return folder_.isOpen(); }
    std::error_code failure() const { return failure_; }

private:
    OpenFile folder_;
    std::error_code failure_;
};

} // namespace pelvorn
