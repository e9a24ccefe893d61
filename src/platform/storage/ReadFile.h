#pragma once

#include "platform/Bytes.h"

#include <filesystem>
#include <optional>
#include <string>

namespace pelvorn {

/// Why a file was not read.
enum class FileFault { None, Missing, Folder, NotRegular, TooLarge, Unreadable };

inline constexpr std::size_t MEGABYTE = std::size_t{1} << 20;
/// The most that `readFile` reads unless told otherwise.
inline constexpr std::size_t MAX_FILE_BYTES = 256 * MEGABYTE;

/// The bytes of a regular file, or the fault that kept them back.
struct FileContent {
    Bytes bytes;
    FileFault fault = FileFault::None;
};

/// The whole of a regular file of at most `maxBytes`. A path that names anything else is not opened, and what is opened
/// must be the file that was judged, so that a pipe or a device put in its place is never read: either could block or
/// never end.
FileContent readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

/// The whole of a regular file; nothing when it is missing, cannot be read or is larger than `maxBytes`.
std::optional<Bytes> readFile(const std::filesystem::path& path, std::size_t maxBytes = MAX_FILE_BYTES);

/// How a complaint goes on after the file's name, as "is not a regular file". `maxBytes` is in whole megabytes.
std::string faultText(FileFault fault, std::size_t maxBytes);

} // namespace pelvorn
