/*
 * Plays one sound at a time, a clip or a stream, and adds it to the samples of the mix. A voice
 * waits for a volume, becomes ready, plays, ends and is freed; `stop` frees it from whatever state
 * it is in. `beginFrame` moves a waiting or ended voice on, while `addTo` starts the sound and
 * pulls it in blocks through the gain ramp. A sound that is cut off leaves its last level in a
 * residue, which fades out even while the voice plays its next sound.
 */
#include "platform/sound/Voice.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace pelvorn {

namespace {

/// A stream whose answers are no longer than this never allocates.
constexpr std::size_t REQUEST_FRAMES = 4096;
constexpr std::size_t BLOCK_FRAMES = 256;

double limited(double value, double low, double high) {
    // Not a number lies in no range, so it becomes 0: silence as a volume, the middle as a pan,
    // the beginning as an offset.
    return std::isnan(value) ? 0 : std::clamp(value, low, high);
}

/// Panning turns the far side down and leaves the near side as it is.
StereoFrame gainOf(const SoundTransform& transform) {
    const double volume = limited(transform.volume, 0, 1);
    const double pan = limited(transform.pan, -1, 1);
    // With volume 0.8 and pan 0.5, the left gain is 0.8 * 0.5 = 0.4 and the right stays at 0.8.
    return {static_cast<float>(volume * std::min(1 - pan, 1.0)), static_cast<float>(volume * std::min(1 + pan, 1.0))};
}

} // namespace

Voice::Voice() {
    request_.reserve(REQUEST_FRAMES);
}

SoundChannel Voice::play(const Sound& clip, double offset, const SoundTransform& transform,
                         std::function<void()> onEnd) {
    clip_ = clip;
    position_ = toInt<std::int64_t>(std::round(limited(offset, 0, clip->length()) * FRAMES_PER_MILLISECOND));
    reader_.emplace(*clip, position_);
    return start(transform, std::move(onEnd));
}

SoundChannel Voice::stream(const StreamingSound& sound, const SoundTransform& transform, std::function<void()> onEnd) {
    // Only the address is kept, so the sound must live for as long as the voice plays it.
    stream_ = &sound;
    position_ = 0;
    return start(transform, std::move(onEnd));
}

SoundChannel Voice::start(const SoundTransform& transform, std::function<void()> onEnd) {
    state_ = State::AwaitingVolume;
    onEnd_ = std::move(onEnd);
    setTransform(transform);
    return SoundChannel(*this);
}

void Voice::setTransform(const SoundTransform& transform) {
    targetGain_ = gainOf(transform);
}

void Voice::stop() {
    // The last output joins what is left of an earlier residue: 0.3 on top of 0.1 fades from 0.4
    // to zero over 220 frames. `jumpTo` sets the target as well, so `moveTo` sees a change and
    // starts the ramp.
    if (state_ == State::Playing) {
        const StereoFrame earlier = residue_.level();
        residue_.jumpTo({earlier.left + lastOutput_.left, earlier.right + lastOutput_.right});
        residue_.moveTo({});
    }
    // The channel must let go here, or its destructor would later stop whatever sound the voice
    // plays by then.
    if (handle_) {
        handle_->lastPosition_ = position();
        handle_->voice_ = nullptr;
        handle_ = nullptr;
    }
    state_ = State::Free;
    onEnd_ = nullptr;
    reader_.reset();
    clip_.reset();
    stream_ = nullptr;
    unplayed_ = {};
    lastOutput_ = {};
}

void Voice::beginFrame() {
    if (state_ == State::AwaitingVolume) {
        state_ = State::Ready;
    } else if (state_ == State::Ended) {
        // `stop` clears the callback, so it is taken out first. It runs last, when the voice is
        // free again and can already be used for a new sound.
        const auto onEnd = std::exchange(onEnd_, nullptr);
        stop();
        if (onEnd) {
            onEnd();
        }
    }
}

void Voice::addTo(std::span<float> samples) {
    addResidue(samples);
    // A sound started at volume 0 holds its position until it gets a volume or the next
    // `beginFrame` comes, so a volume set right after the start still catches its first frame.
    if (state_ == State::Ready || (state_ == State::AwaitingVolume && targetGain_ != StereoFrame{})) {
        begin();
    }
    if (state_ == State::Playing) {
        gain_.moveTo(targetGain_);
        addSound(samples);
    }
}

/// A clip from its beginning keeps its attack. Anything else begins in the middle of a wave, so it fades in.
void Voice::begin() {
    state_ = State::Playing;
    gain_.jumpTo(clip_ && position_ == 0 ? targetGain_ : StereoFrame{});
}

void Voice::addSound(std::span<float> samples) {
    std::array<StereoFrame, BLOCK_FRAMES> scratch;
    while (samples.size() >= 2 && state_ == State::Playing) {
        // Each frame takes two samples, so 600 samples are filled in blocks of 256 and 44 frames
        // if the sound lasts that long.
        const auto frames = nextFrames(std::span(scratch).first(std::min(BLOCK_FRAMES, samples.size() / 2)));
        addFrames(frames, samples);
        samples = samples.subspan(frames.size() * 2);
        position_ += std::ssize(frames);
        // A clip ends with its last frame, a stream only when a request brings nothing. The end is
        // merely noted here, so that `onEnd` runs from `beginFrame` and not inside the mix.
        if (reader_ ? reader_->atEnd() : frames.empty()) {
            state_ = State::Ended;
        }
    }
}

std::span<const StereoFrame> Voice::nextFrames(std::span<StereoFrame> scratch) {
    return reader_ ? scratch.first(reader_->read(scratch)) : nextStreamedFrames(scratch.size());
}

std::span<const StereoFrame> Voice::nextStreamedFrames(std::size_t maxCount) {
    // `unplayed_` points into `request_`, which may therefore be refilled only once all of it has
    // been played. A long answer lasts for several blocks.
    if (unplayed_.empty() && stream_->onSampleData) {
        request_.clear();
        stream_->onSampleData(request_);
        unplayed_ = request_;
    }
    const auto frames = unplayed_.first(std::min(maxCount, unplayed_.size()));
    unplayed_ = unplayed_.subspan(frames.size());
    return frames;
}

void Voice::addFrames(std::span<const StereoFrame> frames, std::span<float> samples) {
    // Locals, so that the compiler need not fear that writing a sample changes them.
    Ramp ramp = gain_;
    StereoFrame output = lastOutput_;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const StereoFrame gain = ramp.next();
        output = {frames[i].left * gain.left, frames[i].right * gain.right};
        samples[2 * i] += output.left;
        samples[2 * i + 1] += output.right;
    }
    gain_ = ramp;
    lastOutput_ = output;
}

void Voice::addResidue(std::span<float> samples) {
    // The ramp's last step lands exactly on zero, so stopping there makes no jump. A ramp longer
    // than `samples` goes on in the next call.
    for (std::size_t i = 0; i + 1 < samples.size() && residue_.isMoving(); i += 2) {
        const StereoFrame level = residue_.next();
        samples[i] += level.left;
        samples[i + 1] += level.right;
    }
}

} // namespace pelvorn
