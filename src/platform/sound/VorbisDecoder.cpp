/*
 * Reads an Ogg Vorbis file in memory through libvorbisfile, which fetches its bytes by callbacks
 * that move `cursor_` over the file. `frameAt` decodes block after block until the wanted frame is
 * in `block_`. The first frame of `block_` has the index `blockStart_`, so the two must change
 * together.
 */
#include "platform/sound/VorbisDecoder.h"

#include <algorithm>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace pelvorn {

namespace {

constexpr int BLOCK_FRAMES = 1024;
constexpr int WHOLE_FILE = -1;

} // namespace

std::unique_ptr<VorbisDecoder> VorbisDecoder::open(ByteView file) {
    std::unique_ptr<VorbisDecoder> decoder(new VorbisDecoder(file));
    // The null stands for the close callback: the bytes belong to the caller, and there is nothing
    // to close.
    const ov_callbacks callbacks{readFile, seekFile, nullptr, tellFile};
    if (ov_open_callbacks(decoder.get(), decoder->vorbis_.get(), nullptr, 0, callbacks) != 0) {
        return nullptr;
    }
    return decoder;
}

VorbisDecoder::VorbisDecoder(ByteView file) : file_(file), vorbis_(std::make_unique<OggVorbis_File>()) {
    // One more than a block, for the frame that `decodeBlock` keeps from the block before.
    block_.reserve(BLOCK_FRAMES + 1);
}

VorbisDecoder::~VorbisDecoder() {
    ov_clear(vorbis_.get());
}

double VorbisDecoder::sampleRate() const {
    return static_cast<double>(ov_info(vorbis_.get(), WHOLE_FILE)->rate);
}

std::int64_t VorbisDecoder::frameCount() const {
    // The library reports failure as a negative number, which counts as no frames.
    return std::max<std::int64_t>(ov_pcm_total(vorbis_.get(), WHOLE_FILE), 0);
}

void VorbisDecoder::seek(std::int64_t index) {
    block_.clear();
    blockStart_ = index;
    isAtStart_ = false;
    ov_pcm_seek(vorbis_.get(), index);
}

void VorbisDecoder::rewind() {
    if (!isAtStart_) {
        seek(0);
    }
}

StereoFrame VorbisDecoder::frameAt(std::int64_t index) {
    while (index >= blockStart_ + std::ssize(block_)) {
        if (!decodeBlock()) {
            return {};
        }
    }
    return index < blockStart_ ? StereoFrame{} : block_[index - blockStart_];
}

bool VorbisDecoder::decodeBlock() {
    float** channels = nullptr;
    int section = 0;
    isAtStart_ = false;
    // This may give fewer frames than asked for; 0 means the end and a negative number an error.
    const long count = ov_read_float(vorbis_.get(), &channels, BLOCK_FRAMES, &section);
    if (count <= 0) {
        return false;
    }
    // The last frame stays, since resampling looks one frame back.
    if (!block_.empty()) {
        // After frames 0 to 1,023, only frame 1,023 stays and becomes the new start, so frame
        // 1,024 is then found at place 1. The start is moved first because it needs the old size.
        blockStart_ += std::ssize(block_) - 1;
        block_.erase(block_.begin(), block_.end() - 1);
    }
    // Mono goes to both sides, and of more than two channels the first two are used. The section
    // is asked because chained streams can differ in their channels.
    const int right = ov_info(vorbis_.get(), section)->channels > 1 ? 1 : 0;
    for (long i = 0; i < count; ++i) {
        block_.push_back({channels[0][i], channels[right][i]});
    }
    return true;
}

std::size_t VorbisDecoder::readFile(void* target, std::size_t size, std::size_t count, void* decoder) {
    auto& self = *static_cast<VorbisDecoder*>(decoder);
    const ByteView rest = self.file_.subspan(self.cursor_);
    // As with `fread`, only whole items are copied and counted.
    const std::size_t items = std::min(count, rest.size() / size);
    std::copy_n(rest.begin(), items * size, static_cast<std::uint8_t*>(target));
    self.cursor_ += items * size;
    return items;
}

int VorbisDecoder::seekFile(void* decoder, std::int64_t offset, int origin) {
    auto& self = *static_cast<VorbisDecoder*>(decoder);
    const std::size_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? self.cursor_ : self.file_.size();
    const std::int64_t target = static_cast<std::int64_t>(base) + offset;
    // The end itself is a valid position, as with `fseek`. A refused seek leaves the cursor where
    // it was.
    if (target < 0 || target > std::ssize(self.file_)) {
        return -1;
    }
    self.cursor_ = target;
    return 0;
}

long VorbisDecoder::tellFile(void* decoder) {
    return static_cast<long>(static_cast<VorbisDecoder*>(decoder)->cursor_);
}

} // namespace pelvorn
