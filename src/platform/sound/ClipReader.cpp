/*
 * Turns a clip, PCM or Vorbis, into frames at the mix rate, counting its position in mix frames
 * and converting to source frames where needed. A Vorbis decoder is borrowed from the clip for the
 * reader's lifetime and handed back at the end.
 */
#include "platform/sound/ClipReader.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace pelvorn {

ClipReader::ClipReader(const SoundClip& clip, std::int64_t firstFrame) : clip_(clip), position_(firstFrame) {
    if (clip.isVorbis_) {
        // Moved out of the clip, so a second reader at the same time opens its own. A spare one
        // stands where its last reader stopped, hence the seek or rewind.
        vorbis_ = clip.spareDecoder_ ? std::move(clip.spareDecoder_) : VorbisDecoder::open(clip.data_);
        if (firstFrame > 0 && !atEnd()) {
            vorbis_->seek(toInt<std::int64_t>(sourcePosition()));
        } else {
            vorbis_->rewind();
        }
    }
}

ClipReader::~ClipReader() {
    // With two readers, the first to end fills the place and the other's decoder is freed.
    if (!clip_.spareDecoder_) {
        clip_.spareDecoder_ = std::move(vorbis_);
    }
}

std::size_t ClipReader::read(std::span<StereoFrame> frames) {
    const std::size_t count = std::clamp<std::int64_t>(clip_.frameCount() - position_, 0, std::ssize(frames));
    const bool isAtMixRate = clip_.format_.sampleRate == MIX_RATE;
    for (StereoFrame& frame : frames.first(count)) {
        frame = isAtMixRate ? sourceFrame(position_) : resampledFrame();
        ++position_;
    }
    return count;
}

double ClipReader::sourcePosition() const {
    // Computed afresh from the whole count, so rounding errors do not add up.
    return static_cast<double>(position_) * clip_.format_.sampleRate / MIX_RATE;
}

inline StereoFrame ClipReader::sourceFrame(std::int64_t index) {
    if (vorbis_) {
        return vorbis_->frameAt(index);
    }
    return clip_.pcm_.frameAt(clip_.data_, index);
}

// At half the mix rate, position 5 lies at 2.5, midway between source frames 2 and 3. Position 4
// has already asked for both, so a decoder must be able to give the previous frame again. At the
// end the last frame stands in for its missing neighbour.
StereoFrame ClipReader::resampledFrame() {
    const double position = sourcePosition();
    const std::int64_t last = clip_.sourceFrames_ - 1;
    const std::int64_t index = std::min(toInt<std::int64_t>(position), last);
    const auto share = static_cast<float>(position - std::floor(position));
    const StereoFrame before = sourceFrame(index);
    const StereoFrame after = sourceFrame(std::min(index + 1, last));
    return {std::lerp(before.left, after.left, share), std::lerp(before.right, after.right, share)};
}

} // namespace pelvorn
