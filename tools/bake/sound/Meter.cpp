/*
 * Measures peaks directly and loudness by way of a weighted power for each frame. The channels are
 * filtered separately and summed into one power curve, over which a window then slides to find the
 * loudest stretch.
 */
#include "bake/sound/Meter.h"

#include "bake/sound/Filter.h"

#include <algorithm>

namespace pelvorn::bake {
namespace {

/// Seconds over which the ear adds up a short sound.
constexpr double EAR_WINDOW = 0.2;

// The K-weighting of ITU-R BS.1770: a shelf of 4 dB for the head, and a cut of the lowest bass.
constexpr double SHELF_CORNER = 1682;
constexpr double SHELF_DECIBELS = 4;
constexpr double SHELF_RESONANCE = 0.707;
constexpr double BASS_CORNER = 38.1;
constexpr double BASS_RESONANCE = 0.5;
constexpr double CALIBRATION = -0.691;
constexpr double SPEAKERS = 2;

Samples weightedPower(const Audio& audio) {
    const double lift = toGain(SHELF_DECIBELS);
    // A mono channel counts twice, because both speakers play it; it measures the same as two
    // equal stereo channels.
    const double share = SPEAKERS / static_cast<double>(audio.size());
    Samples power(audio.front().size());
    for (const Samples& channel : audio) {
        // Filters carry state, so each channel gets fresh ones.
        Filter band(Passband::Band, SHELF_CORNER, SHELF_RESONANCE);
        Filter high(Passband::High, SHELF_CORNER, SHELF_RESONANCE);
        Filter bassCut(Passband::High, BASS_CORNER, BASS_RESONANCE);
        for (std::size_t frame = 0; frame < channel.size(); ++frame) {
            const double sample = bassCut.process(channel[frame]);
            // Low, band and high add up to the input, so this equals low + sqrt(lift) * band +
            // lift * high: a gain of 1 far below the corner and about 1.585 far above it.
            const double heard =
                sample + (std::sqrt(lift) - 1) * band.process(sample) + (lift - 1) * high.process(sample);
            power[frame] += share * heard * heard;
        }
    }
    return power;
}

} // namespace

// In mono, front and back are the same channel.
double peakAt(const Audio& audio, std::size_t frame) {
    return std::max(std::abs(audio.front()[frame]), std::abs(audio.back()[frame]));
}

double peakOf(const Audio& audio) {
    double peak = 0;
    for (std::size_t frame = 0; frame < audio.front().size(); ++frame) {
        peak = std::max(peak, peakAt(audio, frame));
    }
    return peak;
}

double loudnessOf(const Audio& audio, Form form) {
    const Samples power = weightedPower(audio);
    const std::size_t window = form == Form::Effect ? toFrames(EAR_WINDOW) : power.size();
    double energy = 0;
    double most = 0;
    for (std::size_t frame = 0; frame < power.size(); ++frame) {
        // Keeps a running sum by adding the newest frame and dropping the one that leaves the
        // window, 8820 frames for an effect. Other forms never drop any.
        energy += power[frame] - (frame >= window ? power[frame - window] : 0);
        most = std::max(most, energy);
    }
    // Divides by the full window even if the effect is shorter, so a steady 0.1 seconds measures 3
    // dB below 0.2 seconds. Silence gives minus infinity.
    return CALIBRATION + 10 * std::log10(most / static_cast<double>(window));
}

} // namespace pelvorn::bake
