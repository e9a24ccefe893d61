#include "bake/sound/Mastering.h"

#include "bake/sound/Filter.h"
#include "bake/sound/Meter.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace pelvorn::bake {
namespace {

constexpr double RUMBLE_CORNER = 28;
constexpr double RUMBLE_RESONANCE = 0.6;
constexpr double INAUDIBLE_DECIBELS = -48; // Below the sound's own peak.
constexpr double FADE_OUT = 0.015;

// Seconds that the limiter would take from a full dip back to no dip, before a peak and after it.
constexpr double LIMITER_LOOK_AHEAD = 0.004;
constexpr double LIMITER_RECOVERY = 0.03;
constexpr int MOST_LEVEL_PASSES = 12;
constexpr double LOUDNESS_TOLERANCE = 0.2;

void removeRumble(Samples& channel) {
    Filter filter(Passband::High, RUMBLE_CORNER, RUMBLE_RESONANCE);
    for (double& sample : channel) {
        sample = filter.process(sample);
    }
}

/// Lays whatever rings past the period over the start, where the next round would hear it.
void foldIntoLoop(Samples& channel, std::size_t period) {
    for (std::size_t frame = period; frame < channel.size(); ++frame) {
        channel[frame % period] += channel[frame];
    }
    channel.resize(period);
}

void endInSilence(Audio& mix) {
    const double inaudible = peakOf(mix) * toGain(INAUDIBLE_DECIBELS);
    std::size_t end = mix.front().size();
    while (peakAt(mix, end - 1) < inaudible) {
        --end;
    }
    const std::size_t fade = toFrames(FADE_OUT);
    for (Samples& channel : mix) {
        channel.resize(end + fade);
        for (std::size_t left = 0; left < fade; ++left) {
            channel[channel.size() - 1 - left] *= static_cast<double>(left) / static_cast<double>(fade);
        }
    }
}

/// Keeps the gains from rising faster than `recovery` allows. The first round lets a loop's end reach its start.
void easeRises(Samples& gains, double recovery, bool wraps) {
    const double rise = 1 / (recovery * SAMPLE_RATE);
    double previous = 1;
    for (int round = wraps ? 0 : 1; round < 2; ++round) {
        for (double& gain : gains) {
            previous = gain = std::min(gain, previous + rise);
        }
    }
}

/// Amplifies the mix, dipping smoothly round each peak that would pass the ceiling.
Audio limited(Audio mix, double gain, const Recipe& recipe) {
    const double room = toGain(recipe.ceiling) / gain;
    Samples dips(mix.front().size());
    for (std::size_t frame = 0; frame < dips.size(); ++frame) {
        dips[frame] = room / std::max(room, peakAt(mix, frame));
    }
    for (const double recovery : {LIMITER_RECOVERY, LIMITER_LOOK_AHEAD}) {
        easeRises(dips, recovery, recipe.form == Form::Loop);
        std::ranges::reverse(dips);
    }
    for (Samples& channel : mix) {
        for (std::size_t frame = 0; frame < dips.size(); ++frame) {
            channel[frame] *= gain * dips[frame];
        }
    }
    return mix;
}

// Limiting takes some loudness away again, so the gain is found in passes.
Audio levelled(const Audio& mix, const Recipe& recipe) {
    double decibels = recipe.loudness - loudnessOf(mix, recipe.form);
    for (int pass = 0; pass < MOST_LEVEL_PASSES; ++pass) {
        Audio result = limited(mix, toGain(decibels), recipe);
        const double missing = recipe.loudness - loudnessOf(result, recipe.form);
        if (missing < LOUDNESS_TOLERANCE) {
            return result;
        }
        decibels += missing;
    }
    throw std::runtime_error(fmt::format("cannot reach {} LUFS under {} dBFS", recipe.loudness, recipe.ceiling));
}

} // namespace

void master(Audio& mix, const Recipe& recipe) {
    if (peakOf(mix) == 0) {
        throw std::runtime_error("is silent");
    }
    std::ranges::for_each(mix, removeRumble);
    if (recipe.form == Form::Loop) {
        foldIntoLoop(mix.front(), toFrames(recipe.period));
    }
    mix = levelled(mix, recipe);
    if (recipe.form != Form::Loop) {
        endInSilence(mix);
    }
}

} // namespace pelvorn::bake
