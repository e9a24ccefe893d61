#include "platform/storage/SafeFile.h"

#include "platform/Log.h"
#include "platform/storage/OpenFile.h"
#include "platform/storage/ReadFile.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace pelvorn {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t MAX_BYTES = std::size_t{16} << 20;
constexpr mode_t FILE_MODE = 0644;

/// Turns a failed system call into a `std::system_error`.
template <class Result>
Result checked(Result result) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    return result;
}

/// An open file whose every failure throws.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : file_(checked(::open(path.c_str(), flags | O_CLOEXEC, FILE_MODE))) {}

    void write(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t written = ::write(file_.descriptor(), content.data(), content.size());
            if (written >= 0 || errno != EINTR) {
                content.remove_prefix(checked(written));
            }
        }
    }

    /// Some file systems have no way to sync a folder; that is no failure.
    void sync() const {
        if (const int result = ::fsync(file_.descriptor()); result < 0 && errno != EINVAL) {
            checked(result);
        }
    }

    void close() { checked(::close(file_.release())); }

private:
    OpenFile file_;
};

fs::path withSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

std::optional<fs::path> freeNameAside(const fs::path& path) {
    return firstFreeName([&](int number) {
        return withSuffix(path, number == 1 ? ".unreadable" : fmt::format(".unreadable-{}", number));
    });
}

/// Moves an unreadable file out of the way, and says what became of it.
std::string moveAside(const fs::path& path) {
    const auto aside = freeNameAside(path);
    std::error_code error;
    if (aside) {
        fs::rename(path, *aside, error);
    }
    return fmt::format("{} is unreadable and {}", path.string(),
                       !aside || error ? "cannot be moved aside" : "was moved to " + aside->filename().string());
}

} // namespace

bool isPresent(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

std::optional<fs::path> firstFreeName(const std::function<fs::path(int number)>& nameOf,
                                      const std::function<bool(const fs::path&)>& isTaken) {
    for (int number = 1; number <= NUMBERED_NAMES; ++number) {
        if (fs::path name = nameOf(number); !isTaken(name)) {
            return name;
        }
    }
    return std::nullopt;
}

SafeFile::SafeFile(fs::path path, Check isGood, std::string withoutGoodCopy)
    : path_(std::move(path)), previous_(withSuffix(path_, ".bak")), draft_(withSuffix(path_, ".tmp")),
      isGood_(std::move(isGood)), withoutGoodCopy_(std::move(withoutGoodCopy)) {}

std::optional<std::string> SafeFile::read() const {
    std::string damage;
    std::optional<std::string> content;
    for (const fs::path* version : {&path_, &previous_}) {
        if (!content && isPresent(*version)) {
            content = readGood(*version);
            damage += content ? "" : moveAside(*version) + "; ";
        }
    }
    if (!damage.empty()) {
        warn("{}{}", damage, content ? "using the previous good copy" : withoutGoodCopy_);
    }
    return content;
}

bool SafeFile::write(std::string_view content) const {
    try {
        replaceWith(content);
        return true;
    } catch (const fs::filesystem_error& error) {
        // What stands in the way may be another path than this one, such as that of the kept copy.
        warn("cannot write {}: {}: {}", path_.string(), error.path1().string(), error.code().message());
        return false;
    } catch (const std::system_error& error) {
        warn("cannot write {}: {}", path_.string(), error.code().message());
        return false;
    }
}

bool SafeFile::remove() const {
    // The previous version goes first: left alone, it would come back as the current one.
    for (const fs::path* version : {&previous_, &path_}) {
        if (std::error_code error; isPresent(*version) && !fs::remove(*version, error)) {
            warn("cannot remove {}: {}", version->string(), error.message());
            return false;
        }
    }
    return true;
}

std::optional<std::string> SafeFile::readGood(const fs::path& path) const {
    const auto bytes = readFile(path, MAX_BYTES);
    if (!bytes || (isGood_ && !isGood_(asText(*bytes)))) {
        return std::nullopt;
    }
    return std::string(asText(*bytes));
}

void SafeFile::replaceWith(std::string_view content) const {
    if (content.size() > MAX_BYTES) {
        throw std::system_error(std::make_error_code(std::errc::file_too_large));
    }
    const fs::path folderPath = fs::absolute(path_).parent_path();
    fs::create_directories(folderPath);
    // No lock of its own: one process at a time writes in the folder (see the class).
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    try {
        // Whatever stands at the draft's name, such as one left by a crash, goes first, and the draft is a new file:
        // a pipe there would be waited on for ever, and a link written through.
        ::unlink(draft_.c_str());
        Descriptor draft(draft_, O_WRONLY | O_CREAT | O_EXCL);
        draft.write(content);
        draft.sync();
        draft.close();
        keepCurrentVersion();
        fs::rename(draft_, path_);
    } catch (const std::system_error&) {
        ::unlink(draft_.c_str());
        throw;
    }
    folder.sync();
}

void SafeFile::keepCurrentVersion() const {
    if (!isPresent(path_)) {
        return;
    }
    if (!readGood(path_)) {
        const auto aside = freeNameAside(path_);
        if (!aside) {
            // Never overwritten: the save fails instead, and says which name it found taken last.
            throw fs::filesystem_error("no free name", withSuffix(path_, fmt::format(".unreadable-{}", NUMBERED_NAMES)),
                                       std::make_error_code(std::errc::file_exists));
        }
        fs::rename(path_, *aside);
        return;
    }
    // A second link keeps the current version in place. Without links it is moved, and `read` finds it there.
    fs::remove(previous_);
    if (::link(path_.c_str(), previous_.c_str()) != 0) {
        fs::rename(path_, previous_);
    }
}

} // namespace pelvorn
