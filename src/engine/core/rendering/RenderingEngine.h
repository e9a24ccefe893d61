#pragma once

#include "Tarnix/tools/Singleton.h"
#include "engine/core/rendering/CameraSprite.h"
#include "platform/stage/Bitmap.h"

#include <functional>

namespace pelvorn {

/// The renderer slot of the main loop, with a camera and a default renderer on the display list.
/// It is made by `createInstance(container)`.
class RenderingEngine : public HostObject, public Singleton<RenderingEngine> {
public:
    DisplayContainer* container;
    CameraSprite camera;
    /// The scene, moved opposite to the camera.
    DisplayContainer viewport;
    int viewportWidth;
    int viewportHeight;
    int viewportHalfWidth;
    int viewportHalfHeight;
    Rectangle viewportRect;

    /// What buffer mode draws into, and shows in the place of `viewport`.
    std::shared_ptr<PixelBuffer> viewportImage;
    bool viewportImageTransparent = false;
    Pixel viewportImageFillColor = 0;
    Bitmap viewportBitmap;

    /// A picture under the scene for objects to draw in; it is locked while they update.
    std::shared_ptr<PixelBuffer> cameraImage;
    Bitmap cameraBitmap;

    /// The default renderer then moves and draws nothing.
    bool cameraLocked = false;
    bool bufferEnabled = false;
    /// Called once in every frame that is not paused, after the objects and the physics.
    std::function<void()> render;
    /// What buffer mode draws over the backgrounds. Borrowed until `clearViewport`.
    std::vector<Bitmap*> bitmapList;
    std::vector<DisplayContainer*> displayNodeList;

    void defaultRender();
    /// Empties the scene and frees the pixels of both lists. The backgrounds stay.
    void clearViewport();
    /// The picture is borrowed for good. With a factor of 0 it stands still, with 1 it moves as the scene does.
    void addBackground(Bitmap& picture, double parallaxEffect = 0);
    void createViewportBuffer(bool transparent = false, Pixel fillColor = 0);
    void setBufferEnable(bool value);

    const MemberTable& members() const override;

private:
    friend Singleton;
    explicit RenderingEngine(DisplayContainer& layer);

    struct Background {
        Bitmap* picture;
        double parallaxEffect;
    };

    void drawBuffer(Point offset);
    void copyToBuffer(const Bitmap& picture, Point offset, double factor);

    int viewportDepth = -1;
    std::vector<Background> backgrounds_;
};

} // namespace pelvorn
