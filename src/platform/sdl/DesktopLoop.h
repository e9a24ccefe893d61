#pragma once

#include <functional>

namespace pelvorn {

class Platform;
class Window;

/// From now on SIGINT and SIGTERM ask the stage to close, as the window's close button does.
void catchTerminationSignals();

/// Runs paced frames, with sound, until the platform exits, and gives the exit code. `afterFrame` may be empty.
int runDesktopLoop(Platform& platform, Window& window, const std::function<void()>& afterFrame = {});

} // namespace pelvorn
