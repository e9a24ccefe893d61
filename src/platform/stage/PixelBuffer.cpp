/*
 * Keeps a picture whose memory is allocated when `pixels()` is first called; until then an empty
 * `pixels_` means that every pixel is `fillColor_`. Writing goes through the non-const `pixels()`,
 * which renews `revision_` or, under a lock, first saves the old pixels in `frozen_` for
 * `shownPixels`. `unlock` drops that copy and renews the number. `Painter` does the blending,
 * while `fillRect` and `copyPixels` replace pixels directly.
 */
#include "platform/stage/PixelBuffer.h"

#include "platform/stage/Painter.h"
#include "platform/stage/PixelMath.h"
#include "platform/stage/Revision.h"

#include <cmath>

#include <sys/mman.h>
#include <unistd.h>

namespace pelvorn {

namespace {

PixelArea cutToPixels(const Rectangle& rectangle) {
    // The width is cut by itself, not the right edge: x 1.8 and width 2.9 give columns 1 and 2.
    return PixelArea::around(
        {std::trunc(rectangle.x), std::trunc(rectangle.y), std::trunc(rectangle.width), std::trunc(rectangle.height)});
}

/// Has the system map the pages in one go. Touching them one by one is most of what loading a world costs.
void allocate(std::vector<Pixel>& pixels, std::size_t count) {
    pixels.reserve(count);
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* start = pixels.data();
    std::size_t size = count * sizeof(Pixel);
    // `madvise` needs a start on a page border. `std::align` moves it there and shrinks `size`, or
    // fails if less than a page is left. A failed call only costs time, since `resize` writes all
    // the memory anyway.
    if (std::align(page, page, start, size)) {
        madvise(start, size / page * page, MADV_POPULATE_WRITE);
    }
#endif
    pixels.resize(count);
}

} // namespace

PixelBuffer::PixelBuffer(int width, int height, bool transparent, Pixel fillColor)
    : width_(std::clamp(width, 0, MAX_SIDE)), height_(std::clamp(height, 0, MAX_SIDE)), transparent_(transparent),
      fillColor_(stored(fillColor)), revision_(newRevision()) {}

Pixel PixelBuffer::stored(Pixel color) const {
    return transparent_ ? color : color | pixel_math::OPAQUE;
}

std::span<const Pixel> PixelBuffer::pixels() const {
    if (pixels_.empty()) {
        allocate(pixels_, static_cast<std::size_t>(width_) * height_);
        if (fillColor_ != 0) { // Zeroing is several times as quick as filling.
            std::ranges::fill(pixels_, fillColor_);
        }
    }
    return pixels_;
}

std::span<Pixel> PixelBuffer::pixels() {
    const auto present = std::as_const(*this).pixels();
    if (!locked_) {
        // The number changes when the span is handed out, not when it is written to, so a span
        // must not be kept for later writes.
        revision_ = newRevision();
    } else if (frozen_.empty()) {
        frozen_.assign(present.begin(), present.end());
    }
    return pixels_;
}

std::span<const Pixel> PixelBuffer::shownPixels() const {
    return frozen_.empty() ? pixels() : frozen_;
}

Pixel PixelBuffer::pixel(int x, int y) const {
    const bool inside = x >= 0 && x < width_ && y >= 0 && y < height_;
    return inside ? pixels()[y * width_ + x] : 0;
}

void PixelBuffer::fillRect(const Rectangle& rectangle, Pixel color) {
    // The untouched picture already has this colour everywhere, so it needs neither memory nor a
    // new revision.
    if (pixels_.empty() && stored(color) == fillColor_) {
        return;
    }
    const PixelArea filled = cutToPixels(rectangle).clipped(area());
    const auto target = pixels();
    for (int y = filled.top; y < filled.bottom; ++y) {
        std::fill_n(&target[y * width_ + filled.left], filled.width(), stored(color));
    }
}

void PixelBuffer::copyPixels(const PixelBuffer& source, const Rectangle& sourceRect, Point destination) {
    if (&source == this) {
        // An overlapping copy would otherwise read pixels that it has already replaced.
        copyPixels(PixelBuffer(source), sourceRect, destination);
        return;
    }
    const PixelArea from = cutToPixels(sourceRect);
    const PixelArea to = cutToPixels({destination.x, destination.y, sourceRect.width, sourceRect.height});
    const int shiftX = to.left - from.left;
    const int shiftY = to.top - from.top;
    // The source's borders in this buffer's coordinates. Taking x 10 to x 3 gives a shift of -7,
    // so a source 100 wide reaches from -7 to 93.
    const PixelArea sourceHere{shiftX, shiftY, shiftX + source.width_, shiftY + source.height_};
    const PixelArea copied = to.clipped(sourceHere).clipped(area());

    const auto sourcePixels = source.pixels();
    const auto target = pixels();
    for (int y = copied.top; y < copied.bottom; ++y) {
        const auto row = sourcePixels.subspan((y - shiftY) * source.width_ + copied.left - shiftX, copied.width());
        std::ranges::transform(row, &target[y * width_ + copied.left], [this](Pixel color) { return stored(color); });
    }
}

void PixelBuffer::draw(const PixelBuffer& source, const Matrix& matrix, Sampling sampling) {
    if (&source == this) {
        draw(PixelBuffer(source), matrix, sampling);
        return;
    }
    Painter(*this, area(), matrix, 1, sampling).drawPixels(source.pixels(), source.width_, source.height_);
}

void PixelBuffer::draw(const DisplayObject& source, const Matrix& matrix, Sampling sampling) {
    // The object itself is visited whatever its own `visible` and `alpha` say; only those under it
    // are checked.
    forEachShown(source, matrix, 1, [&](const DisplayObject& object, const Matrix& placed, double alpha) {
        object.paint(Painter(*this, area(), placed, alpha, sampling));
    });
}

void PixelBuffer::unlock(const Rectangle& /*changed*/) {
    locked_ = false;
    // Without a frozen copy the shown picture is unchanged and keeps its revision.
    if (!frozen_.empty()) {
        frozen_.clear();
        revision_ = newRevision();
    }
}

void PixelBuffer::dispose() {
    *this = PixelBuffer(0, 0, transparent_);
    // Set last, because the assignment resets it along with the lock.
    disposed_ = true;
}

} // namespace pelvorn
