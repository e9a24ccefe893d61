#pragma once

#include "platform/sound/ClipReader.h"
#include "platform/sound/Ramp.h"
#include "platform/sound/SoundChannel.h"

#include <optional>

namespace pelvorn {

/// One of the mixer's places for a playing sound; a `SoundChannel` is its user's handle on it.
class Voice {
public:
    Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() { stop(); }

    bool isFree() const { return state_ == State::Free; }

    SoundChannel play(const Sound& clip, double offset, const SoundTransform& transform, std::function<void()> onEnd);
    SoundChannel stream(const StreamingSound& sound, const SoundTransform& transform, std::function<void()> onEnd);
    void setTransform(const SoundTransform& transform);
    void stop();
    /// In milliseconds.
    double position() const { return static_cast<double>(position_) / FRAMES_PER_MILLISECOND; }

    /// Ends the wait for a volume, or frees the voice and reports the end of its sound.
    void beginFrame();
    /// Adds the next stretch of sound to `samples`, left and right in turn.
    void addTo(std::span<float> samples);

private:
    friend class SoundChannel;

    enum class State { Free, AwaitingVolume, Ready, Playing, Ended };

    SoundChannel start(const SoundTransform& transform, std::function<void()> onEnd);
    void begin();
    std::span<const StereoFrame> nextFrames(std::span<StereoFrame> scratch);
    std::span<const StereoFrame> nextStreamedFrames(std::size_t maxCount);
    void addSound(std::span<float> samples);
    void addFrames(std::span<const StereoFrame> frames, std::span<float> samples);
    void addResidue(std::span<float> samples);

    State state_ = State::Free;
    SoundChannel* handle_ = nullptr;
    std::function<void()> onEnd_;
    /// In frames from the sound's beginning.
    std::int64_t position_ = 0;

    Sound clip_;
    std::optional<ClipReader> reader_;
    const StreamingSound* stream_ = nullptr;
    std::vector<StereoFrame> request_;
    std::span<const StereoFrame> unplayed_;

    StereoFrame targetGain_;
    Ramp gain_;
    StereoFrame lastOutput_;
    /// The level at which a sound was cut off, on its way to zero. It goes on while the next sound plays.
    Ramp residue_;
};

} // namespace pelvorn
