#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pelvorn {

/// A small file that survives a crash, a full disk and damage: at any moment it holds one whole version, and the good
/// version before that is kept beside it as NAME.bak. Nothing here throws; each failure is one warning.
///
/// It takes no lock: one process at a time may write in its folder. The game holds its data folder, with all that is
/// below it, for as long as it runs (`FolderLock`); a second lock here would be turned away by that one.
class SafeFile {
public:
    /// Tells whether a file's content can be used. Without one, whatever can be read is good.
    using Check = std::function<bool(std::string_view content)>;

    explicit SafeFile(std::filesystem::path path, Check isGood = {});

    /// The newest good version, if any. An unreadable one is moved aside as NAME.unreadable, never overwritten.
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
};

} // namespace pelvorn
