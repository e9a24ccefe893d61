#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pelvorn {

/// How many numbered names are tried for a new file: far more than a folder used as meant ever needs, and few enough
/// that a folder where every name seems taken costs no time.
inline constexpr int NUMBERED_NAMES = 1000;

/// Something stands there, even a link to nowhere.
bool isPresent(const std::filesystem::path& path);

/// The first of the names `nameOf(1)` to `nameOf(NUMBERED_NAMES)` that `isTaken` does not find; none when all are.
std::optional<std::filesystem::path>
firstFreeName(const std::function<std::filesystem::path(int number)>& nameOf,
              const std::function<bool(const std::filesystem::path&)>& isTaken = isPresent);

/// A small file that survives a crash, a full disk and damage: at any moment it holds one whole version, and the good
/// version before that is kept beside it as NAME.bak. Nothing here throws; each failure is one warning.
///
/// It takes no lock: one process at a time may write in its folder. The game holds its data folder, with all that is
/// below it, for as long as it runs (`FolderLock`); a lock of its own here would wait for ever on that one.
class SafeFile {
public:
    /// Tells whether a file's content can be used. Without one, whatever can be read is good.
    using Check = std::function<bool(std::string_view content)>;

    /// `withoutGoodCopy` ends the warning when no version is good, to say what follows.
    explicit SafeFile(std::filesystem::path path, Check isGood = {},
                      std::string withoutGoodCopy = "there is no good copy");

    /// The newest good version, if any. An unreadable one is moved aside as NAME.unreadable (or NAME.unreadable-N
    /// when that is taken), never overwritten: when every such name is taken it stays, and writing fails.
    std::optional<std::string> read() const;
    /// Makes the folder when it is missing. On failure the old version stays whole.
    bool write(std::string_view content) const;
    /// Removes both versions.
    bool remove() const;

private:
    std::optional<std::string> readGood(const std::filesystem::path& path) const;
    void replaceWith(std::string_view content) const;
    void keepCurrentVersion() const;

    std::filesystem::path path_;
    std::filesystem::path previous_;
    std::filesystem::path draft_;
    Check isGood_;
    std::string withoutGoodCopy_;
};

} // namespace pelvorn
