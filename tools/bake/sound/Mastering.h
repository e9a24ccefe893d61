#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Recipe.h"

namespace pelvorn::bake {

/// Finishes a raw mix: no offset, the recipe's loudness under its ceiling, and an end that is silent or, for a loop,
/// runs into the start. Throws when the mix is silent or cannot be that loud under that ceiling.
void master(Audio& mix, const Recipe& recipe);

} // namespace pelvorn::bake
