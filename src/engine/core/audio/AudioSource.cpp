/*
 * Plays one clip, either through a mixer channel that reports its end or as an endless stream that
 * onSampleData fills from decoded frames. play registers the source with the audio engine, drops
 * the old channel and starts a new one; soundCompleteHandler then restarts the source or takes it
 * off the registry before the callback runs. The engine's mix reaches the channel through
 * setVolumePan. Delayed starts and completions share the Life record, which can outlive the
 * source.
 */
#include "engine/core/audio/AudioSource.h"

#include "engine/EngineUtils.h"
#include "engine/core/audio/AudioEngine.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/script/Members.h"
#include "platform/sound/Mixer.h"

#include <algorithm>
#include <cmath>

namespace pelvorn {

namespace {

/// An empty answer would end the stream, and a huge one would take all memory.
constexpr std::uint32_t MIN_BUFFER_SIZE = 1;
constexpr std::uint32_t MAX_BUFFER_SIZE = 1 << 18;

/// Brings any phase, whatever the speed has made of it, back to a frame of the clip.
double wrapPhase(double phase, double frameCount) {
    // Keeps the sign of the phase: for 10 frames, 25 becomes 5, while -3 stays -3 and is then
    // lifted to 7.
    const double remainder = std::fmod(phase, frameCount);
    const double wrapped = remainder < 0 ? remainder + frameCount : remainder;
    // A tiny negative remainder can round up to frameCount itself, and an infinite phase leaves a
    // remainder that is not a number; both fail this comparison and go to frame 0.
    return wrapped < frameCount ? wrapped : 0;
}

/// A callback may come from a script, whose errors must not end the frame.
void callSafely(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const MemberError& error) {
        trace("a sound's completion callback failed: {}", error.what());
    }
}

} // namespace

AudioSource::AudioSource(Sound clip) : clip(std::move(clip)) {
    if (const AudioEngine* engine = AudioEngine::instance) {
        category = engine->getAudioCategoryByName();
    }
}

AudioSource::~AudioSource() {
    destroy();
}

void AudioSource::play(double delay, double time) {
    AudioEngine* engine = AudioEngine::instance;
    if (!engine || life_->isReleased) {
        return;
    }
    if (delay > 0) {
        playLater(delay, time);
        return;
    }
    if (engine->isPause && pauseEnabled) {
        return;
    }
    // Registered before the start, because a clip that gets no channel may complete at once and
    // take the source off again.
    engine->addAudioSource(*this);
    stopChannel();
    channel.reset();
    // Set after stopChannel, which writes the old channel's position to the same field.
    this->time = time < 0 ? startTimeOffset : time;
    if (infinite) {
        startStream();
    } else {
        startClip();
    }
}

void AudioSource::playLater(double delay, double time) {
    // The copy of life_ is read before the source is touched, and while it exists hasDelayedStart
    // keeps a one-shot from being freed.
    EngineUtils::invoke(*this, delay, [this, life = life_, time] {
        if (!life->isReleased) {
            play(0, time);
        }
    });
}

void AudioSource::startStream() {
    if (clip != _mp3 || !_loadedMP3Samples) {
        _loadedMP3Samples = clip ? clip->decoded() : nullptr;
        _numSamples = _loadedMP3Samples ? static_cast<int>(_loadedMP3Samples->size()) : 0;
        _mp3 = clip;
    }
    if (!_sound) {
        _sound = StreamingSound{[this](std::vector<StereoFrame>& request) { onSampleData(request); }};
    }
    _phase = 0;
    if (_numSamples > 0) {
        channel = platform().mixer().stream(*_sound, clip->name(), transform_);
    }
    if (channel) {
        isPlaying = true;
        setVolumePan(0, 0);
    }
}

void AudioSource::startClip() {
    channel = platform().mixer().play(clip, time, transform_, [this] { soundCompleteHandler(); });
    if (channel) {
        isPlaying = true;
        // The channel starts with the previous transform; this silences it until the next mix,
        // unless volumeEnabled is off.
        setVolumePan(0, 0);
    } else if (life_->isCompleting) {
        // Completing here could restart and fail again without end, so the retry waits for the
        // next frame.
        awaitsChannel_ = true;
    } else {
        // Outside a completion a missing channel counts as the end of the sound, so the callback
        // can run before play returns.
        soundCompleteHandler();
    }
}

void AudioSource::soundCompleteHandler() {
    // Copies, since the callback may replace itself or delete the source.
    const auto life = life_;
    const auto callback = callback_soundComplete;
    // Completions can nest when the callback calls this method; the saved value keeps the inner
    // one from clearing the outer one's flag.
    const bool wasCompleting = std::exchange(life->isCompleting, true);
    isPlaying = false;
    // Restarting and leaving both come before the callback, so a stop or play made there has the
    // last word.
    if (loop) {
        play();
    } else {
        leaveRegistry();
    }
    if (callback) {
        callSafely(callback);
    }
    life->isCompleting = wasCompleting;
}

