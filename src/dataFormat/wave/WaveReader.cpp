/*
 * Reads a WAVE file's format chunk into plain fields, computes the sizes a canonical header would
 * hold, and keeps the file itself. Writing packs those fields again and appends the samples, which
 * are looked up in the kept file.
 */
#include "dataFormat/wave/WaveReader.h"

#include "platform/LittleEndian.h"
#include "platform/sound/WaveFile.h"

#include <algorithm>

namespace pelvorn {

namespace {

constexpr std::size_t ID_BYTES = 4;
/// What the RIFF chunk's size counts of the canonical header: the WAVE identifier and two chunks without their bodies.
constexpr std::size_t CANONICAL_SIZE_BEFORE_DATA = WaveReader::HEADER_BYTES - ID_BYTES - sizeof(std::uint32_t);

/// A chunk's body is padded to an even length.
std::size_t paddedSize(ByteView body) {
    return body.size() + body.size() % 2;
}

/// Reads a header's fields one after the other.
class FieldReader {
public:
    explicit FieldReader(ByteView header) : rest_(header) {}

    // The fold runs from left to right, so the argument order must be the field order in the file,
    // and each argument's type sets how many bytes it takes.
    template <class... Fields>
    void read(Fields&... fields) {
        (readField(fields), ...);
    }

private:
    void readField(std::string& id) {
        id = asText(rest_.first(ID_BYTES));
        rest_ = rest_.subspan(ID_BYTES);
    }

    template <std::integral Number>
    void readField(Number& number) {
        number = readLittleEndian<Number>(rest_, 0);
        rest_ = rest_.subspan(sizeof(Number));
    }

    ByteView rest_;
};

void appendField(Bytes& file, std::string_view id) {
    // Exactly four bytes are written, a short id being filled with blanks and a long one cut, so
    // that the fields after it keep their offsets.
    for (std::size_t i = 0; i < ID_BYTES; ++i) {
        file.push_back(i < id.size() ? id[i] : ' ');
    }
}

void appendField(Bytes& file, std::integral auto number) {
    appendLittleEndian(file, number);
}

template <class... Fields>
Bytes pack(const Fields&... fields) {
    Bytes file;
    (appendField(file, fields), ...);
    return file;
}

} // namespace

bool WaveReader::read(Bytes file) {
    const auto wave = WaveFile::find(file);
    if (!wave) {
        return false;
    }
    FieldReader(wave->format).read(audioFormat, channels, sampleRate, bytesPersecond, blockAlign, bitsPerSample);
    audioFormat = static_cast<std::int16_t>(wave->code());
    chunkId = "RIFF";
    chunkFormat = "WAVE";
    subchunk1Id = "fmt ";
    dataChunkSignature = "data";
    // 44 header bytes less the RIFF id and this size field leave 36, so 5 bytes of samples give 36
    // + 6 = 42.
    chunkSize = static_cast<std::int32_t>(CANONICAL_SIZE_BEFORE_DATA + paddedSize(wave->samples));
    subchunk1Size = WaveFile::FORMAT_BYTES;
    dataChunkLength = static_cast<std::int32_t>(wave->samples.size());
    // Moved last, after the views into the file have been used.
    bytes = std::move(file);
    return true;
}

Bytes WaveReader::write() const {
    Bytes file = pack("RIFF", chunkSize, "WAVE", subchunk1Id, subchunk1Size, audioFormat, channels, sampleRate,
                      bytesPersecond, blockAlign, bitsPerSample, "data", dataChunkLength);
    const ByteView data = samples();
    std::ranges::copy(data, std::back_inserter(file));
    // An odd number of sample bytes gets its pad byte here: 5 of them make a file of 44 + 6 = 50
    // bytes.
    file.resize(HEADER_BYTES + paddedSize(data));
    return file;
}

ByteView WaveReader::samples() const {
    // The kept file is searched at each call, so no stored view can be left dangling when the
    // reader is copied.
    const auto wave = WaveFile::find(bytes);
    return wave ? wave->samples : ByteView();
}

} // namespace pelvorn
