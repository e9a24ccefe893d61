#pragma once

#include "engine/core/audio/AudioSource.h"

#include <array>
#include <memory>

namespace pelvorn {

/// The interface's sounds. They ignore the audio engine's pause, so that they are heard on the pause page.
class GuiSounds {
public:
    static constexpr int coinASArrLen = 10;

    std::unique_ptr<AudioSource> clickAS, scrollAS, lockoffAS, coinAS;

    void init();
    /// One quiet tick of a coin roll. A source restarts when played again, so ten take turns to let ticks overlap.
    void playCoinTick();

    static const MemberTable& recordMembers();

private:
    std::array<std::unique_ptr<AudioSource>, coinASArrLen> coinASArr;
    int coinASArrId = 0;
};

} // namespace pelvorn
