#pragma once

#include "bake/sound/Filter.h"
#include "bake/sound/Oscillator.h"

namespace pelvorn::bake {

/// Plays one voice: the oscillator, then bit-crush, drive, filters and level.
class VoicePlayer {
public:
    VoicePlayer(const Voice& voice, std::uint32_t seed);

    /// The whole voice, from its attack to the end of its release.
    Samples play();

private:
    void steer(double seconds);
    double nextSample();
    double distort(double sample) const;
    double levelAt(double seconds) const;
    double pitchAt(double seconds) const;

    const Voice& voice_;
    Oscillator carrier_;
    Oscillator modulator_;
    std::vector<Filter> filters_;
    double bend_ = 0;
};

} // namespace pelvorn::bake
