#pragma once

#include "platform/sound/SoundClip.h"
#include "platform/sound/VorbisDecoder.h"

namespace pelvorn {

/// Reads a clip forwards as stereo frames at `MIX_RATE`, whatever form it has. The clip must outlive the reader.
class ClipReader {
public:
    ClipReader(const SoundClip& clip, std::int64_t firstFrame);
    ClipReader(const ClipReader&) = delete;
    ClipReader& operator=(const ClipReader&) = delete;
    /// Leaves its decoder to the clip's next reader.
    ~ClipReader();

    /// Fills as much of `frames` as the clip has left, and gives that count.
    std::size_t read(std::span<StereoFrame> frames);
    bool atEnd() const { return position_ >= clip_.frameCount(); }

private:
    double sourcePosition() const;
    StereoFrame sourceFrame(std::int64_t index);
    StereoFrame resampledFrame();

    const SoundClip& clip_;
    std::unique_ptr<VorbisDecoder> vorbis_;
    std::int64_t position_;
};

} // namespace pelvorn
