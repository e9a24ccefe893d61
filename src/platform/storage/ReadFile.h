#pragma once

#include "platform/Bytes.h"

#include <filesystem>
#include <optional>

namespace pelvorn {

/// The whole of a regular file; nothing when it is missing, cannot be read or is larger than `maxBytes`.
std::optional<Bytes> readFile(const std::filesystem::path& path, std::size_t maxBytes = std::size_t{256} << 20);

} // namespace pelvorn
