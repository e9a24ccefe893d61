#include "platform/sdl/Window.h"
#include "platform/gpu/TestScene.h"
#include "platform/sdl/WindowSize.h"
#include "platform/stage/Pictures.h"
#include "support/TestPlatform.h"
#include "window/VirtualScreen.h"

#include <SDL.h>

#include <map>
#include <sstream>

namespace pelvorn {
namespace {

/// A real window on an X server of the test's own. The server has no window manager, so the window lies where and is
/// as large as the game asks, unless the test itself moves or resizes it.
struct OnScreen : TestPlatform, TestScene {
    VirtualScreen screen;
    std::optional<Window> window;

    OnScreen(int screenWidth, int screenHeight, const Settings& settings)
        : TestPlatform(settings), screen(screenWidth, screenHeight) {}

    SDL_Window* sdlWindow() const { return SDL_RenderGetWindow(window->renderer()); }

    /// Runs frames until that part of the screen passes the test, since the server works at its own pace.
    bool comesToShow(const PixelArea& area, const std::function<bool(const PixelBuffer&)>& test) {
        return eventually([&] {
            window->pollEvents(platform());
            step();
            render();
            // In two steps, as the game does it, with nothing in between.
            window->handOverIfChanged(platform());
            window->show();
            return test(screen.look(area));
        });
    }

    /// The smallest size that the window asks a window manager to keep it to, once it comes to be that.
    std::optional<Extent> comesToAskForSmallest(Extent smallest) const {
        eventually([&] { return screen.smallestSizeAskedFor("Pelvorn") == smallest; });
        return screen.smallestSizeAskedFor("Pelvorn");
    }

    void pointer(const std::vector<std::string>& actions) {
        std::vector<std::string> command{"xdotool"};
        command.insert(command.end(), actions.begin(), actions.end());
        ASSERT_EQ(ChildProcess(command, dataDir() / "xdotool").exitCode(), 0);
    }
};

/// All of the screen that a `RealWindow` opens on.
constexpr PixelArea SMALL_SCREEN{0, 0, 800, 480};

/// A window that fills an 800x480 screen, drawn by the renderer that the parameter names.
struct RealWindow : testing::TestWithParam<const char*>, OnScreen {
    RealWindow() : OnScreen(800, 480, virtualDefaults()) {}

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

