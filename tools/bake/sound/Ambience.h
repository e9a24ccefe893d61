#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Recipe.h"

namespace pelvorn::bake {

/// Seconds until the room has fallen silent after the last voice.
double ringOutTime(const Room& room);

/// Adds ever duller repeats of `send`, which has the mix's length; in stereo they bounce from side to side.
void addEcho(Audio& mix, const Samples& send, const Room& room);

/// Adds the reverberation of `send`, which has the mix's length; in stereo it differs between the sides.
void addReverb(Audio& mix, const Samples& send, const Room& room);

} // namespace pelvorn::bake
