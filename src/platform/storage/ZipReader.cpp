#include "platform/storage/ZipReader.h"

#include "platform/Log.h"

#include <array>

#include <zip.h>

namespace pelvorn {

namespace {

constexpr std::size_t CHUNK_BYTES = 16384;

/// Why an entry gives no bytes.
class Refusal {
public:
    Refusal(std::string_view path, std::string* fault) : path_(path), fault_(fault) {}

    std::nullopt_t operator()(std::string_view reason) const {
        trace("archive entry \"{}\" cannot be read: {}", path_, reason);
        if (fault_) {
            *fault_ = reason;
        }
        return std::nullopt;
    }

private:
    std::string_view path_;
    std::string* fault_;
};

/// The size that an entry claims is not trusted: the limit applies to what really comes out.
std::optional<Bytes> readToEnd(zip_file_t& file, const Refusal& refuse) {
    Bytes bytes;
    std::array<std::uint8_t, CHUNK_BYTES> chunk{};
    while (const zip_int64_t count = zip_fread(&file, chunk.data(), chunk.size())) {
        if (count < 0) {
            return refuse(zip_file_strerror(&file));
        }
        if (bytes.size() + count > ZipReader::MAX_ENTRY_BYTES) {
            return refuse("it is too large");
        }
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
    }
    return bytes;
}

} // namespace

std::optional<ZipReader> ZipReader::open(Bytes archive) {
    auto reader = openBorrowed(archive);
    if (reader) {
        // Moving a vector leaves its bytes where they are.
        reader->copy_ = std::move(archive);
    }
    return reader;
}

std::optional<ZipReader> ZipReader::openBorrowed(ByteView archive) {
    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_error_t, void (*)(zip_error_t*)> errorGuard(&error, zip_error_fini);
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    // The library would take no bytes at all for an archive without entries.
    zip_t* opened = source && !archive.empty() ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!opened) {
        zip_source_free(source);
        trace("archive cannot be opened: {}", archive.empty() ? "it is empty" : zip_error_strerror(&error));
        return std::nullopt;
    }
    ZipReader reader;
    reader.archive_ = {opened, zip_discard};
    for (zip_int64_t i = 0, count = zip_get_num_entries(opened, 0); i < count; ++i) {
        if (const char* path = zip_get_name(opened, i, ZIP_FL_ENC_RAW)) {
            reader.indexes_.emplace(path, static_cast<std::uint64_t>(i));
        }
    }
    return reader;
}

std::vector<std::string> ZipReader::paths() const {
    std::vector<std::string> paths;
    for (zip_int64_t i = 0, count = zip_get_num_entries(archive_.get(), 0); i < count; ++i) {
        if (const char* path = zip_get_name(archive_.get(), i, ZIP_FL_ENC_RAW)) {
            paths.emplace_back(path);
        }
    }
    return paths;
}

bool ZipReader::contains(std::string_view path) const {
    return indexOf(path).has_value();
}

std::optional<Bytes> ZipReader::read(std::string_view path, std::string* fault) const {
    const auto index = indexOf(path);
    if (!index) {
        return std::nullopt;
    }
    const Refusal refuse(path, fault);
    zip_stat_t entry;
    if (zip_stat_index(archive_.get(), *index, 0, &entry) != 0) {
        return refuse(zip_strerror(archive_.get()));
    }
    if (entry.comp_method != ZIP_CM_STORE && entry.comp_method != ZIP_CM_DEFLATE) {
        return refuse("its compression method is not supported");
    }
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive_.get(), *index, 0),
                                                                 zip_fclose);
    return file ? readToEnd(*file, refuse) : refuse(zip_strerror(archive_.get()));
}

/// The library's own lookup goes by the names as it decodes them, so a name that is not UTF-8 would not be found
/// under the bytes that `paths` lists.
std::optional<std::uint64_t> ZipReader::indexOf(std::string_view path) const {
    const auto found = indexes_.find(std::string(path));
    return found == indexes_.end() ? std::nullopt : std::optional(found->second);
}

} // namespace pelvorn
