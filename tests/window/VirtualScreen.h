#pragma once

#include "drive/TemporaryFolder.h"
#include "platform/sdl/WindowSize.h"
#include "platform/stage/PixelBuffer.h"
#include "window/ChildProcess.h"

#include <optional>
#include <ostream>

namespace pelvorn {

inline void PrintTo(const Extent& extent, std::ostream* out) {
    *out << extent.width << "x" << extent.height;
}

/// An X server of the test's own, on a free display number. Windows of this process and its children open on it.
class VirtualScreen {
public:
    VirtualScreen(int width, int height);
    ~VirtualScreen();

    /// What the screen shows right now.
    PixelBuffer look(const PixelArea& area) const;

    /// The smallest size that the window of that title asks a window manager to keep it to, if it asks for one.
    std::optional<Extent> smallestSizeAskedFor(const std::string& title) const;
    /// Tells the windows on the screen that only that part of it is theirs, as a window manager does beside a panel.
    void leaveUsable(const PixelArea& area) const;

private:
    int width_;
    int height_;
    TemporaryFolder folder_;
    ChildProcess server_;
};

} // namespace pelvorn
