#pragma once

#include "platform/stage/DisplayLayer.h"
#include "platform/stage/SpriteBatch.h"

namespace pelvorn {

/// Opaque rows of pixels to draw into.
struct PixelTarget {
    Pixel* pixels;
    int width;
    int height;
    /// Pixels from one row to the next.
    std::ptrdiff_t stride;

    Pixel* row(int y) const { return pixels + y * stride; }
};

/// Draws a frame on the processor by a graphics card's rules: a quad covers the pixels whose centres it holds.
class Rasteriser {
public:
    /// The target has the size of the stage. A scene drawn over a kept picture lacks what the picture shows.
    void draw(const SpriteBatch& scene, const DisplayLayer& layer, const PixelTarget& target);

    /// Where one column or row of the target reads the atlas: `weight` of the way from `first` to `second`.
    struct Tap {
        int first;
        int second;
        unsigned weight;
    };

private:
    void drawQuad(const Quad& quad, const QuadRun& run, const PixelTarget& target);

    std::vector<Tap> columns_;
    std::vector<Pixel> samples_;
};

} // namespace pelvorn
