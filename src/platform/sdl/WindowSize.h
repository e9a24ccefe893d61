#pragma once

#include "platform/Numbers.h"
#include "platform/sdl/Letterbox.h"

#include <algorithm>

namespace pelvorn {

/// A width and a height in the display's own units.
struct Extent {
    int width = 0;
    int height = 0;

    bool operator==(const Extent&) const = default;
};

/// The smallest stage that the game is laid out for; a smaller display shows it scaled down.
constexpr Extent SMALLEST_STAGE{800, 480};

/// How large a stage's window is on a display.
struct WindowSize {
    Extent opening;
    Extent smallest;
};

/// `usable` is the size of the display's usable area. The window opens at the stage's size, or where that does not
/// fit, as the largest window of the stage's shape that does; the stage is drawn scaled into it either way. It cannot
/// be made smaller than the smallest stage, nor than the display where that is smaller.
inline WindowSize windowSizeFor(Extent stage, Extent usable) {
    const Extent smallest{std::min(SMALLEST_STAGE.width, usable.width), std::min(SMALLEST_STAGE.height, usable.height)};
    Extent opening = stage;
    if (stage.width > usable.width || stage.height > usable.height) {
        const Rectangle fitted = Letterbox(stage.width, stage.height, usable.width, usable.height).area();
        opening = {toInt(fitted.width), toInt(fitted.height)};
    }
    return {{std::max(opening.width, smallest.width), std::max(opening.height, smallest.height)}, smallest};
}

} // namespace pelvorn
