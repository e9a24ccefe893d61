#pragma once

#include "platform/sound/Samples.h"

#include <functional>
#include <string>
#include <vector>

namespace pelvorn {

class Voice;

/// Volume from 0 to 1, pan from -1 (left) to 1 (right). Values outside count as the nearest limit.
struct SoundTransform {
    double volume = 1;
    double pan = 0;
};

/// A sound that asks its owner for frames, request by request, and ends with the first request left empty.
struct StreamingSound {
    /// Appends the next frames. It runs inside the mix, so it must not start or stop a channel.
    std::function<void(std::vector<StereoFrame>& request)> onSampleData;
};

/// One start of a sound. It plays for as long as the handle is kept, and the handle may outlive the mixer.
class [[nodiscard]] SoundChannel {
public:
    SoundChannel(SoundChannel&& other) noexcept;
    SoundChannel& operator=(SoundChannel&& other) noexcept;
    ~SoundChannel() { stop(); }

    /// In milliseconds from the sound's beginning; it stays where the channel stopped or ended.
    double position() const;
    void setTransform(const SoundTransform& transform);
    /// A stopped channel reports no end.
    void stop();

private:
    friend class Voice;

    explicit SoundChannel(Voice& voice);
    void takeOver(SoundChannel& other);

    Voice* voice_ = nullptr;
    double lastPosition_ = 0;
};

} // namespace pelvorn
