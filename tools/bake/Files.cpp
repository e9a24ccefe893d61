/*
 * Reads, writes and lists files for the bake steps, throwing an error that names the path when a
 * file cannot be read or written.
 */
#include "bake/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pelvorn::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Some platforms open a folder as a stream without complaint, hence the second test.
    if (!file || !fs::is_regular_file(path)) {
        throw std::runtime_error(path.string() + ": cannot be read");
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path());
    }
    // An interrupted build must not leave half a file that looks up to date.
    const fs::path unfinished = path.string() + ".tmp";
    std::ofstream file(unfinished, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // One test after closing covers opening, writing and the final flush. On failure the target
    // keeps its old content.
    if (!file) {
        throw std::runtime_error(path.string() + ": cannot be written");
    }
    fs::rename(unfinished, path);
}

// Looks in the folder itself, not in subfolders, and a missing folder gives an empty list. The
// extension includes its dot.
std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().extension() == extension) {
                files.push_back(entry.path());
            }
        }
    }
    // Directory order is unspecified, so sorting keeps results repeatable.
    std::ranges::sort(files);
    return files;
}

} // namespace pelvorn::bake
