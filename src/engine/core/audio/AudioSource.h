#pragma once

#include "Tarnix/math/Vector3.h"
#include "engine/core/audio/AudioCategory.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundClip.h"

#include <optional>

namespace pelvorn {

/// One playable sound. While it plays or is paused it stands in the audio engine's registry and is given a volume and
/// a pan in every frame. The audio engine must exist when a source is made; the source may outlive it, in silence.
class AudioSource : public HostObject {
public:
    /// Called after every completion. It may restart, release or delete the source.
    std::function<void()> callback_soundComplete;
    Sound clip;
    std::optional<SoundChannel> channel;
    /// What the mix last gave.
    double volume = 1;
    double pan = 0;
    /// In milliseconds: where the current start began, or where `stop` or `pause` found it.
    double time = 0;
    double startTimeOffset = 0;
    double minVolume = 0;
    double maxVolume = 1;
    /// The owner's own factors on what the mix gives.
    double volumeLevel = 1;
    double panLevel = 1;
    double rolloffFactor = 0.1;
    /// Starts again at every completion.
    bool loop = false;
    /// Streams the clip round and round without a gap, and never completes.
    bool infinite = false;
    /// Frames per answer to a sample request.
    std::uint32_t bufferSize = 2048;
    /// The clip that `_loadedMP3Samples` was decoded from.
    Sound _mp3;
    std::optional<StreamingSound> _sound;
    /// Clip frames per streamed frame; a negative speed plays backwards.
    double _playbackSpeed = 1;
    SoundClip::Frames _loadedMP3Samples;
    /// The stream's place in the decoded clip, in frames.
    double _phase = 0;
    int _numSamples = 0;
    bool mute = false;
    bool isPlaying = false;
    /// Takes part in the audio engine's pause.
    bool pauseEnabled = true;
    bool playOnAwake = true;
    bool volumeEnabled = true;
    bool panEnabled = true;
    /// Attenuated and panned by its distance to the listener.
    bool mod3d = true;
    AudioCategory* category = nullptr;
    /// Whether it stands in the registry.
    bool added = false;
    Vector3 position;

    explicit AudioSource(Sound clip = nullptr);
    ~AudioSource() override;

    /// Starts or restarts after `delay` seconds, at `time` milliseconds; a negative time means `startTimeOffset`.
    void play(double delay = 0, double time = -1);
    void stop();
    /// Unlike `stop`, stays in the registry. Both this and `resume` do nothing unless `pauseEnabled`.
    void pause();
    void resume();
    void setVolumePan(double volume, double pan);
    void playClipAtPoint(const Sound& clip, const Vector3& position, double delay = 0);
    void soundCompleteHandler();
    void onSampleData(std::vector<StereoFrame>& request);
    /// Stops for good and lets go of everything.
    void destroy();

    const MemberTable& members() const override;

private:
    friend class AudioEngine;

    /// What a delayed start or a running completion needs to know even when the source is gone.
    struct Life {
        bool isReleased = false;
        bool isCompleting = false;
    };

    void playLater(double delay, double time);
    void startStream();
    void startClip();
    void stopChannel();
    void leaveRegistry();
    bool hasDelayedStart() const { return life_.use_count() > 1; }

    SoundTransform transform_{.volume = 0, .pan = 0};
    /// A restart from within a completion found no channel; the audio engine tries again in its next frame.
    bool awaitsChannel_ = false;
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

} // namespace pelvorn
