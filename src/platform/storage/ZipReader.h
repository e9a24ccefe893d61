#pragma once

#include "platform/Bytes.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

struct zip;

namespace pelvorn {

/// A ZIP archive in memory. Nothing here throws: whatever is damaged gives nothing and a log line.
class ZipReader {
public:
    static constexpr std::size_t MAX_ENTRY_BYTES = std::size_t{64} << 20;

    static std::optional<ZipReader> open(Bytes archive);
    /// Without a copy: the bytes must outlive the reader.
    static std::optional<ZipReader> openBorrowed(ByteView archive);

    /// The entries' paths, in the archive's order, byte for byte as they are stored, whatever their encoding.
    std::vector<std::string> paths() const;
    /// Paths are compared exactly, as they are stored.
    bool contains(std::string_view path) const;
    /// Inflated anew on every call. Only stored and deflated entries up to `MAX_ENTRY_BYTES` can be read; of an entry
    /// that cannot, `fault` learns why.
    std::optional<Bytes> read(std::string_view path, std::string* fault = nullptr) const;

private:
    ZipReader() = default;

    std::optional<std::uint64_t> indexOf(std::string_view path) const;

    Bytes copy_;
    std::unique_ptr<zip, void (*)(zip*)> archive_{nullptr, nullptr};
    /// Each stored name and the first entry under it.
    std::unordered_map<std::string, std::uint64_t> indexes_;
};

} // namespace pelvorn
