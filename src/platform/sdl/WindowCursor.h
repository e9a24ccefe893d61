#pragma once

#include "platform/sdl/Sdl.h"

#include <cstdint>
#include <string>

namespace pelvorn {

class Cursors;

/// Keeps the window's real cursor as the stage wants it.
class WindowCursor {
public:
    /// `now`, in milliseconds, drives animated cursors.
    void update(const Cursors& cursors, double now);

private:
    SdlPointer<SDL_Cursor> cursor_;
    std::string name_ = "arrow";
    /// Of the picture shown; 0 for one of the system's cursors.
    std::uint64_t revision_ = 0;
};

} // namespace pelvorn
