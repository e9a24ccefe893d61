#pragma once

#include "engine/EngineFixture.h"
#include "engine/core/audio/AudioEngine.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/TestSounds.h"

namespace pelvorn {

/// A running engine whose listener stays at the origin, and the names of the sounds that were started.
class AudioFixture : public EngineFixture {
protected:
    /// Frames of sound per stage frame.
    static constexpr int STEP = MIX_RATE / Platform::FRAME_RATE;

    AudioEngine& audio = *engine->audioEngine;
    std::vector<std::string> started;
    Connection startListener =
        platform().mixer().onStart.connect([this](std::string_view name) { started.emplace_back(name); });

    AudioFixture() { audio.audioListener.autoUpdateEnabled = false; }

    std::vector<SoundChannel> takeEveryChannel() {
        std::vector<SoundChannel> taken;
        const Sound silence = steadyClip(MIX_RATE, 0);
        while (auto channel = platform().mixer().play(silence)) {
            taken.push_back(std::move(*channel));
        }
        return taken;
    }
};

} // namespace pelvorn
