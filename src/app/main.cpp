/*
 * Starts the desktop program: options first, then the data folder, then the window and the
 * platform, and last the loop, whose result becomes the exit code.
 */
#include "app/Main.h"
#include "app/DataFolder.h"
#include "app/Options.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/sdl/DesktopHost.h"
#include "platform/sdl/DesktopLoop.h"
#include "platform/sdl/Window.h"

#include <cstdlib>

namespace pelvorn {

namespace {

int play(int argc, const char* const* argv) {
    catchTerminationSignals();
    Settings settings = desktopDefaults();
    if (const auto exitCode = readOptions(argc, argv, settings)) {
        return *exitCode;
    }
    if (settings.verbose) {
        Log::traceSink = [](std::string_view line) { fmt::print(stderr, "{}\n", line); };
    }
    // Kept in a local until play returns. Locals are destroyed in reverse order, so the document,
    // the platform and the window are gone before the folder is released.
    const auto dataFolder = holdDataFolder(settings.dataDir);
    if (!dataFolder) {
        return EXIT_NO_DATA_FOLDER;
    }

    Window window(settings, Window::Sync::VerticalBlank);
    DesktopHost host;
    Platform platform(settings, host);
    Main document;
    return runDesktopLoop(platform, window);
}

} // namespace

} // namespace pelvorn

int main(int argc, char** argv) {
    try {
        return pelvorn::play(argc, argv);
    } catch (const std::exception& error) {
        pelvorn::warn("{}", error.what());
        return EXIT_FAILURE;
    }
}
