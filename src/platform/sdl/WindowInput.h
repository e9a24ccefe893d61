#pragma once

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/Sdl.h"

namespace pelvorn {

class Input;

/// Passes an event of the user's to the stage's input and ignores any other. `windowSize` is in the units of the
/// mouse's position, which on a dense display are larger than the letterbox's pixels.
void passToInput(const SDL_Event& event, const Letterbox& letterbox, Point windowSize, Input& input);

} // namespace pelvorn
