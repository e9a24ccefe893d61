#pragma once

#include "platform/Bytes.h"
#include "platform/sound/PcmReader.h"
#include "platform/sound/Samples.h"
#include "platform/sound/VorbisDecoder.h"

#include <memory>
#include <string>

namespace pelvorn {

class SoundClip;
using Sound = std::shared_ptr<const SoundClip>;

/// A named sound that never changes. It stays in the form it came in and is decoded as it plays.
/// Each way of making one gives null and a log line for data that cannot be played.
class SoundClip {
public:
    using Frames = std::shared_ptr<const std::vector<StereoFrame>>;

    /// From a WAVE or Ogg Vorbis file that outlives the clip, as the files inside the executable do.
    static Sound fromEmbedded(std::string name, ByteView file);
    /// From a WAVE file, which is copied.
    static Sound fromWave(std::string name, ByteView file);
    /// From bare samples, which are copied.
    static Sound fromSamples(std::string name, const PcmFormat& format, ByteView samples);

    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    const std::string& name() const { return name_; }
    /// In milliseconds.
    double length() const { return static_cast<double>(frameCount_) / FRAMES_PER_MILLISECOND; }
    /// At `MIX_RATE`.
    std::int64_t frameCount() const { return frameCount_; }

    /// The whole clip at `MIX_RATE`. Everyone who holds the result at the same time shares one copy.
    /// Empty for a clip that is too long to hold.
    Frames decoded() const;

private:
    friend class ClipReader;

    SoundClip(std::string name, const PcmFormat& format, std::int64_t sourceFrames, ByteView data);

    static Sound fromVorbis(std::string name, ByteView file);
    static std::shared_ptr<SoundClip> borrowSamples(std::string name, const PcmFormat& format, ByteView samples);

    std::string name_;
    PcmFormat format_;
    /// At the clip's own rate.
    std::int64_t sourceFrames_;
    std::int64_t frameCount_;
    bool isVorbis_ = false;
    PcmReader pcm_;
    ByteView data_;
    /// What `data_` points at, unless that is borrowed.
    Bytes copy_;
    mutable std::weak_ptr<const std::vector<StereoFrame>> decoded_;
    /// A Vorbis clip's decoder while no reader has it. Opening one allocates a good deal, so it is opened once, with
    /// the clip, and passed from reader to reader; only a second reader at the same time opens one of its own.
    mutable std::unique_ptr<VorbisDecoder> spareDecoder_;
};

} // namespace pelvorn
