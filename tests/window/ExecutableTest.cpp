#include "window/VirtualScreen.h"

#include <algorithm>
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>

namespace pelvorn {
namespace {

using testing::MatchesRegex;

constexpr Pixel LOGO_BACKGROUND = 0xFFFF5452;

struct Executable : testing::Test {
    TemporaryFolder folder;

    /// `environment` holds arguments for env.
    ChildProcess launch(std::vector<std::string> environment, const std::string& option = "--size=800x480") {
        environment.insert(environment.begin(), "env");
        environment.insert(environment.end(), {PELVORN_EXECUTABLE, option, "--data-dir", folder.path()});
        return {environment, folder.path() / "output"};
    }

    /// The screen's colour from its lower edge up, and a logo in its middle.
    static bool showsTheLogoScreen(const VirtualScreen& screen, int width, int height) {
        const PixelBuffer column = screen.look({width / 2, height / 2 - 20, width / 2 + 1, height});
        const auto isBackground = [](Pixel pixel) { return pixel == LOGO_BACKGROUND; };
        return screen.look({width - 1, 0, width, 1}).pixel(0, 0) == LOGO_BACKGROUND &&
               isBackground(column.pixels().back()) && !std::ranges::all_of(column.pixels(), isBackground);
    }
};

TEST_F(Executable, ShowsTheLogoScreenAndEndsCleanlyOnSigterm) {
    const VirtualScreen screen(800, 480);
    ChildProcess game = launch({"SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(eventually([&] { return showsTheLogoScreen(screen, 800, 480) || !game.isRunning(); }));
    ASSERT_TRUE(game.isRunning()) << game.output();
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_EQ(game.output(), "");
}

TEST_F(Executable, FillsTheDisplayAndWarnsOnceWithoutASoundDevice) {
    const VirtualScreen screen(1024, 768);
    ChildProcess game = launch({"SDL_AUDIODRIVER=none", "SDL_RENDER_DRIVER=software"}, "--fullscreen");
    ASSERT_TRUE(eventually([&] { return showsTheLogoScreen(screen, 1024, 768) || !game.isRunning(); }));
    ASSERT_TRUE(game.isRunning()) << game.output();
    game.signal(SIGINT);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_THAT(game.output(), MatchesRegex("pelvorn: no sound device[^\n]*\n"));
}

TEST_F(Executable, MouseClicksGoFromTheMenuThroughARunToTheLevelFailedPage) {
    const VirtualScreen screen(800, 480);
    ChildProcess game({"env", "SDL_AUDIODRIVER=dummy", PELVORN_EXECUTABLE, "--size=800x480", "--verbose", "--data-dir",
                       folder.path()},
                      folder.path() / "output");
    const auto logs = [&](const char* line) {
        return eventually([&] { return game.output().find(line) != std::string::npos; });
    };
    const auto click = [&](int x, int y) {
        return ChildProcess({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"},
                            folder.path() / "xdotool")
                   .exitCode() == 0;
    };

    ASSERT_TRUE(logs("###GAME_STATE_GAMEPLAY") && click(400, 400)) << game.output();
    ASSERT_TRUE(logs("###1")) << game.output();
    ASSERT_TRUE(eventually([&] { return click(200, 300) && game.output().find("###GO!") != std::string::npos; }));
    ASSERT_TRUE(logs("###LEVEL_FAILED")) << game.output();
    // Only the level-failed page has a restart button there.
    ASSERT_TRUE(
        eventually([&] { return click(400, 400) && game.output().find("###restartBtnClick") != std::string::npos; }));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "PELVORN_SAVE000.json"));
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0);
}

TEST_F(Executable, ALinkThatCannotBeOpenedIsShownAndItsOpenerReaped) {
    constexpr Pixel PLATE = 0xFFFFF7EE;
    const std::filesystem::path programs = folder.path() / "programs";
    std::filesystem::create_directory(programs);
    std::ofstream(programs / "xdg-open") << "#!/bin/sh\nexit 1\n";
    std::filesystem::permissions(programs / "xdg-open", std::filesystem::perms::owner_all);
    const VirtualScreen screen(800, 480);
    ChildProcess game({"env", "SDL_AUDIODRIVER=dummy", "PATH=" + programs.string() + ":" + std::getenv("PATH"),
                       PELVORN_EXECUTABLE, "--size=800x480", "--verbose", "--data-dir", folder.path()},
                      folder.path() / "output");
    const auto clickUntil = [&](int x, int y, const char* line) {
        return eventually([&] {
            ChildProcess({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"},
                         folder.path() / "xdotool")
                .exitCode();
            return game.output().find(line) != std::string::npos;
        });
    };

    ASSERT_TRUE(eventually([&] { return game.output().find("###GAME_STATE_GAMEPLAY") != std::string::npos; }));
    // The gear opens the options, where the community page's button is the lowest on the right.
    ASSERT_TRUE(clickUntil(80, 80, "###optionsBtnClick")) << game.output();
    ASSERT_TRUE(clickUntil(720, 395, "cannot open https://example.org/pelvorn/friends: xdg-open exited with status 1"))
        << game.output();
    // The left end of the notice's plate.
    EXPECT_TRUE(eventually([&] { return screen.look({230, 38, 231, 39}).pixel(0, 0) == PLATE; }));
    EXPECT_THAT(childStates(game.id()), testing::Each(testing::Ne('Z')));
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0);
}

TEST_F(Executable, WithoutADisplayPrintsOneLineAndFails) {
    ChildProcess game = launch({"-u", "DISPLAY", "-u", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY=/nowhere"});
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_THAT(game.output(), MatchesRegex("pelvorn: no display[^\n]*\n"));
}

} // namespace
} // namespace pelvorn
