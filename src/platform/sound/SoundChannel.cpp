/*
 * Keeps a channel and its voice pointing at each other: whichever of them moves or ends also
 * updates the other's pointer.
 */
#include "platform/sound/SoundChannel.h"

#include "platform/sound/Voice.h"

#include <utility>

namespace pelvorn {

SoundChannel::SoundChannel(Voice& voice) : voice_(&voice) {
    voice.handle_ = this;
}

SoundChannel::SoundChannel(SoundChannel&& other) noexcept {
    takeOver(other);
}

SoundChannel& SoundChannel::operator=(SoundChannel&& other) noexcept {
    if (this != &other) {
        // The voice held until now must end first, or its sound would play on with no channel
        // leading to it.
        stop();
        takeOver(other);
    }
    return *this;
}

void SoundChannel::takeOver(SoundChannel& other) {
    voice_ = std::exchange(other.voice_, nullptr);
    lastPosition_ = other.lastPosition_;
    if (voice_) {
        voice_->handle_ = this;
    }
}

double SoundChannel::position() const {
    return voice_ ? voice_->position() : lastPosition_;
}

void SoundChannel::setTransform(const SoundTransform& transform) {
    if (voice_) {
        voice_->setTransform(transform);
    }
}

void SoundChannel::stop() {
    if (voice_) {
        // This also fills `lastPosition_` and clears `voice_`, so a second call does nothing.
        voice_->stop();
    }
}

} // namespace pelvorn
