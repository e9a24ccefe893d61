/*
 * Makes clips from WAVE files, Ogg Vorbis files and bare samples, and counts their length in
 * frames at `MIX_RATE`. Each way of making one checks the format before it calls the private
 * constructor, which only notes where the data lies. Borrowed data stays where it is; copied data
 * is held by the clip itself. `decoded` runs a reader over the whole clip and shares the result
 * among those who hold it.
 */
#include "platform/sound/SoundClip.h"

#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/sound/ClipReader.h"
#include "platform/sound/WaveFile.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace pelvorn {

namespace {

/// Five minutes, which take about 100 MB.
constexpr std::int64_t MAX_DECODED_FRAMES = std::int64_t{5} * 60 * MIX_RATE;

/// How far a Vorbis clip is decoded when it is made.
constexpr double PRIMED_SECONDS = 1;

// Returning `nullptr_t` lets callers with different pointer types log and give null in one
// statement.
std::nullptr_t refuse(std::string_view name, std::string_view reason) {
    trace("sound \"{}\" cannot be played: {}", name, reason);
    return nullptr;
}

constexpr std::string_view NO_WAVE = "it is no WAVE file";

/// Null, with a log line, for a file whose samples the mixer cannot read.
std::optional<WaveFile> findPcm(std::string_view name, ByteView file) {
    const auto wave = WaveFile::find(file);
    if (!wave) {
        refuse(name, NO_WAVE);
        return std::nullopt;
    }
    if (const std::string coding = wave->coding(); !coding.empty()) {
        refuse(name, fmt::format("its samples are {}, not PCM", coding));
        return std::nullopt;
    }
    return wave;
}

} // namespace

// The length is rounded up, so that a last part of a frame still counts: 1,000 frames at 48,000 Hz
// make 918.75 at `MIX_RATE`, hence 919.
SoundClip::SoundClip(std::string name, const PcmFormat& format, std::int64_t sourceFrames, ByteView data)
    : name_(std::move(name)), format_(format), sourceFrames_(sourceFrames),
      frameCount_(toInt<std::int64_t>(std::ceil(static_cast<double>(sourceFrames) * MIX_RATE / format.sampleRate))),
      pcm_(format), data_(data) {}

Sound SoundClip::fromEmbedded(std::string name, ByteView file) {
    // Every Ogg page, and so the file, begins with these four bytes.
    if (asText(file).starts_with("OggS")) {
        return fromVorbis(std::move(name), file);
    }
    const auto wave = findPcm(name, file);
    return wave ? borrowSamples(std::move(name), wave->pcmFormat(), wave->samples) : nullptr;
}

Sound SoundClip::fromWave(std::string name, ByteView file) {
    const auto wave = findPcm(name, file);
    return wave ? fromSamples(std::move(name), wave->pcmFormat(), wave->samples) : nullptr;
}

Sound SoundClip::fromSamples(std::string name, const PcmFormat& format, ByteView samples) {
    auto clip = borrowSamples(std::move(name), format, samples);
    if (clip) {
        clip->copy_.assign(samples.begin(), samples.end());
        // The clip was made over the caller's bytes and must now turn to its own, since the caller
        // may drop them.
        clip->data_ = clip->copy_;
    }
    return clip;
}

Sound SoundClip::fromVorbis(std::string name, ByteView file) {
    auto decoder = VorbisDecoder::open(file);
    if (!decoder) {
        return refuse(name, "its Vorbis headers are damaged");
    }
    // Only the rate comes from the file. The other fields keep their defaults, as the decoder
    // gives stereo frames whatever the file's channels are.
    const PcmFormat format{.sampleRate = decoder->sampleRate()};
    if (!isPlayableRate(format.sampleRate)) {
        return refuse(name, fmt::format("it is at {} Hz", format.sampleRate));
    }
    std::shared_ptr<SoundClip> clip(new SoundClip(std::move(name), format, decoder->frameCount(), file));
    clip->isVorbis_ = true;
    // Its buffers grow to fit the farthest seek and the largest packets that it has met, and they are kept. Every
    // start of the clip reads its beginning, so they grow here, once.
    const std::int64_t middle = decoder->frameCount() / 2;
    decoder->seek(middle);
    decoder->frameAt(middle);
    decoder->rewind();
    // At 44,100 Hz this reads up to frame 44,099, or to the last frame of a shorter clip. An empty
    // clip asks for frame -1, which gives silence without decoding.
    decoder->frameAt(std::min(decoder->frameCount(), toInt<std::int64_t>(PRIMED_SECONDS * decoder->sampleRate())) - 1);
    decoder->rewind();
    clip->spareDecoder_ = std::move(decoder);
    return clip;
}

std::shared_ptr<SoundClip> SoundClip::borrowSamples(std::string name, const PcmFormat& format, ByteView samples) {
    if (!format.isPlayable()) {
        return refuse(name, fmt::format("it has {} channels of {} bits at {} Hz", format.channels, format.bitsPerSample,
                                        format.sampleRate));
    }
    // The check above rules out a frame of zero bytes. A last frame that is cut short is dropped:
    // 10 bytes of 16-bit stereo make 2 frames.
    const std::int64_t frames = std::ssize(samples) / format.bytesPerFrame();
    return std::shared_ptr<SoundClip>(new SoundClip(std::move(name), format, frames, samples));
}

SoundClip::Frames SoundClip::decoded() const {
    // The clip holds only a weak pointer, so the frames go when their last holder lets go, and the
    // next call decodes again.
    if (auto shared = decoded_.lock()) {
        return shared;
    }
    auto frames = std::make_shared<std::vector<StereoFrame>>();
    if (frameCount_ <= MAX_DECODED_FRAMES) {
        frames->resize(frameCount_);
        ClipReader(*this, 0).read(*frames);
    } else {
        refuse(name_, "it is too long to be held decoded");
    }
    decoded_ = frames;
    return frames;
}

} // namespace pelvorn
