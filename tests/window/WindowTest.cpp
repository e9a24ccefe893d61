#include "platform/sdl/Window.h"
#include "platform/gpu/TestScene.h"
#include "platform/stage/Pictures.h"
#include "support/TestPlatform.h"
#include "window/VirtualScreen.h"

#include <SDL.h>

namespace pelvorn {
namespace {

/// A window that fills an 800x480 screen, drawn by the renderer that the parameter names.
struct RealWindow : testing::TestWithParam<const char*>, TestPlatform, TestScene {
    VirtualScreen screen{800, 480};
    std::optional<Window> window;

    void SetUp() override {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
        Settings settings;
        settings.stageWidth = 800;
        settings.stageHeight = 480;
        window.emplace(settings);
        SDL_RendererInfo info;
        SDL_GetRendererInfo(window->renderer(), &info);
        ASSERT_STREQ(info.name, GetParam());
    }

    /// Runs frames until the screen passes the test, since the server works at its own pace.
    bool comesToShow(const std::function<bool(const PixelBuffer&)>& test) {
        return eventually([&] {
            window->pollEvents(platform());
            step();
            render();
            // In two steps, as the game does it, with nothing in between.
            window->handOverIfChanged(platform());
            window->show();
            return test(screen.look({0, 0, 800, 480}));
        });
    }

    bool comesToMatchTheScreenshot() {
        const PixelBuffer expected = picture();
        return comesToShow([&](const PixelBuffer& seen) {
            return std::ranges::equal(seen.pixels(), expected.pixels(),
                                      [](Pixel a, Pixel b) { return a == b || distance(a, b) <= 3; });
        });
    }

    void pointer(const std::vector<std::string>& actions) {
        std::vector<std::string> command{"xdotool"};
        command.insert(command.end(), actions.begin(), actions.end());
        ASSERT_EQ(ChildProcess(command, dataDir() / "xdotool").exitCode(), 0);
    }
};

TEST_P(RealWindow, ShowsWhatAScreenshotShowsAndDrawsOnlyOnChange) {
    for (int tile = 0; tile < 12; ++tile) {
        add("brown", tile * 73.6, 200, 9.2).scaleY = 30;
    }
    add("flag", 100.3, 100.3, 7).scaleX = -7;
    add("half", 200.3, 100.3, 7, Filtering::Linear);
    add("brown", 300, 100, 5).setColor(2.5, 1.5, 0.5);
    add("glass", 790, 200, 12).alpha = 0.6;
    platform().stage().adopt(box({80, 90, 300, 50}, 0x00FFFF)).alpha = 0.4;
    Shape& moving = platform().stage().adopt(box({100, 100, 10, 10}));
    ASSERT_TRUE(comesToMatchTheScreenshot());

    moving.x = 30.5;
    ASSERT_TRUE(comesToMatchTheScreenshot());
    platform().stage().removeAllChildren();
    ASSERT_TRUE(comesToMatchTheScreenshot());
    EXPECT_FALSE(window->presentIfChanged(platform()));

    SDL_Event exposed{};
    exposed.window = {SDL_WINDOWEVENT, 0, 0, SDL_WINDOWEVENT_EXPOSED, 0, 0, 0, 0, 0};
    SDL_PushEvent(&exposed);
    window->pollEvents(platform());
    EXPECT_TRUE(window->presentIfChanged(platform()));
}

TEST_P(RealWindow, ScalesThePictureBetweenBarsAndMapsThePointer) {
    add("flag", 400, 240, 100);
    SDL_SetWindowSize(SDL_RenderGetWindow(window->renderer()), 400, 480);
    SDL_SetWindowPosition(SDL_RenderGetWindow(window->renderer()), 0, 0);
    ASSERT_TRUE(comesToShow([](const PixelBuffer& seen) {
        return seen.pixel(10, 119) == BLACK && seen.pixel(10, 120) == RED && seen.pixel(399, 359) == BLUE &&
               seen.pixel(399, 360) == BLACK;
    }));

    std::vector<Point> touches;
    const auto note = [&](const TouchEvent& touch) { touches.push_back({touch.stageX, touch.stageY}); };
    const auto begun = platform().stage().onTouchBegin.connect(note);
    const auto ended = platform().stage().onTouchEnd.connect(note);
    pointer({"mousemove", "100", "240", "click", "3", "click", "1"});
    ASSERT_TRUE(comesToShow([&](const PixelBuffer&) { return touches.size() >= 2; }));
    EXPECT_THAT(touches, testing::ElementsAre(Point{200, 240}, Point{200, 240}));
}

INSTANTIATE_TEST_SUITE_P(Renderers, RealWindow, testing::Values("opengl", "software"),
                         [](const auto& renderer) { return renderer.param; });

} // namespace
} // namespace pelvorn
