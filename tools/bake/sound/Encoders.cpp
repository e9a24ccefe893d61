/*
 * Packs finished channels into file bytes held in memory, either as interleaved 16-bit PCM or as
 * Vorbis packets in Ogg pages. The WAVE path knows its sizes beforehand and writes them ahead of
 * the samples in one pass. The Vorbis path feeds blocks through a stream object: its constructor
 * emits the headers, its writes collect the pages that have filled, and its finish drains the
 * encoder. Both paths need at least one channel and take the length from the first.
 */
#include "bake/sound/Encoders.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace pelvorn::bake {
namespace {

constexpr std::size_t SAMPLE_BYTES = 2;
constexpr std::size_t FORMAT_CHUNK_BYTES = 16;
// Counts what follows the size field apart from the samples: 4 bytes for "WAVE", 8 + 16 for the
// format chunk and 8 for the head of the data chunk.
constexpr std::size_t HEADER_BYTES_AFTER_SIZE = 36;
constexpr std::size_t PCM_FORMAT = 1;

constexpr float VORBIS_QUALITY = 0.5F;
constexpr int STREAM_SERIAL = 1; // Usually random, which would change the bytes with every bake.
constexpr std::size_t BLOCK_FRAMES = 4096;

// Shifting makes the result independent of the machine's byte order: 44100 as a 32-bit word
// becomes 44 AC 00 00 in hexadecimal.
template <typename Word>
void appendLittleEndian(std::string& bytes, std::size_t value) {
    for (std::size_t byte = 0; byte < sizeof(Word); ++byte) {
        bytes.push_back(static_cast<char>(value >> (8 * byte)));
    }
}

// Clamps first, since a sample past full scale would otherwise wrap round to the opposite sign.
// Both directions scale by 32767, so -1 becomes -32767, which is stored as 0x8001.
std::uint16_t quantise(double sample) {
    const long level = std::lround(std::clamp(sample, -1.0, 1.0) * std::numeric_limits<std::int16_t>::max());
    return static_cast<std::uint16_t>(level);
}

class VorbisStream {
public:
    explicit VorbisStream(std::size_t channels) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, static_cast<long>(channels), SAMPLE_RATE, VORBIS_QUALITY) != 0) {
            throw std::runtime_error("the Vorbis encoder refuses the format");
        }
        // Each state builds on the one before it, so this order is fixed and the destructor clears
        // them in reverse.
        vorbis_analysis_init(&analysis_, &info_);
        vorbis_block_init(&analysis_, &block_);
        ogg_stream_init(&stream_, STREAM_SERIAL);
        writeHeaders();
    }

    // The encoder's states point to one another, so a copy would refer to the original's members
    // and free the same memory twice.
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    ~VorbisStream() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&analysis_);
        vorbis_info_clear(&info_);
    }

    // The count must be above 0, because 0 tells the encoder that the sound is over. The buffers
    // belong to the encoder and hold floats, so the copy also narrows the samples.
    void write(const Audio& audio, std::size_t first, std::size_t count) {
        float** buffers = vorbis_analysis_buffer(&analysis_, static_cast<int>(count));
        for (std::size_t side = 0; side < audio.size(); ++side) {
            std::copy_n(&audio[side][first], count, buffers[side]);
        }
        encode(count);
    }

    // Marks the end, which also releases the last, partly filled page. The bytes are moved out, so
    // the stream is of no use afterwards.
    std::string finish() {
        encode(0);
        return std::move(bytes_);
    }

private:
    void writeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet identity;
        ogg_packet comments;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&analysis_, &comment, &identity, &comments, &codebooks);
        for (ogg_packet* packet : {&identity, &comments, &codebooks}) {
            ogg_stream_packetin(&stream_, packet);
        }
        vorbis_comment_clear(&comment);
        takePages(ogg_stream_flush); // The sound must start on a page of its own.
    }

    // The encoder works in overlapping blocks of its own size, so one call may yield no block or
    // several. Packets come from the bitrate stage, which is why vorbis_analysis is given none to
    // fill.
    void encode(std::size_t frames) {
        vorbis_analysis_wrote(&analysis_, static_cast<int>(frames));
        while (vorbis_analysis_blockout(&analysis_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&analysis_, &packet) == 1;) {
                ogg_stream_packetin(&stream_, &packet);
            }
            takePages(ogg_stream_pageout);
        }
    }

    // With pageout a page comes once enough has gathered, with flush even a partial one. A page
    // only points into the stream's memory, so it is copied before the next call.
    void takePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&stream_, &page) != 0;) {
            bytes_.append(page.header, page.header + page.header_len);
            bytes_.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_{};
    vorbis_dsp_state analysis_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    std::string bytes_;
};

} // namespace

std::string encodeWave(const Audio& audio) {
    const std::size_t frameBytes = audio.size() * SAMPLE_BYTES;
    const std::size_t dataBytes = audio.front().size() * frameBytes;
    std::string bytes = "RIFF";
    // One second of stereo has 4 bytes a frame and 176400 bytes of data, so this size is 176436.
    appendLittleEndian<std::uint32_t>(bytes, HEADER_BYTES_AFTER_SIZE + dataBytes);
    bytes += "WAVEfmt ";
    appendLittleEndian<std::uint32_t>(bytes, FORMAT_CHUNK_BYTES);
    appendLittleEndian<std::uint16_t>(bytes, PCM_FORMAT);
    appendLittleEndian<std::uint16_t>(bytes, audio.size());
    appendLittleEndian<std::uint32_t>(bytes, SAMPLE_RATE);
    appendLittleEndian<std::uint32_t>(bytes, SAMPLE_RATE * frameBytes);
    appendLittleEndian<std::uint16_t>(bytes, frameBytes);
    appendLittleEndian<std::uint16_t>(bytes, 8 * SAMPLE_BYTES);
    bytes += "data";
    appendLittleEndian<std::uint32_t>(bytes, dataBytes);
    for (std::size_t frame = 0; frame < audio.front().size(); ++frame) {
        for (const Samples& channel : audio) {
            appendLittleEndian<std::uint16_t>(bytes, quantise(channel[frame]));
        }
    }
    return bytes;
}

std::string encodeVorbis(const Audio& audio) {
    VorbisStream stream(audio.size());
    const std::size_t frames = audio.front().size();
    // The last block takes what remains: 10000 frames go in as 4096, 4096 and 1808.
    for (std::size_t first = 0; first < frames; first += BLOCK_FRAMES) {
        stream.write(audio, first, std::min(BLOCK_FRAMES, frames - first));
    }
    return stream.finish();
}

} // namespace pelvorn::bake
