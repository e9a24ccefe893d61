#pragma once

#include "dataFormat/movie/structs/BitWriter.h"
#include "dataFormat/wave/WaveReader.h"
#include "platform/EventQueue.h"
#include "platform/Signal.h"
#include "platform/sound/SoundClip.h"

namespace pelvorn {

/// Turns a WAVE file that has been read into a sound, which is ready in a later frame. The platform plays samples
/// directly, so of a whole movie only the sound's definition is built.
class WaveMovie : public BitWriter {
public:
    /// 3 for 44100 Hz, 2 for 22050, 1 for 11025 and 0 for any other. The sound plays at the file's true rate.
    const int rateCode;
    /// 1 for 16-bit samples.
    const int sizeBit;
    /// 1 for stereo.
    const int channelBit;
    /// In frames.
    const std::uint32_t sampleCount;

    /// The sound's id, its format byte, the sample count and the samples.
    Bytes defineSound;
    /// Null until completion, and also after it for a format that cannot be played.
    Sound soundClass;
    /// A listener may destroy the movie.
    Signal<> onComplete;

    explicit WaveMovie(const WaveReader& wave, std::string soundName = {});

private:
    void writeSoundHeader();

    EventOwner loading_;
};

} // namespace pelvorn
