#pragma once

#include "drive/TemporaryFolder.h"
#include "platform/stage/PixelBuffer.h"
#include "window/ChildProcess.h"

namespace pelvorn {

/// An X server of the test's own, on a free display number. Windows of this process and its children open on it.
class VirtualScreen {
public:
    VirtualScreen(int width, int height);
    ~VirtualScreen();

    /// What the screen shows right now.
    PixelBuffer look(const PixelArea& area) const;

private:
    int width_;
    int height_;
    TemporaryFolder folder_;
    ChildProcess server_;
};

} // namespace pelvorn
