/*
 * Uses a folder as a mailbox: put writes a payload as a numbered file, and takeAll collects the
 * waiting files in order of name and removes them. Until open has succeeded, takeAll returns
 * nothing.
 */
#include "platform/services/local/Inbox.h"

#include "platform/Log.h"
#include "platform/storage/ReadFile.h"
#include "platform/storage/SafeFile.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

namespace pelvorn {

namespace {

/// An empty file is one that its sender has only just made.
bool holdsPayload(DIR* listing, const char* name) {
    struct stat status {};
    // Links are not followed, so a link fails the test for a regular file.
    return name[0] != '.' && fstatat(dirfd(listing), name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(status.st_mode) && status.st_size > 0;
}

} // namespace

std::error_code Inbox::open() {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    listing_.reset(error ? nullptr : opendir(folder_.c_str()));
    return error || listing_ ? error : std::error_code(errno, std::generic_category());
}

std::vector<std::string> Inbox::takeAll() {
    if (!listing_) {
        return {};
    }
    std::vector<std::filesystem::path> files;
    // The listing stays open between calls, so each one must start again from the top.
    rewinddir(listing_.get());
    while (const dirent* entry = readdir(listing_.get())) {
        if (holdsPayload(listing_.get(), entry->d_name)) {
            files.push_back(folder_ / entry->d_name);
        }
    }
    std::ranges::sort(files);

    std::vector<std::string> payloads;
    for (const auto& file : files) {
        // A payload is delivered only if its file was also removed; a file that could not be read
        // is removed without being delivered.
        const auto bytes = readFile(file, MAX_PAYLOAD_BYTES);
        // A file that stays would be delivered again and again.
        if (std::error_code ignored; std::filesystem::remove(file, ignored) && bytes) {
            payloads.emplace_back(asText(*bytes));
        }
    }
    return payloads;
}

std::string Inbox::put(std::string_view payload) {
    // The zeros keep order by name equal to order by number: 0002 sorts before 0010.
    const auto file = firstFreeName([&](int number) { return folder_ / fmt::format("posted-{:04}.json", number); });
    return file && SafeFile(*file).write(payload) ? file->filename().string() : std::string();
}

} // namespace pelvorn
