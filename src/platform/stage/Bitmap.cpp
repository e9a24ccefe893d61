/*
 * Draws a pixel buffer as a display object and reports a revision, which is 0 without a buffer so
 * that the display layer passes over it.
 */
#include "platform/stage/Bitmap.h"

#include "platform/script/Members.h"
#include "platform/stage/Painter.h"

namespace pelvorn {

void Bitmap::paint(const Painter& painter) const {
    if (pixelBuffer) {
        (smoothing ? painter.smoothed() : painter)
            .drawPixels(pixelBuffer->shownPixels(), pixelBuffer->width(), pixelBuffer->height());
    }
}

std::uint64_t Bitmap::revision() const {
    // Smoothing is part of the key, because switching it changes the picture while the buffer's
    // revision stays the same.
    return pixelBuffer ? revision_({pixelBuffer->revision(), smoothing}) : 0;
}

const MemberTable& Bitmap::members() const {
    static const MemberTable table =
        Members<Bitmap>("Bitmap", DisplayObject::members()).field("smoothing", &Bitmap::smoothing);
    return table;
}

} // namespace pelvorn