void AudioSource::onSampleData(std::vector<StereoFrame>& request) {
    if (_numSamples == 0) {
        return;
    }
    const std::vector<StereoFrame>& samples = *_loadedMP3Samples;
    for (auto left = std::clamp(bufferSize, MIN_BUFFER_SIZE, MAX_BUFFER_SIZE); left > 0; --left) {
        // At speed 3 over 10 frames the stream reads 0, 3, 6, 9 and then 2; at speed -1, frame 9
        // follows frame 0. A phase that is not a number also counts as outside.
        if (const bool isInside = _phase >= 0 && _phase < _numSamples; !isInside) {
            _phase = wrapPhase(_phase, _numSamples);
        }
        request.push_back(samples[toInt(_phase)]);
        _phase += _playbackSpeed;
    }
}

void AudioSource::stop() {
    stopChannel();
    leaveRegistry();
}

void AudioSource::pause() {
    if (pauseEnabled) {
        stopChannel();
    }
}

void AudioSource::resume() {
    if (pauseEnabled && clip) {
        play(0, time);
    }
}

void AudioSource::stopChannel() {
    if (channel) {
        // Kept for resume, which passes it back to play.
        time = channel->position();
        channel->stop();
    }
    isPlaying = false;
    awaitsChannel_ = false;
}

void AudioSource::leaveRegistry() {
    if (added && AudioEngine::instance) {
        AudioEngine::instance->removeAudioSource(*this);
    }
}

void AudioSource::setVolumePan(double volume, double pan) {
    // When off, the volume set by the owner stands and the mix's is ignored.
    if (volumeEnabled) {
        this->volume = volume;
    }
    if (panEnabled) {
        this->pan = pan;
    }
    // Stored even without a channel, as the next start hands it to the mixer. A mix volume of 0.5
    // at volumeLevel 0.5 gives 0.25.
    transform_ = {this->volume * volumeLevel, this->pan * panLevel};
    if (channel) {
        channel->setTransform(transform_);
    }
}

void AudioSource::playClipAtPoint(const Sound& clip, const Vector3& position, double delay) {
    if (AudioEngine* engine = AudioEngine::instance) {
        engine->playClipAtPoint(clip, position, delay);
    }
}

void AudioSource::destroy() {
    stop();
    // From here on play returns at once and pending delayed starts do nothing.
    life_->isReleased = true;
    callback_soundComplete = nullptr;
    clip = _mp3 = nullptr;
    channel.reset();
    _sound.reset();
    _loadedMP3Samples = nullptr;
    _numSamples = 0;
    position = {};
    category = nullptr;
}

const MemberTable& AudioSource::members() const {
    using Self = AudioSource;
    // play repeats its default arguments, which a method pointer does not carry. _numSamples is
    // read-only because onSampleData indexes by it, and a larger value would read past the decoded
    // frames.
    static const MemberTable table = Members<Self>("AudioSource")
                                         .field("callback_soundComplete", &Self::callback_soundComplete)
                                         .field("clip", &Self::clip)
                                         .field("volume", &Self::volume)
                                         .field("pan", &Self::pan)
                                         .field("time", &Self::time)
                                         .field("startTimeOffset", &Self::startTimeOffset)
                                         .field("minVolume", &Self::minVolume)
                                         .field("maxVolume", &Self::maxVolume)
                                         .field("volumeLevel", &Self::volumeLevel)
                                         .field("panLevel", &Self::panLevel)
                                         .field("rolloffFactor", &Self::rolloffFactor)
                                         .field("loop", &Self::loop)
                                         .field("infinite", &Self::infinite)
                                         .field("bufferSize", &Self::bufferSize)
                                         .field("_mp3", &Self::_mp3)
                                         .field("_playbackSpeed", &Self::_playbackSpeed)
                                         .field("_phase", &Self::_phase)
                                         .readOnly("_numSamples", &Self::_numSamples)
                                         .field("mute", &Self::mute)
                                         .readOnly("isPlaying", &Self::isPlaying)
                                         .field("pauseEnabled", &Self::pauseEnabled)
                                         .field("playOnAwake", &Self::playOnAwake)
                                         .field("volumeEnabled", &Self::volumeEnabled)
                                         .field("panEnabled", &Self::panEnabled)
                                         .field("mod3d", &Self::mod3d)
                                         .field("category", &Self::category)
                                         .readOnly("added", &Self::added)
                                         .field("position", &Self::position)
                                         .method("play", &Self::play, 0, -1)
                                         .method("stop", &Self::stop)
                                         .method("pause", &Self::pause)
                                         .method("resume", &Self::resume)
                                         .method("setVolumePan", &Self::setVolumePan)
                                         .method("destroy", &Self::destroy);
    return table;
}

} // namespace pelvorn
