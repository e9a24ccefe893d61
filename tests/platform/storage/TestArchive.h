/*
 * Builds a zip archive from a list of entries by letting libzip write it to a temporary folder and
 * reading the file back.
 */
#pragma once

#include "drive/TemporaryFolder.h"
#include "platform/storage/ReadFile.h"

#include <string>

#include <zip.h>

namespace pelvorn {

struct ArchiveEntry {
    std::string path;
    Bytes bytes;
    zip_int32_t method = ZIP_CM_DEFLATE;
};

inline Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

inline Bytes archiveOf(const std::vector<ArchiveEntry>& entries) {
    const TemporaryFolder folder;
    const auto path = folder.path() / "archive.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const ArchiveEntry& entry : entries) {
        // The source only points at the entry's bytes, which are read in zip_close, so the entries
        // must live until then. The 0 leaves their ownership with the caller.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        zip_set_file_compression(archive, zip_file_add(archive, entry.path.c_str(), source, 0), entry.method, 1);
    }
    zip_close(archive);
    return readFile(path).value_or(Bytes());
}

} // namespace pelvorn
