/*
 * Shows the scene through a camera in one of two ways. Normally the `viewport` container is
 * shifted by the distance from the camera to the viewport's centre; in buffer mode the
 * backgrounds, bitmaps and display nodes are drawn in that order into `viewportImage`, which
 * `viewportBitmap` shows. `defaultRender` draws first and updates the camera afterwards, so a move
 * made during one frame is seen in the next.
 */
#include "engine/core/rendering/RenderingEngine.h"

#include "Tarnix/math/MathUtils.h"
#include "engine/EngineUtils.h"
#include "engine/core/GameEngine.h"
#include "platform/script/Members.h"

namespace pelvorn {

namespace {

constexpr int CAMERA_IMAGE_SIDE = 1024;

} // namespace

// Several initialisers read members set before them: the halves and the rectangle need the width
// and height, and `cameraBitmap` needs `cameraImage`. Members are initialised in the order of
// their declaration, so that order must be kept in the class.
RenderingEngine::RenderingEngine(DisplayContainer& layer)
    : container(&layer), viewportWidth(GameEngine::documentWidth), viewportHeight(GameEngine::documentHeight),
      viewportHalfWidth(viewportWidth / 2),
      viewportHalfHeight(viewportHeight / 2), viewportRect{0, 0, static_cast<double>(viewportWidth),
                                                           static_cast<double>(viewportHeight)},
      cameraImage(std::make_shared<PixelBuffer>(CAMERA_IMAGE_SIDE, CAMERA_IMAGE_SIDE, /*transparent=*/false)),
      cameraBitmap(cameraImage), render([this] { defaultRender(); }) {
    // This sets only the desired position. Without the `update` after it, the first frame would be
    // drawn with the camera at (0, 0).
    camera.setPosition(viewportWidth * 0.5, viewportHeight * 0.5);
    camera.update();
    createViewportBuffer(viewportImageTransparent, viewportImageFillColor);
    cameraImage->lock();
    container->addChild(cameraBitmap);
    container->addChild(viewport);
}

void RenderingEngine::defaultRender() {
    if (!cameraLocked) {
        // With a half width of 400 and the camera at x = 500, the scene shifts by -100.
        const Point offset{viewportHalfWidth - camera.x, viewportHalfHeight - camera.y};
        if (bufferEnabled) {
            drawBuffer(offset);
        } else {
            viewport.setPosition(toInt(offset.x), toInt(offset.y));
        }
    }
    // Runs for a locked camera too, so moves made meanwhile are taken over although nothing is
    // drawn.
    camera.update();
    cameraImage->unlock(viewportRect);
}

void RenderingEngine::drawBuffer(Point offset) {
    viewportImage->lock();
    for (const Background& background : backgrounds_) {
        copyToBuffer(*background.picture, offset, background.parallaxEffect);
    }
    for (const Bitmap* picture : bitmapList) {
        copyToBuffer(*picture, offset, 1);
    }
    for (const DisplayContainer* node : displayNodeList) {
        viewportImage->draw(
            *node,
            Matrix().translate(offset.x - node->x, offset.y - node->y).rotate(MathUtils::degToRad(node->rotation)));
    }
    viewportImage->unlock();
}

void RenderingEngine::copyToBuffer(const Bitmap& picture, Point offset, double factor) {
    if (const auto& pixels = picture.pixelBuffer) {
        // The factor scales the picture's own position as well, so with 0 the picture lands at (0,
        // 0) wherever it stands.
        viewportImage->copyPixels(*pixels, pixels->rect(),
                                  {(offset.x - picture.x) * factor, (offset.y - picture.y) * factor});
    }
}

void RenderingEngine::clearViewport() {
    EngineUtils::removeChildren(viewport);
    viewportImage->dispose();
    // The list is emptied before the loop starts, so it never holds a picture whose pixels have
    // been disposed of.
    for (const Bitmap* picture : std::exchange(bitmapList, {})) {
        if (picture->pixelBuffer) {
            picture->pixelBuffer->dispose();
        }
    }
    for (DisplayContainer* node : std::exchange(displayNodeList, {})) {
        EngineUtils::disposeAll(*node);
    }
    // The old buffer was disposed of above, so an equal one is made from the remembered
    // transparency and fill colour.
    createViewportBuffer(viewportImageTransparent, viewportImageFillColor);
    cameraImage->fillRect(viewportRect, 0);
}

void RenderingEngine::addBackground(Bitmap& picture, double parallaxEffect) {
    backgrounds_.push_back({&picture, parallaxEffect});
}

void RenderingEngine::createViewportBuffer(bool transparent, Pixel fillColor) {
    viewportImageTransparent = transparent;
    viewportImageFillColor = fillColor;
    viewportImage = std::make_shared<PixelBuffer>(viewportWidth, viewportHeight, transparent, fillColor);
    // The bitmap has its own reference to the pixels and would otherwise go on showing the
    // previous buffer.
    viewportBitmap.pixelBuffer = viewportImage;
}

void RenderingEngine::setBufferEnable(bool value) {
    if (bufferEnabled == value) {
        return;
    }
    if (value) {
        // The bitmap takes the index of `viewport` and pushes it up by one: from index 1, the
        // bitmap is at 1 and `viewport` at 2. The container stays in the layer and is only hidden.
        viewportDepth = container->getChildIndex(viewport);
        container->addChildAt(viewportBitmap, viewportDepth);
    } else {
        viewportDepth = container->getChildIndex(viewportBitmap);
        container->removeChild(viewportBitmap);
    }
    bufferEnabled = value;
    viewport.visible = !value;
}

const MemberTable& RenderingEngine::members() const {
    static const MemberTable table = Members<RenderingEngine>("RenderingEngine")
                                         .readOnly("camera", &RenderingEngine::camera)
                                         .field("cameraLocked", &RenderingEngine::cameraLocked)
                                         .readOnly("viewportWidth", &RenderingEngine::viewportWidth)
                                         .readOnly("viewportHeight", &RenderingEngine::viewportHeight)
                                         .readOnly("bufferEnabled", &RenderingEngine::bufferEnabled);
    return table;
}

} // namespace pelvorn
