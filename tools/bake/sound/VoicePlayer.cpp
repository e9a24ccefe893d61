/*
 * Renders a voice in blocks of 16 frames. Pitch, duty, modulation index and filter cutoffs are set
 * once at the start of a block, the level runs in a straight line across it, and the oscillators
 * and filters advance with every frame. They carry their state from one frame to the next, so the
 * frames have to be made in order.
 */
#include "bake/sound/VoicePlayer.h"

#include <algorithm>

namespace pelvorn::bake {
namespace {

/// Frames between two looks at the curves and the envelope.
constexpr std::size_t CONTROL_FRAMES = 16;
// The natural logarithm of one semitone's frequency ratio, about 0.0578: twelve of them make ln 2,
// an octave.
constexpr double SEMITONE_SHARE = std::numbers::ln2 / 12;

// The depth grows from 0 over the onset. An onset of 0 goes straight to the full depth and never
// divides.
double depthAt(const Wobble& wobble, double seconds) {
    return seconds < wobble.onset ? wobble.depth * seconds / wobble.onset : wobble.depth;
}

// Attack and release are straight, so that a held voice can overlap its own start at the seam of a loop.
double envelopeAt(const Envelope& envelope, double seconds) {
    // Stays at 1 up to the length, then falls over the release: with a length of 1 and a release
    // of 0.5, it is 0.5 at 1.25 seconds. It scales the attack too, so a voice shorter than its
    // attack still fades out.
    const double fade = std::clamp(1 - (seconds - envelope.length) / envelope.release, 0.0, 1.0);
    if (seconds < envelope.attack) {
        return fade * seconds / envelope.attack;
    }
    return fade * std::lerp(envelope.sustain, 1.0, remainderAfter(seconds - envelope.attack, envelope.decay));
}

} // namespace

// Keeps a reference to the voice, which has to outlive the player. The filters take the order of
// the voice's sweeps, because steer() pairs the two by index.
VoicePlayer::VoicePlayer(const Voice& voice, std::uint32_t seed)
    : voice_(voice), carrier_(voice.wave, seed), modulator_(Wave::Sine, seed) {
    for (const Sweep& sweep : voice.filters) {
        filters_.emplace_back(sweep.passband, sweep.cutoff.start, voice.resonance);
    }
}

Samples VoicePlayer::play() {
    Samples samples(toFrames(voice_.envelope.length + voice_.envelope.release));
    double level = levelAt(0);
    for (std::size_t first = 0; first < samples.size(); first += CONTROL_FRAMES) {
        const std::size_t end = std::min(first + CONTROL_FRAMES, samples.size());
        // The last block may be shorter, so the slope divides by its real length. Starting from
        // the running level keeps blocks joined without a step, and rounding does not build up.
        const double slope = (levelAt(toSeconds(end)) - level) / static_cast<double>(end - first);
        steer(toSeconds(first));
        for (std::size_t frame = first; frame < end; ++frame) {
            samples[frame] = level * nextSample();
            level += slope;
        }
    }
    return samples;
}

void VoicePlayer::steer(double seconds) {
    const double pitch = pitchAt(seconds);
    carrier_.tune(pitch, voice_.duty.linearAt(seconds));
    if (voice_.fm) {
        modulator_.tune(pitch * voice_.fm->ratio, 0);
        // Turns radians into turns: an index of 3.14 gives a bend of about 0.5.
        bend_ = voice_.fm->index.linearAt(seconds) / FULL_TURN;
    }
    for (std::size_t index = 0; index < filters_.size(); ++index) {
        filters_[index].tune(voice_.filters[index].cutoff.geometricAt(seconds));
    }
}

double VoicePlayer::nextSample() {
    // Distortion comes before the filters, so that they also shape the overtones it adds.
    double sample = distort(carrier_.next(voice_.fm ? bend_ * modulator_.next(0) : 0));
    for (Filter& filter : filters_) {
        sample = filter.process(sample);
    }
    return sample;
}

double VoicePlayer::distort(double sample) const {
    if (voice_.bits > 0) {
        // With 4 bits there are 8 levels to each side of zero: 0.3 becomes 2.4, rounds to 2 and
        // comes out as 0.25.
        const double levels = std::exp2(voice_.bits - 1);
        sample = std::round(sample * levels) / levels;
    }
    return voice_.drive > 0 ? std::tanh(sample * voice_.drive) : sample;
}

double VoicePlayer::levelAt(double seconds) const {
    // Runs from 0 to 1 and back in each swing, so the tremolo only takes level away: a depth of
    // 0.4 dips to 0.6.
    const double trough = (1 - std::cos(FULL_TURN * voice_.tremolo.rate * seconds)) / 2;
    return voice_.gain.linearAt(seconds) * envelopeAt(voice_.envelope, seconds) *
           (1 - trough * depthAt(voice_.tremolo, seconds));
}

// The vibrato swings as far up as down in hertz, so whole swings leave the phase where a loop expects it.
double VoicePlayer::pitchAt(double seconds) const {
    const std::vector<double>& steps = voice_.arpeggio.semitones;
    // The steps repeat: with three of them, each 0.1 seconds long, 0.35 seconds gives 3 % 3, the
    // first again. The list needs at least one entry, as its size is the divisor.
    const double semitones = steps[static_cast<std::size_t>(seconds / voice_.arpeggio.step) % steps.size()];
    const double swing = depthAt(voice_.vibrato, seconds) * std::sin(FULL_TURN * voice_.vibrato.rate * seconds);
    return voice_.pitch.geometricAt(seconds) * std::exp(SEMITONE_SHARE * semitones) * (1 + SEMITONE_SHARE * swing);
}

} // namespace pelvorn::bake
