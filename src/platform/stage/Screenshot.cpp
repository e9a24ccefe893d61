#include "platform/stage/Screenshot.h"

#include "platform/stage/PixelMath.h"
#include "platform/stage/Rasteriser.h"
#include "platform/stage/Stage.h"

namespace pelvorn {

PixelBuffer screenshot(const DrawList& scene, const Stage& stage) {
    PixelBuffer picture(stage.stageWidth(), stage.stageHeight(), false);
    SpriteBatch batch;
    batch.build(scene, picture.width(), picture.height());
    DisplayLayer layer;
    layer.update(stage);
    Rasteriser().draw(batch, layer, {picture.pixels().data(), picture.width(), picture.height(), picture.width()});
    // Filtering at the rim of an opaque texture can pick up its neighbour's alpha, which a screen ignores.
    for (Pixel& pixel : picture.pixels()) {
        pixel |= pixel_math::OPAQUE;
    }
    return picture;
}

} // namespace pelvorn
