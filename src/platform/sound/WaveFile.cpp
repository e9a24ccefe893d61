/*
 * Finds the format and data chunks of a RIFF/WAVE file and reads the format's fields when asked.
 * `find` must come first: it makes sure that the format chunk holds its 16 basic bytes, so the
 * fields in them are read without another check. The fields of an extensible format are read only
 * after `isExtensible` has checked for them. Both views point into the file's bytes, which must
 * outlive them.
 */
#include "platform/sound/WaveFile.h"

#include "platform/LittleEndian.h"

#include <fmt/format.h>

#include <algorithm>

namespace pelvorn {

namespace {

constexpr std::size_t RIFF_HEADER_BYTES = 12;
constexpr std::size_t CHUNK_HEADER_BYTES = 8;
constexpr std::size_t ID_BYTES = 4;
constexpr std::uint16_t A_LAW_CODE = 6;
constexpr std::uint16_t MU_LAW_CODE = 7;
constexpr std::uint16_t EXTENSIBLE_CODE = 0xFFFE;

/// Where the fields of a format chunk lie.
constexpr std::size_t CHANNELS_OFFSET = 2;
constexpr std::size_t RATE_OFFSET = 4;
constexpr std::size_t BITS_OFFSET = 14;
/// Where an extensible format keeps its channel mask and its sub-format.
constexpr std::size_t SPEAKERS_OFFSET = 20;
constexpr std::size_t SUB_FORMAT_OFFSET = 24;
/// A sub-format is the format code in two bytes, then these fourteen.
constexpr std::string_view SUB_FORMAT_TAIL{"\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14};
// 24 + 2 + 14 = 40 bytes.
constexpr std::size_t EXTENSIBLE_BYTES = SUB_FORMAT_OFFSET + 2 + SUB_FORMAT_TAIL.size();

/// The body of the first chunk with this identifier, cut off where the file ends.
std::optional<ByteView> findChunk(ByteView file, std::string_view id) {
    std::size_t offset = RIFF_HEADER_BYTES;
    while (offset + CHUNK_HEADER_BYTES <= file.size()) {
        const ByteView rest = file.subspan(offset + CHUNK_HEADER_BYTES);
        const std::size_t size = readLittleEndian<std::uint32_t>(file, offset + ID_BYTES);
        if (asText(file.subspan(offset, ID_BYTES)) == id) {
            // A chunk that claims 1,000 bytes where 600 are left gives those 600.
            return rest.first(std::min(size, rest.size()));
        }
        // Chunks are padded to an even length, which their size leaves out: one of 5 bytes takes 8
        // + 5 + 1 = 14. A size that leads past the end of the file ends the loop.
        offset += CHUNK_HEADER_BYTES + size + size % 2;
    }
    return std::nullopt;
}

} // namespace

std::optional<WaveFile> WaveFile::find(ByteView file) {
    const std::string_view text = asText(file);
    if (file.size() < RIFF_HEADER_BYTES || !text.starts_with("RIFF") ||
        text.substr(ID_BYTES + ID_BYTES, ID_BYTES) != "WAVE") {
        return std::nullopt;
    }
    const auto format = findChunk(file, "fmt ");
    const auto samples = findChunk(file, "data");
    if (!format || !samples || format->size() < FORMAT_BYTES) {
        return std::nullopt;
    }
    return WaveFile{*format, *samples};
}

std::uint16_t WaveFile::code() const {
    // An extensible format with an unknown tail or too few bytes counts as not extensible, so its
    // code stays 0xFFFE and `coding` names it as such.
    return isExtensible() ? readLittleEndian<std::uint16_t>(format, SUB_FORMAT_OFFSET)
                          : readLittleEndian<std::uint16_t>(format, 0);
}

std::string WaveFile::coding() const {
    switch (code()) {
    case INTEGER_CODE:
    case FLOAT_CODE:
        return {};
    case A_LAW_CODE:
        return "A-law";
    case MU_LAW_CODE:
        return "mu-law";
    default:
        return fmt::format("coded in format {:#06x}", code());
    }
}

// The values are passed on as the file states them; `SoundClip::borrowSamples` turns down those
// that are not playable, such as zero channels.
PcmFormat WaveFile::pcmFormat() const {
    return {.sampleRate = static_cast<double>(readLittleEndian<std::uint32_t>(format, RATE_OFFSET)),
            .channels = readLittleEndian<std::uint16_t>(format, CHANNELS_OFFSET),
            .bitsPerSample = readLittleEndian<std::uint16_t>(format, BITS_OFFSET),
            .isFloat = code() == FLOAT_CODE,
            .speakers = isExtensible() ? readLittleEndian<std::uint32_t>(format, SPEAKERS_OFFSET) : 0};
}

bool WaveFile::isExtensible() const {
    // The length is tested before the tail is cut out, since `subspan` must not reach past the end
    // of the chunk.
    return readLittleEndian<std::uint16_t>(format, 0) == EXTENSIBLE_CODE && format.size() >= EXTENSIBLE_BYTES &&
           asText(format.subspan(SUB_FORMAT_OFFSET + 2, SUB_FORMAT_TAIL.size())) == SUB_FORMAT_TAIL;
}

} // namespace pelvorn
