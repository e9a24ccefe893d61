/*
 * Each turn of the loop takes in events, advances the platform, hands over a changed picture,
 * feeds the sound, shows the picture and sleeps until the next frame is due. A signal handler only
 * sets a flag, which the loop turns into a close request on the stage's input.
 */
#include "platform/sdl/DesktopLoop.h"

#include "platform/Platform.h"
#include "platform/sdl/AudioOutput.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/Window.h"
#include "platform/stage/Stage.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace pelvorn {

namespace {

std::atomic<bool> terminationRequested = false;

} // namespace

void catchTerminationSignals() {
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { terminationRequested = true; });
    }
}

int runDesktopLoop(Platform& platform, Window& window, const std::function<void()>& afterFrame) {
    const Host& clock = platform.host();
    AudioOutput audio(clock.milliseconds());
    FramePacer pacer(Platform::FRAME_RATE, clock.milliseconds());
    while (true) {
        window.pollEvents(platform);
        // Reading the flag also clears it, so one signal asks once and a later one asks again.
        if (terminationRequested.exchange(false)) {
            platform.stage().input().close();
        }
        platform.frame();
        if (afterFrame) {
            afterFrame();
        }
        // Checked before the hand-over, so the loop itself does not draw the frame that ends the
        // game.
        if (const auto code = platform.exitCode()) {
            return *code;
        }
        // The card draws while the sound is mixed.
        window.handOverIfChanged(platform);
        audio.feed(platform.mixer(), clock.milliseconds());
        window.show();
        std::this_thread::sleep_for(
            std::chrono::duration<double, std::milli>(pacer.delayAfterFrame(clock.milliseconds())));
    }
}

} // namespace pelvorn
