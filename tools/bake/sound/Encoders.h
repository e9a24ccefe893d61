#pragma once

#include "bake/sound/Audio.h"

#include <string>

namespace pelvorn::bake {

/// The bytes of a 16-bit PCM WAVE file with the plain 44-byte header.
std::string encodeWave(const Audio& audio);

/// The bytes of an Ogg Vorbis file.
std::string encodeVorbis(const Audio& audio);

} // namespace pelvorn::bake
