/*
 * Takes the benchmark's figures from the game itself, mostly with a bot at play, by reading frame
 * statistics, clocks, the heap or the resource usage of a child process. Each measurement builds a
 * game of its own, and those that need steady play warm it up before they sample. Only peak memory
 * is measured in forked children; the rest runs in the calling process.
 */
#include "bench/Measurements.h"

#include "app/Main.h"
#include "bench/BotRun.h"
#include "bench/HeapInUse.h"
#include "bench/PlainLoop.h"
#include "game/components/logic/LogicComponent.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/sdl/DesktopHost.h"
#include "platform/sdl/DesktopLoop.h"
#include "platform/sdl/Window.h"
#include "platform/stage/Stage.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelvorn {

namespace {

// Works on a copy, because nth_element reorders it. An even count gives the upper of the two
// middle values: 4, 1, 3, 2 gives 3. There must be at least one sample, or the result would be
// read from past the end.
double median(std::vector<double> samples) {
    const auto middle = samples.begin() + std::ssize(samples) / 2;
    std::ranges::nth_element(samples, middle);
    return *middle;
}

double millisOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

DriverOptions windowed(int width, int height) {
    DriverOptions options{.window = true};
    options.settings.stageWidth = width;
    options.settings.stageHeight = height;
    return options;
}

double peakMegabytesOf(const std::function<void()>& work) {
    // The child gets a copy of any buffered output, and would print it a second time if something
    // there flushed it.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        try {
            work();
        } catch (const std::exception& error) {
            warn("{}", error.what());
            // Unlike exit, this skips the exit handlers and static destructors that the child
            // inherited from its parent.
            _exit(EXIT_FAILURE);
        }
        _exit(EXIT_SUCCESS);
    }
    int status = -1;
    rusage usage{};
    // The status is 0 only after an exit with code 0, so a thrown error and a death by signal both
    // end up here.
    if (child < 0 || wait4(child, &status, 0, &usage) < 0 || status != 0) {
        throw std::runtime_error("a memory measurement failed");
    }
    // Linux reports the peak in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// The plain loop with no game around it: a window, and the two atlases of a run.
void drawAtlasesPlainly(int frames) {
    Settings settings = virtualDefaults();
    const Window window(settings);
    std::array<Atlas, 2> atlases{
        {{"", Assets().picture("bd_world_cowboy_atlas")}, {"", Assets().picture("bd_gui_atlas")}}};
    std::array<Texture, 2> textures;
    DrawList sprites;
    for (std::size_t i = 0; i < atlases.size(); ++i) {
        // The sprites point to the textures and these to the atlases, so both arrays have to stay
        // in place while the loop draws.
        textures[i].atlas = &atlases[i];
        textures[i].width = DESIGN_WIDTH;
        textures[i].height = DESIGN_HEIGHT;
        sprites.push_back(
            {&textures[i], DESIGN_WIDTH / 2.0F, DESIGN_HEIGHT / 2.0F, DESIGN_WIDTH, DESIGN_HEIGHT, 1, 1, 1, 1});
    }
    PlainLoop plain(*window.renderer());
    for (int frame = 0; frame < frames; ++frame) {
        plain.draw(sprites);
    }
}

/// The heap without the driver's reports, which pile up until they are taken.
std::int64_t heapWithoutReports(Driver& driver) {
    driver.takeLog();
    driver.takeSounds();
    return heapInUse();
}

} // namespace

PlayCost measurePlay(int frames) {
    BotRun run;
    const LogicComponent& logic = *run.driver().logic();
    PlayCost cost;
    std::vector<double> updates;
    for (const Theme& theme : themes()) {
        run.warmUp(theme.name);
        for (int frame = 0; frame < frames; ++frame) {
            // Read before the frame, to tell afterwards whether it brought a kill or a new track.
            const auto kills = logic.killCount;
            const Sound track = logic.musicAS.clip;
            const FrameStats stats = run.playFrame();
            cost.musicChanges += logic.musicAS.clip != track ? 1 : 0;
            const bool ranHook = logic.callback_onEnemyDeath && logic.killCount != kills;
            // A frame with a kill while a hook is set loses all its allocations from the count,
            // not just the hook's. Its time and draw calls still count.
            cost.allocations += ranHook ? 0 : stats.allocations;
            cost.mostDrawCalls = std::max(cost.mostDrawCalls, stats.drawCalls);
            updates.push_back(stats.updateMicros);
        }
    }
    cost.frames = std::ssize(updates);
    cost.medianUpdateMicros = median(updates);
    return cost;
}

WindowCost measureWindow(int width, int height, int frames) {
    BotRun run(windowed(width, height));
    PlainLoop plain(*run.driver().window()->renderer());
    std::vector<double> game, reference;
    int mostDrawCalls = 0;
    for (const Theme& theme : themes()) {
        run.warmUp(theme.name);
        for (int frame = 0; frame < frames; ++frame) {
            const FrameStats stats = run.playFrame();
            game.push_back(stats.frameMicros / 1000);
            mostDrawCalls = std::max(mostDrawCalls, stats.drawCalls);
            // The draw list is still that of the game's frame just before, so both times are for
            // the same sprites.
            reference.push_back(millisOf([&] { plain.draw(platform().gpu().drawList()); }));
        }
    }
    return {median(game), median(reference), mostDrawCalls};
}

