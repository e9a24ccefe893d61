/*
 * Runs the game frame by frame, with no waiting in between. Each frame takes the window's events
 * if there is a window, updates the game, and then mixes the sound while a window that presents is
 * busy drawing. Trace lines, started sounds and the frame's costs gather in members, which the
 * caller reads between steps.
 */
#include "drive/Driver.h"

#include "app/Main.h"
#include "engine/console/GameConsole.h"
#include "engine/core/GameEngine.h"
#include "game/components/logic/LogicComponent.h"
#include "platform/Log.h"
#include "platform/gpu/Gpu.h"
#include "platform/sdl/Window.h"
#include "platform/sound/Mixer.h"
#include "platform/stage/Png.h"
#include "platform/stage/Screenshot.h"
#include "platform/stage/SpriteBatch.h"
#include "platform/stage/Stage.h"

#include <chrono>

namespace pelvorn {

namespace {

using Clock = std::chrono::steady_clock;

double microsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

} // namespace

Driver::TraceCapture::TraceCapture(bool echo) {
    Log::traceSink = [this, echo](std::string_view line) {
        add(line);
        if (echo) {
            const AllocationCounter uncounted(nullptr);
            fmt::print(stderr, "{}\n", line);
        }
    };
}

Driver::TraceCapture::~TraceCapture() {
    Log::traceSink = nullptr;
}

// The order of the members matters here. The log is captured first, so that it also catches what
// the later members trace, the window reads the settings before they are moved into the device,
// and the sound listener is in place before `Main` is built.
Driver::Driver(DriverOptions options)
    : log_(options.settings.verbose), window_(options.window ? std::make_unique<Window>(options.settings) : nullptr),
      device_(std::move(options.settings), options.now),
      soundListener_(platform().mixer().onStart.connect([this](std::string_view name) { sounds_.add(name); })),
      main_(std::make_unique<Main>()) {}

Driver::~Driver() = default;

LogicComponent* Driver::logic() const {
    GameObject* object = GameEngine::instance ? GameEngine::instance->getObjectByName("logic") : nullptr;
    return object ? object->getComponent<LogicComponent>() : nullptr;
}

void Driver::step(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i) {
        runFrame();
    }
    // Once a step, not once a frame, so a long step rewrites the header a single time. A step of 0
    // frames still gets here.
    if (recorder_) {
        recorder_->flush();
    }
}

void Driver::runFrame() {
    if (window_) {
        window_->pollEvents(platform());
    }
    ++frame_;
    stats_ = {};
    const auto start = Clock::now();
    {
        // Counts up to the end of this block. The window's work below falls between two counters,
        // so its allocations are left out.
        const AllocationCounter counter(&stats_.allocations);
        device_.runFrame();
        stats_.updateMicros = microsSince(start);
    }
    // The sound is mixed while the card draws, as the desktop loop does.
    const bool presents = window_ && presenting_;
    if (presents) {
        window_->handOver(platform());
    }
    std::span<const float> sound;
    {
        const AllocationCounter counter(&stats_.allocations);
        sound = device_.mixFrame();
    }
    if (presents) {
        window_->show();
    }
    // Taken before the recorder gets the sound, so that recording does not add to the frame's
    // time.
    stats_.frameMicros = microsSince(start);
    if (recorder_) {
        recorder_->append(sound);
    }
}

FrameStats Driver::stats() {
    const Stage& stage = platform().stage();
    stats_.drawCalls = window_ && presenting_
                           ? window_->lastFrame().drawCalls
                           : countDrawCalls(platform().gpu().drawList(), stage.stageWidth(), stage.stageHeight());
    return stats_;
}

std::string Driver::console(std::string_view line) {
    GameConsole* gameConsole = GameEngine::instance ? GameEngine::instance->gameConsole.get() : nullptr;
    if (!gameConsole) {
        throw std::runtime_error("there is no console while the engine is not running");
    }
    std::string printed;
    const char* separator = "";
    // The first line gets the empty separator and later ones a line break: "a" and "b" give
    // "a\nb".
    const Connection listener = gameConsole->onPrint.connect(
        [&](std::string_view text) { printed.append(std::exchange(separator, "\n")).append(text); });
    gameConsole->submit(line);
    return printed;
}

void Driver::screenshot(const std::filesystem::path& path) {
    const Bytes png = encodePng(pelvorn::screenshot(platform().gpu().drawList(), platform().stage()));
    std::ofstream file(path, std::ios::binary);
    // Flushed before the test, as a full disk may show only when the buffer is written out.
    if (!(file << asText(png)).flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace pelvorn
