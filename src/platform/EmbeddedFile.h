#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace pelvorn {

/// One baked asset inside the executable: a PNG picture, a WAVE or Vorbis sound, the font or the archive.
struct EmbeddedFile {
    std::string_view name;
    std::span<const std::uint8_t> bytes;
};

/// Everything that the bake step embedded, sorted by name. The `pelvorn_assets` target defines it.
std::span<const EmbeddedFile> embeddedFiles();

} // namespace pelvorn
