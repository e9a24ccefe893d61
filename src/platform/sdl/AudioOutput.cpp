#include "platform/sdl/AudioOutput.h"

#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/sound/Mixer.h"

#include <algorithm>

namespace pelvorn {

namespace {

constexpr int CHANNELS = 2;
constexpr int BYTES_PER_FRAME = CHANNELS * sizeof(float);
constexpr double SOUND_FRAMES_PER_MILLISECOND = Mixer::SAMPLE_RATE / 1000.0;
/// 12 ms.
constexpr int DEVICE_FRAMES = 512;
/// 40 ms, of which a stage frame plays 17 before the next top-up. A new sound waits for the other 23, for the
/// device's buffer, and for one stage frame at most in the mixer: 52 ms.
constexpr int QUEUED_FRAMES = 1764;
/// What a longer stall skips is not caught up.
constexpr double LONGEST_SILENT_STRETCH = 1000;

SDL_AudioDeviceID openDevice() {
    SDL_AudioSpec format{};
    format.freq = Mixer::SAMPLE_RATE;
    format.format = AUDIO_F32SYS;
    format.channels = CHANNELS;
    format.samples = DEVICE_FRAMES;
    const QuietStderr quiet;
    return SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
}

} // namespace

AudioOutput::AudioOutput(double now)
    : device_(audio_.isRunning() ? openDevice() : 0), samples_(std::size_t{QUEUED_FRAMES} * CHANNELS),
      pulledUntil_(now) {
    if (device_ == 0) {
        warn("no sound device, so the game is silent ({})", SDL_GetError());
    } else {
        SDL_PauseAudioDevice(device_, 0);
    }
}

AudioOutput::~AudioOutput() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
}

int AudioOutput::framesWanted(double now) {
    if (device_ != 0) {
        return QUEUED_FRAMES - static_cast<int>(SDL_GetQueuedAudioSize(device_) / BYTES_PER_FRAME);
    }
    pulledUntil_ = std::max(pulledUntil_, now - LONGEST_SILENT_STRETCH);
    const int frames = toInt((now - pulledUntil_) * SOUND_FRAMES_PER_MILLISECOND);
    pulledUntil_ += frames / SOUND_FRAMES_PER_MILLISECOND;
    return frames;
}

void AudioOutput::feed(Mixer& mixer, double now) {
    for (int wanted = framesWanted(now); wanted > 0; wanted -= QUEUED_FRAMES) {
        const auto stretch = std::span(samples_).first(std::min<std::size_t>(wanted, QUEUED_FRAMES) * CHANNELS);
        mixer.mix(stretch);
        if (device_ != 0) {
            SDL_QueueAudio(device_, stretch.data(), stretch.size_bytes());
        }
    }
}

} // namespace pelvorn
