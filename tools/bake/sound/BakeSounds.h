#pragma once

#include <filesystem>

namespace pelvorn::bake {

/// Writes every sound of one Lua source into `outDir`: an effect or a loop as NAME.wav, music as NAME.ogg.
/// Throws with the file and the reason, before anything is written, when the source is malformed.
void bakeSounds(const std::filesystem::path& source, const std::filesystem::path& outDir);

} // namespace pelvorn::bake
