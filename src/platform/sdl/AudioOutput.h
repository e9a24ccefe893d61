#pragma once

#include "platform/sdl/Sdl.h"

#include <vector>

namespace pelvorn {

class Mixer;

/// Carries the mix to the sound device. Without one it warns once and pulls the mix by the clock, so that sounds
/// still end on time.
class AudioOutput {
public:
    /// `now` is in milliseconds, here and below.
    explicit AudioOutput(double now);
    AudioOutput(const AudioOutput&) = delete;
    ~AudioOutput();

    /// Call after every frame.
    void feed(Mixer& mixer, double now);

private:
    int framesWanted(double now);

    SdlSubsystem audio_{SDL_INIT_AUDIO};
    SDL_AudioDeviceID device_ = 0;
    std::vector<float> samples_;
    /// Without a device: the time up to which the mix has been pulled.
    double pulledUntil_;
};

} // namespace pelvorn
