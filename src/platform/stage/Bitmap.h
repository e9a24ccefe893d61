#pragma once

#include "platform/stage/DisplayObject.h"
#include "platform/stage/PixelBuffer.h"
#include "platform/stage/Revision.h"

#include <tuple>

namespace pelvorn {

/// Shows a pixel buffer with its top left corner at the object's position.
class Bitmap : public DisplayObject {
public:
    /// May be null.
    std::shared_ptr<PixelBuffer> pixelBuffer;
    bool smoothing = false;

    explicit Bitmap(std::shared_ptr<PixelBuffer> picture = nullptr, bool smoothed = false)
        : pixelBuffer(std::move(picture)), smoothing(smoothed) {}

    Rectangle bounds() const override { return pixelBuffer ? pixelBuffer->rect() : Rectangle(); }
    bool isArtwork() const override { return true; }
    void paint(const Painter& painter) const override;
    std::uint64_t revision() const override;
    const MemberTable& members() const override;

private:
    RevisionOf<std::tuple<std::uint64_t, bool>> revision_;
};

} // namespace pelvorn
