#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace pelvorn {

/// Writes the mix to a 16-bit stereo WAVE file. Every operation throws when the file cannot be written.
class WaveRecorder {
public:
    explicit WaveRecorder(std::filesystem::path path);

    /// Left and right in turn, from -1 to 1. Sound beyond the format's 4 GB is dropped.
    void append(std::span<const float> samples);
    /// Makes the file whole as it stands.
    void flush();

private:
    void put(std::uint32_t value, int bytes);

    std::filesystem::path path_;
    std::ofstream file_;
    std::uint32_t dataBytes_ = 0;
};

} // namespace pelvorn
