/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * contents.
 */
#include "drive/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

namespace pelvorn {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pelvorn-XXXXXX";
    // Replaces the X's in place, so `pattern` then holds the real name.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot create " + pattern);
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace pelvorn
