#include "bench/Measurements.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <cstdlib>

namespace pelvorn {

namespace {

constexpr double FRAME_MILLIS = 1000.0 / Platform::FRAME_RATE;
/// Of the plain loop's frame.
constexpr double MOST_FRAME_SHARE = 0.7;

/// Of a core, while the window has lost the focus: little enough to leave the machine to what the player turned to.
/// The loop still wakes sixty times a second and mixes the muted music, which keeps its place, and that alone takes one
/// to two percent; drawing is what the lost focus saves.
constexpr double MOST_UNFOCUSED_SHARE = 0.05;

/// A quarter of the smallest block that the allocator hands out, so that a block left behind by every fourth restart
/// shows.
constexpr double MOST_GROWTH_PER_RESTART = 8;

struct Effort {
    int playFrames, windowFrames, fewerRestarts, moreRestarts;
    double pacedSeconds;
};
/// `windowFrames` in each world, except for peak memory.
constexpr Effort FULL{
    .playFrames = 3000, .windowFrames = 200, .fewerRestarts = 500, .moreRestarts = 2000, .pacedSeconds = 5};
constexpr Effort QUICK{.playFrames = 30, .windowFrames = 3, .fewerRestarts = 2, .moreRestarts = 4, .pacedSeconds = 0.2};

void printRow(std::string_view figure, std::string_view measured, std::string_view goal, std::string_view verdict) {
    fmt::print("{:<40}{:<36}{:<20}{}\n", figure, measured, goal, verdict);
    std::fflush(stdout);
}

void report(std::string_view figure, const std::string& measured, std::string_view goal, bool isMet) {
    printRow(figure, measured, goal, isMet ? "met" : "MISSED");
}

void printTable(const Effort& effort) {
    printRow("figure", "measured", "goal", "");
    const auto [gameMemory, plainMemory] = measurePeakMemory(effort.windowFrames);

    int mostDrawCalls = 0;
    for (const auto& [width, height] : {std::pair(800, 480), {1920, 1080}}) {
        const auto [game, plain, drawCalls] = measureWindow(width, height, effort.windowFrames);
        mostDrawCalls = std::max(mostDrawCalls, drawCalls);
        report(fmt::format("frame against a plain loop, {}x{}", width, height),
               fmt::format("{:.2f} ({:.2f} ms, {:.2f} ms)", game / plain, game, plain),
               fmt::format("at most {}", MOST_FRAME_SHARE), game <= MOST_FRAME_SHARE * plain);
    }

    const PlayCost play = measurePlay(effort.playFrames);
    report("update with draw list, median", fmt::format("{:.1f} us", play.medianUpdateMicros), "at most 33.3 us",
           play.medianUpdateMicros <= FRAME_MILLIS * 1000 / 500);
    report("heap allocations in steady play",
           fmt::format("{} in {} frames, {} new tracks", play.allocations, play.frames, play.musicChanges), "0",
           play.allocations == 0);
    mostDrawCalls = std::max(mostDrawCalls, play.mostDrawCalls);
    report("draw calls per frame, most", fmt::format("{}", mostDrawCalls), "at most 8", mostDrawCalls <= 8);

    const auto [world, language] = measureFirstLoads();
    report("first load of a world, slowest", fmt::format("{:.1f} ms", world), "under 16.7 ms", world < FRAME_MILLIS);
    report("first load of a language, slowest", fmt::format("{:.1f} ms", language), "under 16.7 ms",
           language < FRAME_MILLIS);

    report("peak memory above the plain loop",
           fmt::format("{:.1f} MB ({:.0f} MB, {:.0f} MB)", gameMemory - plainMemory, gameMemory, plainMemory),
           "at most 40 MB", gameMemory - plainMemory <= 40);
    const auto [perRestart, growth] = measureGrowth(effort.fewerRestarts, effort.moreRestarts);
    report(fmt::format("heap growth a restart, {} to {}", effort.fewerRestarts, effort.moreRestarts),
           fmt::format("{:+.2f} bytes ({:+} in all)", perRestart, growth),
           fmt::format("under {} bytes", MOST_GROWTH_PER_RESTART), perRestart < MOST_GROWTH_PER_RESTART);

    const auto [rate, share] = measurePacing(effort.pacedSeconds);
    report("paced frame rate", fmt::format("{:.2f} per second", rate), "60 within 1%",
           std::abs(rate / Platform::FRAME_RATE - 1) <= 0.01);
    report("processor use while unfocused", fmt::format("{:.2f}% of a core", share * 100),
           fmt::format("under {}%", MOST_UNFOCUSED_SHARE * 100), share < MOST_UNFOCUSED_SHARE);
}

} // namespace

} // namespace pelvorn

int main(int argc, char** argv) {
    using namespace pelvorn;
    try {
        const bool quick = argc == 2 && std::string_view(argv[1]) == "--quick";
        if (argc > 1 && !quick) {
            warn("the benchmark's only option is --quick");
            return 2;
        }
        printTable(quick ? QUICK : FULL);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        warn("{}", error.what());
        return EXIT_FAILURE;
    }
}
