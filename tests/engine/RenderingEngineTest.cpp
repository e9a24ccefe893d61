/*
 * Checks how the renderer turns the camera's position into a picture, first by moving the viewport
 * and then in buffer mode, where it draws its lists into an image. Camera changes are held until
 * the camera is updated, so the tests step or call update before they look at the result. Pixels
 * are compared at places that depend on the camera.
 */
#include "engine/EngineFixture.h"

#include "engine/core/rendering/RenderingEngine.h"

namespace pelvorn {
namespace {

struct RenderingEngineTest : EngineFixture {
    RenderingEngine& renderer = *engine->renderingEngine;
};

TEST_F(RenderingEngineTest, TheViewportFollowsTheCameraAFrameLater) {
    renderer.camera.x = 410.7;
    // A new camera position cannot be read back until the camera is updated. The viewport follows
    // one step later: 400 - 410.7 is -10.7, and the fraction is dropped.
    EXPECT_EQ(double{renderer.camera.x}, 400);
    step();
    EXPECT_EQ(renderer.viewport.x, 0);
    step();
    EXPECT_EQ(Point(renderer.viewport.x, renderer.viewport.y), Point(-10, 0));

    renderer.cameraLocked = true;
    renderer.camera.x = 0;
    step(2);
    // The lock holds the viewport, not the camera, which still takes its new position.
    EXPECT_EQ(double{renderer.camera.x}, 0);
    EXPECT_EQ(renderer.viewport.x, -10);
}

TEST_F(RenderingEngineTest, TheCameraPictureIsLockedWhileObjectsUpdate) {
    spawn("").whenUpdated = [this] { journal += renderer.cameraImage->isLocked() ? "locked" : "open"; };
    step();
    EXPECT_FALSE(renderer.cameraImage->isLocked());
    EXPECT_EQ(pass(), "locked");
}

TEST_F(RenderingEngineTest, BufferModeDrawsTheListsUntilTheViewportIsCleared) {
    constexpr Pixel BLACK = 0xFF000000, RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF;
    Bitmap background(std::make_shared<PixelBuffer>(2, 2, false, RED));
    Bitmap picture(std::make_shared<PixelBuffer>(2, 2, false, GREEN));
    picture.setPosition(30, 10);
    DisplayContainer node;
    node.adopt(block({0, 0, 4, 4}, 0x0000FF));
    node.setPosition(0, 90);
    node.rotation = 90;
    // The background moves at half the camera's speed. The camera is 100 left of its initial x of
    // 400, so the background appears at 50.
    renderer.addBackground(background, 0.5);
    // The lists hold plain pointers, so the picture and the node must live for as long as the
    // renderer draws them.
    renderer.bitmapList.push_back(&picture);
    renderer.displayNodeList.push_back(&node);
    renderer.camera.setPosition(300, 200);
    renderer.camera.update();

    renderer.setBufferEnable(true);
    // Enabling the buffer twice must not add its bitmap again or move it.
    renderer.setBufferEnable(true);
    EXPECT_EQ(renderer.container->getChildIndex(renderer.viewportBitmap), 1);
    step();
    EXPECT_EQ(renderer.viewportImage->pixel(50, 20), RED);
    EXPECT_EQ(renderer.viewportImage->pixel(70, 30), GREEN);
    EXPECT_EQ(renderer.viewportImage->pixel(48, 102), BLUE);

    renderer.clearViewport();
    step();
    // Clearing disposes of the listed pictures' pixels and empties the lists, but the background
    // is drawn on.
    EXPECT_TRUE(picture.pixelBuffer->isDisposed());
    EXPECT_EQ(renderer.viewportBitmap.pixelBuffer->pixel(50, 20), RED);
    EXPECT_EQ(renderer.viewportBitmap.pixelBuffer->pixel(48, 102), BLACK);

    renderer.setBufferEnable(false);
    EXPECT_EQ(renderer.viewportBitmap.parent(), nullptr);
    EXPECT_TRUE(renderer.viewport.visible);
}

} // namespace
} // namespace pelvorn
