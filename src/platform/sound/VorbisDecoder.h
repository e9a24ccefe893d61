#pragma once

#include "platform/Bytes.h"
#include "platform/sound/Samples.h"

#include <memory>

struct OggVorbis_File;

namespace pelvorn {

/// Decodes an Ogg Vorbis file in memory, a small block at a time. The file must outlive the decoder.
class VorbisDecoder {
public:
    /// Null for what is no Vorbis file.
    static std::unique_ptr<VorbisDecoder> open(ByteView file);

    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;
    ~VorbisDecoder();

    double sampleRate() const;
    std::int64_t frameCount() const;

    /// Prepares for reading from this frame on. After the first, this allocates nothing.
    void seek(std::int64_t index);
    /// Prepares for reading from the beginning, as a new decoder would. After the first, this allocates nothing.
    void rewind();
    /// Reads go forwards, or at most one frame back. Past the end, and past damage, there is silence.
    StereoFrame frameAt(std::int64_t index);

private:
    explicit VorbisDecoder(ByteView file);

    static std::size_t readFile(void* target, std::size_t size, std::size_t count, void* decoder);
    static int seekFile(void* decoder, std::int64_t offset, int origin);
    static long tellFile(void* decoder);

    bool decodeBlock();

    ByteView file_;
    std::size_t cursor_ = 0;
    std::unique_ptr<OggVorbis_File> vorbis_;
    std::vector<StereoFrame> block_;
    std::int64_t blockStart_ = 0;
    /// Nothing has been read or sought since it was opened.
    bool isAtStart_ = true;
};

} // namespace pelvorn
