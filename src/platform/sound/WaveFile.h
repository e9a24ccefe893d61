#pragma once

#include "platform/Bytes.h"
#include "platform/sound/Samples.h"

#include <optional>
#include <string>

namespace pelvorn {

/// The two chunks of a RIFF/WAVE file that carry its sound, found by their identifiers wherever they lie among others.
struct WaveFile {
    /// The fields that every format chunk begins with.
    static constexpr std::size_t FORMAT_BYTES = 16;
    static constexpr std::uint16_t INTEGER_CODE = 1;
    static constexpr std::uint16_t FLOAT_CODE = 3;

    /// The format chunk, at least `FORMAT_BYTES` long.
    ByteView format;
    /// The data chunk by its length, without its pad byte, cut off where the file ends.
    ByteView samples;

    /// Null for a file that is not RIFF/WAVE or lacks either chunk.
    static std::optional<WaveFile> find(ByteView file);

    /// The format code; of an extensible format, the one that its sub-format names.
    std::uint16_t code() const;
    /// Empty for integer or floating-point samples; otherwise what they are, for a log line.
    std::string coding() const;
    /// How the mixer reads the samples, when `coding` is empty.
    PcmFormat pcmFormat() const;

private:
    bool isExtensible() const;
};

} // namespace pelvorn