FirstLoads measureFirstLoads() {
    BotRun run;
    LogicComponent& logic = *run.driver().logic();
    const auto raise = [&](double& slowest, const std::function<void()>& load) {
        // The time covers the load and the step after it, so work that the load leaves to the next
        // frame counts too.
        slowest = std::max(slowest, millisOf([&] { load(), run.driver().step(); }));
    };
    FirstLoads loads;
    // Goes through a copy, so that the loop does not depend on the list staying unchanged while a
    // level loads.
    for (const std::string& name : std::vector(logic.levelNameArr)) {
        raise(loads.worldMillis, [&] { logic.level_load(name); });
    }
    for (const std::string_view code : lang_names) {
        raise(loads.languageMillis, [&] { logic.checkAsset(atlasPath(textAtlasId(code))); });
    }
    return loads;
}

PeakMemory measurePeakMemory(int frames) {
    // The run is built inside the child, so its peak includes the start-up and the warm-up, and
    // nothing of it remains in the parent when the plain loop is forked.
    const auto play = [frames] {
        BotRun run(windowed(DESIGN_WIDTH, DESIGN_HEIGHT));
        run.warmUp("cowboy");
        for (int frame = 0; frame < frames; ++frame) {
            run.playFrame();
        }
    };
    return {peakMegabytesOf(play), peakMegabytesOf([frames] { drawAtlasesPlainly(frames); })};
}

/// As a player does: an ad left open would stand on the stage through all later restarts, and be counted as growth.
void closeAnAd(Driver& driver) {
    Input& input = driver.platform().stage().input();
    // The step between press and release gives the game a frame in which the finger is down.
    input.pressFinger(0, 1, 1);
    driver.step();
    input.releaseFinger(0);
    driver.step();
}

HeapGrowth measureGrowth(int fewerRestarts, int moreRestarts) {
    BotRun run;
    Driver& driver = run.driver();
    LogicComponent& logic = *driver.logic();
    run.warmUp("cowboy");
    // Restarts the level `count` times and reads the heap at the end. The reports are dropped
    // after every restart too, so that they do not pile up over a long batch.
    const auto heapAfter = [&](int count) {
        for (int i = 0; i < count; ++i) {
            logic.level_restart();
            logic.levelStartWaiting = START_TOUCHED;
            // Long enough to lose the run, save, and see the level-failed page.
            driver.step(std::int64_t{4} * Platform::FRAME_RATE);
            closeAnAd(driver);
            heapWithoutReports(driver);
        }
        return heapWithoutReports(driver);
    };
    const auto fewer = heapAfter(fewerRestarts);
    // The second batch adds only the missing restarts: for 500 and 2000 it does 1500, and the
    // growth is divided by those. The two counts must differ, as their difference is the divisor.
    const auto bytes = heapAfter(moreRestarts - fewerRestarts) - fewer;
    return {static_cast<double>(bytes) / (moreRestarts - fewerRestarts), bytes};
}

Pacing measurePacing(double seconds) {
    // Declared first and so destroyed last, after the window, the platform and the game that use
    // the folder.
    const TemporaryFolder data;
    Settings settings = virtualDefaults();
    settings.dataDir = data.path();
    Window window(settings, Window::Sync::VerticalBlank);
    DesktopHost host;
    Platform platform(settings, host);
    const Main document;

    // Start-up is over after the first second.
    const int first = Platform::FRAME_RATE;
    const int span = toInt(seconds * Platform::FRAME_RATE);
    Pacing pacing;
    int frame = 0;
    double since = 0;
    std::clock_t workSince = 0;
    // Only three frames do anything. At 60 frames a second and 5 seconds, frame 60 starts the
    // clocks, frame 360 ends the span with focus and takes the focus away, and frame 660 ends the
    // span without it and closes the loop.
    runDesktopLoop(platform, window, [&] {
        const double elapsed = (host.milliseconds() - since) / 1000;
        if (++frame == first + span) {
            pacing.framesPerSecond = span / elapsed;
            platform.stage().input().focus(false);
        } else if (frame == first + 2 * span) {
            // std::clock counts the processor time of all the process's threads, so the share is
            // of one core and could exceed 1.
            pacing.unfocusedCoreShare = static_cast<double>(std::clock() - workSince) / CLOCKS_PER_SEC / elapsed;
            platform.stage().input().close();
        } else if (frame != first) {
            return;
        }
        // Both clocks start anew here for the next span. Until the first of the three frames has
        // passed, `elapsed` means nothing and is not used.
        since = host.milliseconds();
        workSince = std::clock();
    });
    return pacing;
}

} // namespace pelvorn
