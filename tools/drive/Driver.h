#pragma once

#include "drive/Backlog.h"
#include "drive/VirtualDevice.h"
#include "drive/WaveRecorder.h"
#include "platform/Signal.h"

namespace pelvorn {

class LogicComponent;
class Main;
class Window;

struct DriverOptions {
    Settings settings = virtualDefaults();
    /// The wall clock at launch, in milliseconds since the epoch.
    double now = VirtualHost::DEFAULT_EPOCH;
    /// Every frame is also drawn and presented in a real window, unpaced.
    bool window = false;
};

/// What one frame cost the game.
struct FrameStats {
    /// Input, events, the engine's pass and building the draw list.
    double updateMicros = 0;
    /// The update, mixing the frame's sound and, with a window, drawing and presenting.
    double frameMicros = 0;
    /// On the heap, in the update and the mix.
    std::int64_t allocations = 0;
    /// The window's, when it drew the frame; otherwise those that a window would make without a kept picture.
    int drawCalls = 0;
};

/// One launch of the real game, from `Main` down, on a virtual clock. There is one at a time, and it takes over the
/// trace log.
class Driver {
public:
    /// Throws `WindowError` when a window is asked for and cannot be had.
    explicit Driver(DriverOptions options = {});
    ~Driver();

    Platform& platform() { return device_.platform(); }
    VirtualHost& host() { return device_.host(); }
    /// Null without a window.
    Window* window() { return window_.get(); }
    /// With a window: whether frames are drawn in it, which a long lead-in can do without.
    void setPresenting(bool presenting) { presenting_ = presenting; }
    /// Null before it exists, and once the game has shut down.
    LogicComponent* logic() const;

    void step(std::int64_t frames = 1);
    /// How many frames have run.
    std::int64_t frame() const { return frame_; }
    /// Of the last frame.
    FrameStats stats();

    /// Each gives what has come since the last call.
    std::vector<std::string> takeLog() { return log_.take(); }
    std::vector<std::string> takeSounds() { return sounds_.take(); }
    std::vector<std::string> takeOpened() { return std::exchange(host().opened, {}); }

    /// Submits a console line and gives the lines it printed, with line breaks between them. Throws while the game has
    /// no console.
    std::string console(std::string_view line);
    /// These throw when the file cannot be written. A recording is a whole file after every `step`.
    void screenshot(const std::filesystem::path& path);
    void recordAudio(const std::filesystem::path& path) { recorder_.emplace(path); }

private:
    /// Routes the trace log into a backlog for as long as it lives.
    class TraceCapture : public Backlog {
    public:
        explicit TraceCapture(bool echo);
        ~TraceCapture();
        TraceCapture(const TraceCapture&) = delete;
        TraceCapture& operator=(const TraceCapture&) = delete;
    };

    void runFrame();

    TraceCapture log_;
    Backlog sounds_;
    std::unique_ptr<Window> window_;
    VirtualDevice device_;
    Connection soundListener_;
    std::unique_ptr<Main> main_;
    std::optional<WaveRecorder> recorder_;
    std::int64_t frame_ = 0;
    FrameStats stats_;
    bool presenting_ = true;
};

} // namespace pelvorn
