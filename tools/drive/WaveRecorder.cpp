/*
 * Streams samples to disk behind a header that is rewritten in place. `append` only adds samples,
 * and `flush` brings the sizes in the header up to date.
 */
#include "drive/WaveRecorder.h"

#include "platform/Numbers.h"
#include "platform/sound/Mixer.h"

#include <cmath>

namespace pelvorn {

namespace {

constexpr int CHANNELS = 2;
constexpr int SAMPLE_BYTES = 2;
constexpr int PCM_FORMAT = 1;
constexpr int FORMAT_CHUNK_BYTES = 16;
/// What the outermost chunk holds besides the samples.
constexpr std::uint32_t HEADER_REST_BYTES = 36;
// Keeps the outermost chunk's size within its 32-bit field.
constexpr std::size_t MAX_DATA_BYTES = std::numeric_limits<std::uint32_t>::max() - HEADER_REST_BYTES;
constexpr double FULL_SCALE = 32767;

} // namespace

WaveRecorder::WaveRecorder(std::filesystem::path path) : path_(std::move(path)), file_(path_, std::ios::binary) {
    flush();
}

void WaveRecorder::append(std::span<const float> samples) {
    const std::size_t total = dataBytes_ + samples.size() * SAMPLE_BYTES;
    // A block that does not fit is dropped whole.
    if (total > MAX_DATA_BYTES) {
        return;
    }
    for (const float sample : samples) {
        // A sample of -1 becomes -32767, whose bits are 0x8001, written as the bytes 01 80.
        put(static_cast<std::uint16_t>(toInt<std::int16_t>(std::round(sample * FULL_SCALE))), SAMPLE_BYTES);
    }
    dataBytes_ = static_cast<std::uint32_t>(total);
}

void WaveRecorder::flush() {
    file_.seekp(0);
    file_ << "RIFF";
    put(HEADER_REST_BYTES + dataBytes_, 4);
    file_ << "WAVEfmt ";
    put(FORMAT_CHUNK_BYTES, 4);
    put(PCM_FORMAT, 2);
    put(CHANNELS, 2);
    put(Mixer::SAMPLE_RATE, 4);
    put(Mixer::SAMPLE_RATE * CHANNELS * SAMPLE_BYTES, 4);
    put(CHANNELS * SAMPLE_BYTES, 2);
    put(8 * SAMPLE_BYTES, 2);
    file_ << "data";
    put(dataBytes_, 4);
    // Back to the end, where the next samples belong. A failed stream stays failed, so this one
    // test also covers the earlier writes.
    if (!file_.seekp(0, std::ios::end).flush()) {
        throw std::runtime_error("cannot write " + path_.string());
    }
}

void WaveRecorder::put(std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        // Lowest byte first, as WAVE requires.
        file_.put(static_cast<char>(value >> (8 * i)));
    }
}

} // namespace pelvorn
