#include "platform/storage/ReadFile.h"

#include <fstream>

namespace pelvorn {

std::optional<Bytes> readFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Asking for the size first also turns away pipes and devices, which could block or never end.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > maxBytes) {
        return std::nullopt;
    }
    Bytes bytes(size);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace pelvorn
