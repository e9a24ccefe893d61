#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <dirent.h>

namespace pelvorn {

/// A folder in which each file is one notification's payload. Files whose names begin with a dot are left alone, so a
/// sender can write under such a name and then rename.
class Inbox {
public:
    static constexpr std::size_t MAX_PAYLOAD_BYTES = std::size_t{64} << 10;

    explicit Inbox(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Makes the folder when it is missing, and tells why that failed.
    std::error_code open();
    bool isOpen() const { return listing_ != nullptr; }

    /// Removes the files and gives their texts, in the order of their names. An empty inbox costs no allocation, so it
    /// can be looked at during play. A file that is too large is dropped.
    std::vector<std::string> takeAll();
    /// The new file's name; empty when it could not be written.
    std::string put(std::string_view payload);

private:
    struct CloseListing {
        void operator()(DIR* listing) const { closedir(listing); }
    };

    std::filesystem::path folder_;
    std::unique_ptr<DIR, CloseListing> listing_;
};

} // namespace pelvorn
