#include "window/VirtualScreen.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace pelvorn {

namespace {

/// A connection of the test's own to the screen's server.
struct Connection {
    Display* display = XOpenDisplay(nullptr);

    Connection() {
        if (!display) {
            throw std::runtime_error("cannot connect to the X server");
        }
    }
    Connection(const Connection&) = delete;
    ~Connection() { XCloseDisplay(display); }
};

/// Whether the leak checker runs as this process ends: on unless the last of its options in the environment turns it
/// off.
[[maybe_unused]] bool leakCheckerRuns() {
    constexpr std::string_view FLAG = "detect_leaks=";
    const char* options = std::getenv("ASAN_OPTIONS");
    const std::string_view text = options ? options : "";
    const auto at = text.rfind(FLAG);
    if (at == std::string_view::npos) {
        return true;
    }
    const std::string_view value = text.substr(at + FLAG.size());
    return !(value.starts_with("0") || value.starts_with("false"));
}

/// The server, once a case that shows a window is known to run without the leak checker, whose tracer now and then
/// crashes on the threads that the GL driver leaves running.
std::vector<std::string> serverCommand(int width, int height, const std::filesystem::path& folder) {
#ifdef __SANITIZE_ADDRESS__
    if (leakCheckerRuns()) {
        throw std::logic_error("a case that shows a window belongs in the list of tests/window/CMakeLists.txt");
    }
#endif
    std::vector<std::string> command{"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", width, height)};
    command.insert(command.end(), {"-fbdir", folder.string(), "-nolisten", "tcp", "-nocursor", "-noreset"});
    return command;
}

} // namespace

VirtualScreen::VirtualScreen(int width, int height)
    : width_(width), height_(height), server_(serverCommand(width, height, folder_.path()), folder_.path() / "output") {
    // Once it takes connections, the server prints the number that it found free on a line of its own.
    std::string display;
    eventually([&] {
        std::istringstream lines(server_.output());
        for (std::string line; std::getline(lines, line) && !lines.eof();) {
            display = !line.empty() && line.find_first_not_of("0123456789") == std::string::npos ? line : display;
        }
        return !display.empty() || !server_.isRunning();
    });
    if (display.empty()) {
        throw std::runtime_error("Xvfb did not start: " + server_.output());
    }
    setenv("DISPLAY", (":" + display).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualScreen::~VirtualScreen() {
    unsetenv("DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

PixelBuffer VirtualScreen::look(const PixelArea& area) const {
    // The server's frame buffer is this file, which ends with the rows of pixels.
    std::ifstream file(folder_.path() / "Xvfb_screen0", std::ios::binary);
    constexpr std::streamsize PIXEL_SIZE = sizeof(Pixel);
    PixelBuffer seen(area.width(), area.height());
    for (int y = area.top; y < area.bottom; ++y) {
        const auto row = seen.pixels().subspan((y - area.top) * area.width(), area.width());
        file.seekg(((y - height_) * width_ + area.left) * PIXEL_SIZE, std::ios::end);
        file.read(reinterpret_cast<char*>(row.data()), area.width() * PIXEL_SIZE);
        for (Pixel& pixel : row) {
            pixel |= 0xFF000000;
        }
    }
    return seen;
}

std::optional<Extent> VirtualScreen::smallestSizeAskedFor(const std::string& title) const {
    ChildProcess search({"xdotool", "search", "--name", title}, folder_.path() / "search");
    if (search.exitCode() != 0) {
        throw std::runtime_error("no window is called " + title);
    }
    const Connection connection;
    XSizeHints hints{};
    long given = 0;
    if (XGetWMNormalHints(connection.display, std::stoul(search.output()), &hints, &given) == 0 ||
        (hints.flags & PMinSize) == 0) {
        return std::nullopt;
    }
    return Extent{hints.min_width, hints.min_height};
}

void VirtualScreen::leaveUsable(const PixelArea& area) const {
    const Connection connection;
    const long workArea[] = {area.left, area.top, area.width(), area.height()};
    XChangeProperty(connection.display, DefaultRootWindow(connection.display),
                    XInternAtom(connection.display, "_NET_WORKAREA", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(workArea), 4);
    XSync(connection.display, False);
}

} // namespace pelvorn
