/*
 * Gives up the descriptor's number before closing it, so that none is closed twice.
 */
#include "platform/storage/OpenFile.h"

#include <unistd.h>

namespace pelvorn {

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
    // Moving onto itself must not close the descriptor.
    if (this != &other) {
        close();
        descriptor_ = other.release();
    }
    return *this;
}

OpenFile::~OpenFile() {
    close();
}

void OpenFile::close() {
    if (isOpen()) {
        ::close(std::exchange(descriptor_, -1));
    }
}

} // namespace pelvorn
