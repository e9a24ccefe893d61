#include "dataFormat/wave/WaveReader.h"

#include "platform/LittleEndian.h"

#include <algorithm>

namespace pelvorn {

namespace {

constexpr std::size_t ID_BYTES = 4;

/// Reads a header's fields one after the other.
class FieldReader {
public:
    explicit FieldReader(ByteView header) : rest_(header) {}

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
    if (file.size() < HEADER_BYTES) {
        return false;
    }
    bytes = std::move(file);
    FieldReader(bytes).read(chunkId, chunkSize, chunkFormat, subchunk1Id, subchunk1Size, audioFormat, channels,
                            sampleRate, bytesPersecond, blockAlign, bitsPerSample, dataChunkSignature, dataChunkLength);
    return true;
}

Bytes WaveReader::write() const {
    Bytes file = pack("RIFF", chunkSize, "WAVE", subchunk1Id, subchunk1Size, audioFormat, channels, sampleRate,
                      bytesPersecond, blockAlign, bitsPerSample, "data", dataChunkLength);
    std::ranges::copy(samples(), std::back_inserter(file));
    return file;
}

ByteView WaveReader::samples() const {
    return ByteView(bytes).subspan(std::min(HEADER_BYTES, bytes.size()));
}

} // namespace pelvorn
