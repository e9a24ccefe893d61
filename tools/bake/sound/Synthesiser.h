#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Recipe.h"

namespace pelvorn::bake {

/// The finished sound of a recipe: stereo for music, otherwise mono. One recipe always gives the same samples.
Audio synthesise(const Recipe& recipe);

} // namespace pelvorn::bake
