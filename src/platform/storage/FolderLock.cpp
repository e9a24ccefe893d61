#include "platform/storage/FolderLock.h"

#include "platform/Log.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace pelvorn {

namespace {

constexpr const char* LOCK_FILE = "pelvorn.lock";
constexpr mode_t LOCK_FILE_MODE = 0644;

/// Opening an existing file changes nothing in it, so a copy that is turned away leaves the folder as it was. Without
/// O_NONBLOCK, opening a pipe put in the file's place would wait for someone to write into it.
OpenFile openLockFile(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const auto path = folder / LOCK_FILE;
    OpenFile file(open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, LOCK_FILE_MODE));
    if (!file.isOpen()) {
        trace("no lock on {}: {}", folder.string(), std::strerror(errno));
        return file;
    }
    struct stat status {};
    if (fstat(file.descriptor(), &status) != 0 || !S_ISREG(status.st_mode)) {
        trace("no lock on {}: {} is no regular file", folder.string(), LOCK_FILE);
        return OpenFile();
    }
    return file;
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : file_(openLockFile(folder)) {
    if (!file_.isOpen()) {
        return;
    }
    int result = 0;
    do {
        result = flock(file_.descriptor(), LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        return;
    }
    if (errno == EWOULDBLOCK) {
        throw FolderInUse(folder);
    }
    trace("no lock on {}: {}", folder.string(), std::strerror(errno));
    file_ = OpenFile();
}

} // namespace pelvorn
