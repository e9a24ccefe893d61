/*
 * Hands each new sound to the first free voice of a fixed set and sums the voices into the host's
 * buffer. `beginFrame` and `mix` pass through every voice, free ones included.
 */
#include "platform/sound/Mixer.h"

#include "platform/sound/Voice.h"

#include <algorithm>

namespace pelvorn {

// The number of voices stays fixed, so pointers from `freeVoice` remain good.
Mixer::Mixer() : voices_(CHANNEL_COUNT) {}

Mixer::~Mixer() = default;

std::optional<SoundChannel> Mixer::play(const Sound& clip, double offset, const SoundTransform& transform,
                                        std::function<void()> onEnd) {
    Voice* voice = freeVoice();
    // On failure `onEnd` is not called and `onStart` stays silent.
    if (!voice || !clip) {
        return std::nullopt;
    }
    SoundChannel channel = voice->play(clip, offset, transform, std::move(onEnd));
    onStart.emit(clip->name());
    return channel;
}

std::optional<SoundChannel> Mixer::stream(const StreamingSound& sound, std::string_view name,
                                          const SoundTransform& transform, std::function<void()> onEnd) {
    Voice* voice = freeVoice();
    if (!voice) {
        return std::nullopt;
    }
    SoundChannel channel = voice->stream(sound, transform, std::move(onEnd));
    onStart.emit(name);
    return channel;
}

void Mixer::beginFrame() {
    for (Voice& voice : voices_) {
        voice.beginFrame();
    }
}

void Mixer::mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0F);
    for (Voice& voice : voices_) {
        voice.addTo(samples);
    }
    // Limited after the whole sum: 0.8 + 0.7 - 0.6 gives 0.9, where limiting after each voice
    // would give 0.4.
    for (float& sample : samples) {
        sample = std::clamp(sample, -1.0F, 1.0F);
    }
}

Voice* Mixer::freeVoice() {
    const auto found = std::ranges::find_if(voices_, &Voice::isFree);
    return found == voices_.end() ? nullptr : &*found;
}

} // namespace pelvorn
