#include "platform/sound/SoundClip.h"

#include "platform/LittleEndian.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/sound/ClipReader.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace pelvorn {

namespace {

/// Five minutes, which take about 100 MB.
constexpr std::int64_t MAX_DECODED_FRAMES = std::int64_t{5} * 60 * MIX_RATE;

/// How far a Vorbis clip is decoded when it is made.
constexpr double PRIMED_SECONDS = 1;

constexpr std::size_t RIFF_HEADER_BYTES = 12;
constexpr std::size_t CHUNK_HEADER_BYTES = 8;
constexpr std::size_t FORMAT_CHUNK_BYTES = 16;
constexpr std::uint16_t UNCOMPRESSED = 1;

struct Wave {
    PcmFormat format;
    ByteView samples;
};

/// The body of the first chunk with this identifier, cut off where the file ends.
std::optional<ByteView> findChunk(ByteView file, std::string_view id) {
    std::size_t offset = RIFF_HEADER_BYTES;
    while (offset + CHUNK_HEADER_BYTES <= file.size()) {
        const ByteView rest = file.subspan(offset + CHUNK_HEADER_BYTES);
        const std::size_t size = readLittleEndian<std::uint32_t>(file, offset + id.size());
        if (asText(file.subspan(offset)).starts_with(id)) {
            return rest.first(std::min(size, rest.size()));
        }
        offset += CHUNK_HEADER_BYTES + size + size % 2;
    }
    return std::nullopt;
}

std::optional<Wave> parseWave(ByteView file) {
    const auto format = findChunk(file, "fmt ");
    const auto samples = findChunk(file, "data");
    if (!format || !samples || !asText(file).starts_with("RIFF") || format->size() < FORMAT_CHUNK_BYTES ||
        readLittleEndian<std::uint16_t>(*format, 0) != UNCOMPRESSED) {
        return std::nullopt;
    }
    return Wave{{.sampleRate = static_cast<double>(readLittleEndian<std::uint32_t>(*format, 4)),
                 .channels = readLittleEndian<std::uint16_t>(*format, 2),
                 .bitsPerSample = readLittleEndian<std::uint16_t>(*format, 14)},
                *samples};
}

std::nullptr_t refuse(std::string_view name, std::string_view reason) {
    trace("sound \"{}\" cannot be played: {}", name, reason);
    return nullptr;
}

constexpr std::string_view NO_WAVE = "it is no uncompressed WAVE file";

} // namespace

SoundClip::SoundClip(std::string name, const PcmFormat& format, std::int64_t sourceFrames, ByteView data)
    : name_(std::move(name)), format_(format), sourceFrames_(sourceFrames),
      frameCount_(toInt<std::int64_t>(std::ceil(static_cast<double>(sourceFrames) * MIX_RATE / format.sampleRate))),
      data_(data) {}

Sound SoundClip::fromEmbedded(std::string name, ByteView file) {
    if (asText(file).starts_with("OggS")) {
        return fromVorbis(std::move(name), file);
    }
    const auto wave = parseWave(file);
    return wave ? borrowSamples(std::move(name), wave->format, wave->samples) : refuse(name, NO_WAVE);
}

Sound SoundClip::fromWave(std::string name, ByteView file) {
    const auto wave = parseWave(file);
    return wave ? fromSamples(std::move(name), wave->format, wave->samples) : refuse(name, NO_WAVE);
}

Sound SoundClip::fromSamples(std::string name, const PcmFormat& format, ByteView samples) {
    auto clip = borrowSamples(std::move(name), format, samples);
    if (clip) {
        clip->copy_.assign(samples.begin(), samples.end());
        clip->data_ = clip->copy_;
    }
    return clip;
}

Sound SoundClip::fromVorbis(std::string name, ByteView file) {
    auto decoder = VorbisDecoder::open(file);
    if (!decoder) {
        return refuse(name, "its Vorbis headers are damaged");
    }
    const PcmFormat format{.sampleRate = decoder->sampleRate()};
    std::shared_ptr<SoundClip> clip(new SoundClip(std::move(name), format, decoder->frameCount(), file));
    clip->isVorbis_ = true;
    // Its buffers grow to fit the farthest seek and the largest packets that it has met, and they are kept. Every
    // start of the clip reads its beginning, so they grow here, once.
    const std::int64_t middle = decoder->frameCount() / 2;
    decoder->seek(middle);
    decoder->frameAt(middle);
    decoder->rewind();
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
    const std::int64_t frames = std::ssize(samples) / format.bytesPerFrame();
    return std::shared_ptr<SoundClip>(new SoundClip(std::move(name), format, frames, samples));
}

SoundClip::Frames SoundClip::decoded() const {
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
