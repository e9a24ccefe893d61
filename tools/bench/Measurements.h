#pragma once

#include <cstdint>

namespace pelvorn {

/// Over `frames` frames of a busy run in each world.
struct PlayCost {
    double medianUpdateMicros = 0;
    /// Leaves out the kills that call a world's script hook. The changes of music count.
    std::int64_t allocations = 0;
    int musicChanges = 0;
    std::int64_t frames = 0;
    int mostDrawCalls = 0;
};
PlayCost measurePlay(int frames);

/// Medians of the same frames of a busy run in each world, `frames` in each, drawn into the same window by the game and
/// by the plain loop in turn.
struct WindowCost {
    double gameMillis = 0;
    double plainMillis = 0;
    /// The window's own, which keeps pictures of what stands still.
    int mostDrawCalls = 0;
};
WindowCost measureWindow(int width, int height, int frames);

/// The slowest frame that first loads a world, and a language, without drawing it.
struct FirstLoads {
    double worldMillis = 0;
    double languageMillis = 0;
};
FirstLoads measureFirstLoads();

/// Peak resident memory, each in a process of its own. Call it before anything else has used a window.
struct PeakMemory {
    double gameMegabytes = 0;
    double plainMegabytes = 0;
};
PeakMemory measurePeakMemory(int frames);

/// What the heap gains from `fewerRestarts` restarts to `moreRestarts`. A leak gains with every restart; what the
/// first restarts allocate once and keep, and what the allocator's bookkeeping varies by, do not grow with their
/// number.
struct HeapGrowth {
    double bytesPerRestart = 0;
    std::int64_t bytes = 0;
};
HeapGrowth measureGrowth(int fewerRestarts, int moreRestarts);

/// The real loop on the real clock: `seconds` with the focus, then as long without.
struct Pacing {
    double framesPerSecond = 0;
    double unfocusedCoreShare = 0;
};
Pacing measurePacing(double seconds);

} // namespace pelvorn
