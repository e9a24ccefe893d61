#pragma once

#include "platform/Bytes.h"

#include <string>

namespace pelvorn {

/// The canonical 44-byte header of a WAVE file, in which the data chunk follows the format chunk directly. It is read
/// from the file's own chunks wherever they lie, so that it describes the sound of any WAVE file, and is written back
/// in the canonical layout; a canonical file comes back byte for byte.
class WaveReader {
public:
    static constexpr std::size_t HEADER_BYTES = 44;

    /// The whole file.
    Bytes bytes;
    std::string chunkId;
    std::int32_t chunkSize = 0;
    std::string chunkFormat;
    std::string subchunk1Id;
    std::int32_t subchunk1Size = 0;
    std::int16_t audioFormat = 0;
    std::int16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t bytesPersecond = 0;
    std::int16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::string dataChunkSignature;
    std::int32_t dataChunkLength = 0;

    /// False, with nothing changed, for a file that is not RIFF/WAVE or lacks its format or data chunk. The sizes are
    /// those of the canonical layout, and `audioFormat` is the code of integer, floating-point or other samples even
    /// where the file names it in an extensible format.
    bool read(Bytes file);
    /// A header made from the fields, then the sample data and its pad byte.
    Bytes write() const;
    /// The data chunk's samples.
    ByteView samples() const;
    /// Always empty: the reader draws no outline of the sound.
    std::vector<double> getWaveForm(int /*precision*/) const { return {}; }
};

} // namespace pelvorn
