#pragma once

#include "platform/Signal.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundClip.h"

#include <optional>

namespace pelvorn {

/// Adds up the playing channels. The platform calls `beginFrame` in every frame, and the host pulls sound with `mix`
/// between frames; nothing advances otherwise. Starting, stopping and ending uncompressed clips allocates nothing.
///
/// A channel that starts at volume 0 waits, for one frame at most, to be given its real volume, so that its attack is
/// heard. A host must count that frame in its latency.
class Mixer {
public:
    static constexpr int SAMPLE_RATE = MIX_RATE;
    static constexpr int CHANNEL_COUNT = 128;

    /// The name of each sound that got a channel, streams included.
    Signal<std::string_view> onStart;

    Mixer();
    ~Mixer();

    /// Starts a clip `offset` milliseconds in; nothing when every channel is taken.
    std::optional<SoundChannel> play(const Sound& clip, double offset = 0, const SoundTransform& transform = {},
                                     std::function<void()> onEnd = {});
    /// Starts a stream, which must outlive the channel; nothing when every channel is taken.
    std::optional<SoundChannel> stream(const StreamingSound& sound, std::string_view name,
                                       const SoundTransform& transform = {}, std::function<void()> onEnd = {});

    /// Reports the ends that the mix has reached since the last frame.
    void beginFrame();
    /// Overwrites `samples`, left and right in turn, with the next stretch of sound, limited to -1..1.
    void mix(std::span<float> samples);

private:
    Voice* freeVoice();

    std::vector<Voice> voices_;
};

} // namespace pelvorn