    bool comesToMatchTheScreenshot() {
        const PixelBuffer expected = picture();
        return comesToShow(SMALL_SCREEN, [&](const PixelBuffer& seen) {
            return std::ranges::equal(seen.pixels(), expected.pixels(),
                                      [](Pixel a, Pixel b) { return a == b || distance(a, b) <= 3; });
        });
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
    // Below the smallest size that the window keeps to, which has a test of its own.
    SDL_SetWindowMinimumSize(sdlWindow(), 1, 1);
    SDL_SetWindowSize(sdlWindow(), 400, 480);
    SDL_SetWindowPosition(sdlWindow(), 0, 0);
    ASSERT_TRUE(comesToShow(SMALL_SCREEN, [](const PixelBuffer& seen) {
        return seen.pixel(10, 119) == BLACK && seen.pixel(10, 120) == RED && seen.pixel(399, 359) == BLUE &&
               seen.pixel(399, 360) == BLACK;
    }));

    std::vector<Point> touches;
    const auto note = [&](const TouchEvent& touch) { touches.push_back({touch.stageX, touch.stageY}); };
    const auto begun = platform().stage().onTouchBegin.connect(note);
    const auto ended = platform().stage().onTouchEnd.connect(note);
    pointer({"mousemove", "100", "240", "click", "3", "click", "1"});
    ASSERT_TRUE(comesToShow(SMALL_SCREEN, [&](const PixelBuffer&) { return touches.size() >= 2; }));
    EXPECT_THAT(touches, testing::ElementsAre(Point{200, 240}, Point{200, 240}));
}

TEST_P(RealWindow, AsksTheWindowManagerForItsSmallestSizeOnEveryDisplay) {
    EXPECT_EQ(comesToAskForSmallest({800, 480}), (Extent{800, 480}));
    // On a display with less room than the smallest stage, it may be made as small as the room, and no smaller.
    for (const PixelArea& usable : {PixelArea{0, 0, 640, 400}, SMALL_SCREEN}) {
        screen.leaveUsable(usable);
        SDL_Event moved{};
        moved.window = {
            SDL_WINDOWEVENT, 0, SDL_GetWindowID(sdlWindow()), SDL_WINDOWEVENT_DISPLAY_CHANGED, 0, 0, 0, 0, 0};
        SDL_PushEvent(&moved);
        window->pollEvents(platform());
        const Extent room{usable.width(), usable.height()};
        EXPECT_EQ(comesToAskForSmallest(room), room);
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, RealWindow, testing::Values("opengl", "software"),
                         [](const auto& renderer) { return renderer.param; });

constexpr PixelArea SCREEN{0, 0, 2560, 1440};

/// A stage covered by a flag, red on its left half and blue on its right, in a window on a screen of 2560x1440.
struct FlagWindow : OnScreen {
    Settings settings;

    explicit FlagWindow(Extent stage)
        : OnScreen(SCREEN.right, SCREEN.bottom, stageOf(stage)), settings(stageOf(stage)) {
        add("flag", stage.width / 2.0, stage.height / 2.0, stage.width / 8.0);
        // What is tested here is the window's size, not its drawing. Beside the card driver's threads of a window
        // this large, the leak checker's stop-the-world mostly crashes as the test exits.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        window.emplace(settings);
    }

    static Settings stageOf(Extent stage) {
        Settings settings = virtualDefaults();
        settings.stageWidth = stage.width;
        settings.stageHeight = stage.height;
        return settings;
    }

    /// Where the server has the window, and how large.
    PixelArea placeOnTheServer() {
        ChildProcess query({"xdotool", "search", "--name", "Pelvorn", "getwindowgeometry", "--shell"},
                           dataDir() / "geometry");
        query.exitCode();
        std::map<std::string, int> values;
        std::istringstream lines(query.output());
        for (std::string line; std::getline(lines, line);) {
            if (const auto equals = line.find('='); equals != std::string::npos) {
                values[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
            }
        }
        return {values["X"], values["Y"], values["X"] + values["WIDTH"], values["Y"] + values["HEIGHT"]};
    }

    /// The whole flag shows in that area, and the screen is black around it.
    bool comesToShowTheWholeFlag(const PixelArea& flag) {
        return comesToShow(SCREEN, [&](const PixelBuffer& seen) {
            const int middle = (flag.left + flag.right) / 2;
            const int row = (flag.top + flag.bottom) / 2;
            const auto black = [&](int x, int y) {
                const bool off = x < SCREEN.left || x >= SCREEN.right || y < SCREEN.top || y >= SCREEN.bottom;
                return off || seen.pixel(x, y) == BLACK;
            };
            return seen.pixel(flag.left, flag.top) == RED && seen.pixel(middle - 1, flag.bottom - 1) == RED &&
                   seen.pixel(middle, flag.top) == BLUE && seen.pixel(flag.right - 1, flag.bottom - 1) == BLUE &&
                   black(flag.left, flag.top - 1) && black(flag.left, flag.bottom) && black(flag.left - 1, row) &&
                   black(flag.right, row);
        });
    }
};

/// 8000x4000 pixels, over three times as large as the screen.
struct LargeStage : testing::Test, FlagWindow {
    LargeStage() : FlagWindow({8000, 4000}) {}
};

TEST_F(LargeStage, OpensInTheLargestWindowOfItsShapeThatFitsTheScreenAndKeepsItsSize) {
    ASSERT_TRUE(comesToShowTheWholeFlag({0, 80, 2560, 1360}));
    EXPECT_EQ(placeOnTheServer(), (PixelArea{0, 80, 2560, 1360}));
    EXPECT_EQ(comesToAskForSmallest({800, 480}), (Extent{800, 480}));
    EXPECT_EQ(settings.stageWidth, 8000);
    EXPECT_EQ(platform().stage().stageWidth(), 8000);

    std::vector<Point> touches;
    const auto begun = platform().stage().onTouchBegin.connect([&](const TouchEvent& touch) {
        touches.push_back({touch.stageX, touch.stageY});
    });
    pointer({"mousemove", "640", "400", "click", "1"});
    ASSERT_TRUE(comesToShow(SCREEN, [&](const PixelBuffer&) { return !touches.empty(); }));
    EXPECT_EQ(touches.front(), (Point{2000, 1000}));
}

struct Shrinking {
    Extent stage;
    PixelArea opened;
    /// The window, at the smallest size, and the flag in it between bars.
    PixelArea smallest;
    PixelArea flag;
};

struct ShrunkWindow : testing::TestWithParam<Shrinking>, FlagWindow {
    ShrunkWindow() : FlagWindow(GetParam().stage) {}
};

TEST_P(ShrunkWindow, GrowsBackTo800x480) {
    ASSERT_TRUE(comesToShowTheWholeFlag(GetParam().opened));
    pointer({"search", "--name", "Pelvorn", "windowsize", "300", "200"});
    ASSERT_TRUE(comesToShowTheWholeFlag(GetParam().flag));
    EXPECT_EQ(placeOnTheServer(), GetParam().smallest);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, ShrunkWindow,
    testing::Values(Shrinking{{1280, 720}, {640, 360, 1920, 1080}, {640, 360, 1440, 840}, {640, 375, 1440, 825}},
                    Shrinking{{8000, 4000}, {0, 80, 2560, 1360}, {0, 80, 800, 560}, {0, 120, 800, 520}}),
    [](const auto& shrinking) {
        return std::to_string(shrinking.param.stage.width) + "x" + std::to_string(shrinking.param.stage.height);
    });

TEST(WindowSize, FitsTheStageIntoTheDisplayAndKeepsToTheSmallestStageWhereTheDisplayHasRoom) {
    struct Case {
        Extent stage;
        Extent usable;
        Extent opening;
        Extent smallest;
    };
    for (const auto& [stage, usable, opening, smallest] : {
             Case{{1280, 720}, {2560, 1440}, {1280, 720}, {800, 480}},
             Case{{8000, 4000}, {2560, 1440}, {2560, 1280}, {800, 480}},
             // A panel takes some of the display's height.
             Case{{1280, 720}, {1280, 700}, {1244, 700}, {800, 480}},
             Case{{800, 480}, {640, 400}, {640, 400}, {640, 400}},
             Case{{1280, 720}, {600, 1024}, {600, 480}, {600, 480}},
         }) {
        const WindowSize size = windowSizeFor(stage, usable);
        EXPECT_EQ(size.opening, opening) << stage.width << "x" << stage.height << " on " << usable.width;
        EXPECT_EQ(size.smallest, smallest) << stage.width << "x" << stage.height << " on " << usable.width;
    }
}

} // namespace
} // namespace pelvorn
