#pragma once

#include "platform/Settings.h"
#include "platform/stage/PixelBuffer.h"

#include <memory>
#include <stdexcept>

struct SDL_Renderer;

namespace pelvorn {

class Platform;

/// There is no display, or no window can be made on it. The message is one line for the user.
struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The desktop window that shows the stage, scaled to fit between black bars.
class Window {
public:
    /// With `VerticalBlank`, `present` waits for any display that is fast enough for the stage.
    enum class Sync { Immediate, VerticalBlank };

    /// With `settings.fullscreen` it writes the display's size into `settings` as the stage size, so make the
    /// platform afterwards. Throws `WindowError`.
    explicit Window(Settings& settings, Sync sync = Sync::Immediate);
    ~Window();

    /// Passes what the user did to the stage's input.
    void pollEvents(Platform& platform);
    /// Draws and shows the platform's last frame.
    void present(Platform& platform);
    /// The same, unless the window already shows that picture. Tells whether it drew.
    bool presentIfChanged(Platform& platform);

    /// `present` in two steps, so that the processor need not wait idle while the graphics card draws: this hands the
    /// frame to the card and returns while it is drawing, and `show` waits for the card and shows the frame. Between
    /// the two, do only work that leaves the frame as it is, such as mixing the sound.
    void handOver(Platform& platform);
    /// The same, unless the window already shows that picture. Tells whether it handed one over.
    bool handOverIfChanged(Platform& platform);
    /// Shows the frame handed over last; without one it does nothing.
    void show();

    /// For drawing into the same window by other means, as the benchmark's reference loop does.
    SDL_Renderer* renderer() const;

    /// What the window did for the last frame that it drew or captured.
    struct Report {
        int drawCalls = 0;
        /// What stands still at the back of the frame came from the picture kept of an earlier one.
        bool showedKeptPicture = false;
        /// The frame kept a picture of what stands still at its back, for the frames to come.
        bool tookPicture = false;
    };
    Report lastFrame() const;

    /// The sprites that opaque sprites above them hide are left out, and those that stand still at the back come from
    /// a picture kept of them. With `true` every sprite is drawn all the same, which changes no pixel: tests compare
    /// the two.
    void drawHiddenSprites(bool drawn);
    /// Draws the platform's last frame as `present` does, and gives the picture instead of showing it.
    PixelBuffer capture(Platform& platform);

private:
    class State;

    std::unique_ptr<State> state_;
};

} // namespace pelvorn
