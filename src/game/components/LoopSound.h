#pragma once

#include "engine/core/audio/AudioSource.h"

namespace pelvorn {

/// Sets a source up for an engine, a crowd or another sound that goes round without a gap.
inline void makeLoop(AudioSource& source) {
    source.infinite = true;
    source.bufferSize = 4096;
}

/// Does nothing in a world that has no such loop.
inline void startLoop(AudioSource& source, const Sound& clip) {
    if (clip) {
        source.clip = clip;
        source.play(0, 0);
    }
}

/// A loop that is only paused is stopped too, or the end of the pause would bring it back.
inline void stopLoop(AudioSource& source) {
    if (source.isPlaying || source.added) {
        source.stop();
    }
}

} // namespace pelvorn
