#include "platform/storage/ReadFile.h"

#include "platform/storage/OpenFile.h"

#include <cerrno>

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelvorn {

namespace {

FileContent failure(FileFault fault) {
    FileContent content;
    content.fault = fault;
    return content;
}

FileFault openingFault(int error) {
    return error == ENOENT || error == ENOTDIR ? FileFault::Missing : FileFault::Unreadable;
}

FileFault kindFault(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) {
        return FileFault::Folder;
    }
    return S_ISREG(status.st_mode) ? FileFault::None : FileFault::NotRegular;
}

bool isSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Reads one byte more than may be had, so that a file that grew after it was measured is still turned away.
FileContent readAll(int descriptor, std::size_t expected, std::size_t maxBytes) {
    FileContent content;
    content.bytes.resize(std::min(expected, maxBytes) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == content.bytes.size()) {
            if (filled > maxBytes) {
                return failure(FileFault::TooLarge);
            }
            content.bytes.resize(std::min(filled * 2, maxBytes + 1));
        }
        const ssize_t count = read(descriptor, content.bytes.data() + filled, content.bytes.size() - filled);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return failure(FileFault::Unreadable);
        }
        if (count == 0) {
            content.bytes.resize(filled);
            return content;
        }
        filled += static_cast<std::size_t>(count);
    }
}

} // namespace

FileContent readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Judged by its name first, so that a device or a pipe is not opened at all: opening one may act or wait.
    struct stat named {};
    if (stat(path.c_str(), &named) != 0) {
        return failure(openingFault(errno));
    }
    if (const FileFault fault = kindFault(named); fault != FileFault::None) {
        return failure(fault);
    }
    // Without O_NONBLOCK, opening a pipe put in the file's place since would wait for someone to write into it.
    const OpenFile file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file.isOpen()) {
        return failure(openingFault(errno));
    }
    struct stat status {};
    if (fstat(file.descriptor(), &status) != 0 || !isSameFile(named, status)) {
        return failure(FileFault::Unreadable);
    }
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        return failure(FileFault::TooLarge);
    }
    return readAll(file.descriptor(), static_cast<std::size_t>(status.st_size), maxBytes);
}

std::optional<Bytes> readFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileContent content = readRegularFile(path, maxBytes);
    if (content.fault != FileFault::None) {
        return std::nullopt;
    }
    return std::move(content.bytes);
}

std::string faultText(FileFault fault, std::size_t maxBytes) {
    switch (fault) {
    case FileFault::Missing:
        return "does not exist";
    case FileFault::Folder:
        return "is a folder";
    case FileFault::NotRegular:
        return "is not a regular file";
    case FileFault::TooLarge:
        return fmt::format("is larger than {} MB", maxBytes / MEGABYTE);
    default:
        return "cannot be read";
    }
}

} // namespace pelvorn
