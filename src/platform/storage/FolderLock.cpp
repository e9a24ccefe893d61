#include "platform/storage/FolderLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>

namespace pelvorn {

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // Whatever has taken the folder's place since, such as a pipe, is refused at once instead of waited on.
    OpenFile held(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!held.isOpen()) {
        failure_ = lastError();
        if (errno == ENOTDIR) {
            throw std::filesystem::filesystem_error("cannot hold the folder", folder, failure_);
        }
        return;
    }
    int result = 0;
    do {
        result = flock(held.descriptor(), LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        folder_ = std::move(held);
    } else if (errno == EWOULDBLOCK) {
        throw FolderInUse(folder);
    } else {
        failure_ = lastError();
    }
}

} // namespace pelvorn
