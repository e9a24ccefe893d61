/*
 * Adds echo and reverb to a mix from a single send signal. Both effects add to what the mix holds
 * and run for the length of the send, so each side of the mix needs at least as many frames, and a
 * tail is heard only as far as the send has frames left for it. ringOutTime tells how long that
 * tail may last.
 */
#include "bake/sound/Ambience.h"

#include "bake/sound/DelayLine.h"
#include "bake/sound/Filter.h"

#include <algorithm>
#include <array>

namespace pelvorn::bake {
namespace {

constexpr double ECHO_BRIGHTNESS = 3500;
constexpr double WALL_BRIGHTNESS = 5500;
constexpr double REVERB_LOW_CUT = 180;
constexpr double SOFT_KNEE = 0.5;
constexpr double REVERB_GAIN = 0.2;
constexpr double SCATTER = 0.6;

// Lengths in frames. They are primes, so that no two paths keep meeting on one pitch.
constexpr std::array<std::size_t, 8> REFLECTIONS{1009, 1153, 1301, 1447, 1597, 1741, 1901, 2053};
constexpr std::array<std::size_t, 4> DIFFUSERS{131, 239, 379, 541};
// Added per further side, so that the sides ring at different lengths and sound apart.
constexpr std::size_t SIDE_OFFSET = 30;

/// Adds what comes back of `send` from between two walls `length` frames apart.
void addReflections(Samples& wet, const Samples& send, std::size_t length, double decay) {
    // What should remain after one trip along the path, so long and short paths fade at the same
    // pace.
    const double feedback = remainderAfter(toSeconds(length), decay);
    DelayLine path(length);
    Filter wall(Passband::Low, WALL_BRIGHTNESS, SOFT_KNEE);
    for (std::size_t frame = 0; frame < wet.size(); ++frame) {
        const double heard = wall.process(path.oldest());
        path.push(send[frame] + feedback * heard);
        wet[frame] += heard;
    }
}

/// Smears single reflections into a wash without colouring them.
void diffuse(Samples& wet, std::size_t length) {
    DelayLine path(length);
    // An all-pass filter: a lone 1 comes out as -0.6 at once, 0.64 after one length and 0.384
    // after two.
    for (double& sample : wet) {
        const double inner = sample + SCATTER * path.oldest();
        sample = path.oldest() - SCATTER * inner;
        path.push(inner);
    }
}

} // namespace

double ringOutTime(const Room& room) {
    // Solves feedback ^ repeats = remainderAfter(1, 1). The feedback has to be below 1; at 0 only
    // the first echo counts.
    const double repeats = room.echoFeedback > 0 ? std::log(remainderAfter(1, 1)) / std::log(room.echoFeedback) : 0;
    return std::max(room.reverbTime, room.echoTime * (1 + repeats));
}

void addEcho(Audio& mix, const Samples& send, const Room& room) {
    const std::size_t length = toFrames(room.echoTime);
    std::vector<DelayLine> paths(mix.size(), DelayLine(length));
    Filter distance(Passband::Low, ECHO_BRIGHTNESS, SOFT_KNEE);
    for (std::size_t frame = 0; frame < send.size(); ++frame) {
        // The sides form a ring, each feeding the next and the last feeding the first. With two
        // sides and a feedback of 0.5, echoes alternate between them at about 1, 0.5 and 0.25, and
        // lose more treble with each pass through the filter.
        double input = distance.process(send[frame] + room.echoFeedback * paths.back().oldest());
        for (std::size_t side = 0; side < mix.size(); ++side) {
            const double heard = paths[side].oldest();
            paths[side].push(input);
            mix[side][frame] += heard;
            input = room.echoFeedback * heard;
        }
    }
}

void addReverb(Audio& mix, const Samples& send, const Room& room) {
    for (std::size_t side = 0; side < mix.size(); ++side) {
        Samples wet(send.size());
        for (const std::size_t length : REFLECTIONS) {
            addReflections(wet, send, length + side * SIDE_OFFSET, room.reverbTime);
        }
        // The diffusers run one after another on the summed reflections, whereas the reflections
        // each start from the send.
        for (const std::size_t length : DIFFUSERS) {
            diffuse(wet, length + side * SIDE_OFFSET);
        }
        Filter lowCut(Passband::High, REVERB_LOW_CUT, SOFT_KNEE);
        for (std::size_t frame = 0; frame < wet.size(); ++frame) {
            mix[side][frame] += REVERB_GAIN * lowCut.process(wet[frame]);
        }
    }
}

} // namespace pelvorn::bake
