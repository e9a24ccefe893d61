#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Recipe.h"

namespace pelvorn::bake {

/// The largest magnitude among the channels at one frame.
double peakAt(const Audio& audio, std::size_t frame);

/// The largest magnitude of any sample.
double peakOf(const Audio& audio);

/// Loudness in LUFS as two speakers play it: of an effect's loudest fifth of a second, of the whole of other forms.
double loudnessOf(const Audio& audio, Form form);

} // namespace pelvorn::bake
