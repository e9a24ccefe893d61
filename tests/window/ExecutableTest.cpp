#include "window/VirtualScreen.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <map>

#include <sys/stat.h>

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace pelvorn {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr Pixel LOGO_BACKGROUND = 0xFFFF5452;
/// For env: nothing to open a window on.
const std::vector<std::string> NO_DISPLAY{"-u", "DISPLAY", "-u", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY=/nowhere"};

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
    // The left end of the notice's plate, which on the options page stands below the share button.
    EXPECT_TRUE(eventually([&] { return screen.look({20, 288, 21, 289}).pixel(0, 0) == PLATE; }));
    EXPECT_THAT(childStates(game.id()), testing::Each(testing::Ne('Z')));
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0);
}

TEST_F(Executable, WithoutADisplayPrintsOneLineAndFails) {
    ChildProcess game = launch(NO_DISPLAY);
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_THAT(game.output(), MatchesRegex("pelvorn: no display[^\n]*\n"));
}

/// Copies of the game on one data folder. Each writes its output to a file of its own, outside that folder.
struct CopiesOnOneFolder : testing::Test {
    TemporaryFolder folder;
    TemporaryFolder outputs;
    int launches = 0;

    /// The data folder's option goes after `command`, and the words of `rest` after it.
    ChildProcess run(std::vector<std::string> command, const std::vector<std::string>& rest = {}) {
        command.insert(command.end(), {"--data-dir", folder.path()});
        command.insert(command.end(), rest.begin(), rest.end());
        return {command, outputs.path() / std::to_string(++launches)};
    }
    ChildProcess game() { return run({"env", "SDL_AUDIODRIVER=dummy", PELVORN_EXECUTABLE, "--verbose"}); }

    /// A scenario that holds the driver until the file named `stop` appears beside it.
    ChildProcess heldDriver() {
        return driver("step(5)\n"
                      "io.open(arg[1] .. '/ready', 'w'):close()\n"
                      "while not io.open(arg[1] .. '/stop') do os.execute('sleep 0.05') end\n");
    }

    ChildProcess driver(std::string_view scenario) {
        const auto file = outputs.path() / fmt::format("scenario{}.lua", launches);
        std::ofstream(file) << scenario;
        return run({PELVORN_DRIVER}, {file.string(), outputs.path().string()});
    }

    static bool isUp(const ChildProcess& game) {
        return game.output().find("###GAME_STATE_GAMEPLAY") != std::string::npos;
    }

    /// Every file below the data folder, with its content.
    std::map<std::filesystem::path, std::string> files() const {
        std::map<std::filesystem::path, std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
            if (entry.is_regular_file()) {
                std::ifstream file(entry.path());
                found[entry.path()] = {std::istreambuf_iterator<char>(file), {}};
            }
        }
        return found;
    }

    /// The one line of a copy that is turned away.
    std::string turnedAway() const {
        return fmt::format("pelvorn: another copy of the game is using the data folder \"{}\"\n",
                           folder.path().string());
    }
};

TEST_F(CopiesOnOneFolder, ASecondCopyStopsAtOnceAndTheFirstPlaysOn) {
    const VirtualScreen screen(800, 480);
    ChildProcess first = game();
    ASSERT_TRUE(eventually([&] { return isUp(first) || !first.isRunning(); })) << first.output();
    ASSERT_TRUE(first.isRunning()) << first.output();
    const auto before = files();

    ChildProcess second = game();
    EXPECT_EQ(second.exitCode(), 2);
    EXPECT_EQ(second.output(), turnedAway());
    ChildProcess drive = driver("step(5)\n");
    EXPECT_EQ(drive.exitCode(), 2);
    EXPECT_EQ(drive.output(), turnedAway());

    EXPECT_EQ(files(), before);
    // A tap on the menu opens the first world.
    const auto seen = first.output().size();
    const auto tap = [&] {
        return ChildProcess({"xdotool", "mousemove", "400", "400", "click", "1"}, outputs.path() / "xdotool")
                   .exitCode() == 0;
    };
    EXPECT_TRUE(eventually([&] { return tap() && first.output().find("###1", seen) != std::string::npos; }))
        << first.output();
    first.signal(SIGTERM);
    EXPECT_EQ(first.exitCode(), 0);
}

TEST_F(CopiesOnOneFolder, TheGameStopsAtOnceOnAFolderThatTheDriverHolds) {
    ChildProcess held = heldDriver();
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(outputs.path() / "ready") || !held.isRunning(); }))
        << held.output();
    ASSERT_TRUE(held.isRunning()) << held.output();

    std::vector<std::string> command{"env"};
    command.insert(command.end(), NO_DISPLAY.begin(), NO_DISPLAY.end());
    command.push_back(PELVORN_EXECUTABLE);
    ChildProcess second = run(command);
    EXPECT_EQ(second.exitCode(), 2);
    EXPECT_EQ(second.output(), turnedAway());

    std::ofstream(outputs.path() / "stop").flush();
    EXPECT_EQ(held.exitCode(), 0) << held.output();
}

TEST_F(CopiesOnOneFolder, ACopyThatWasKilledLeavesTheFolderFree) {
    const VirtualScreen screen(800, 480);
    ChildProcess killed = game();
    ASSERT_TRUE(eventually([&] { return isUp(killed) || !killed.isRunning(); })) << killed.output();
    killed.signal(SIGKILL);
    EXPECT_EQ(killed.exitCode(), -1);

    ChildProcess next = game();
    ASSERT_TRUE(eventually([&] { return isUp(next) || !next.isRunning(); })) << next.output();
    EXPECT_TRUE(next.isRunning()) << next.output();
    next.signal(SIGTERM);
    EXPECT_EQ(next.exitCode(), 0);
}

/// Stops before a window would open: a line that is taken by mistake ends in "no display" instead.
TEST_F(Executable, AConfigLineThatNoOptionTakesStopsTheGameWithOneLine) {
    const struct {
        const char* line;
        const char* option;
    } cases[] = {
        {"size = []", "size"},
        {"dpi = []", "dpi"},
        {"dpi = [\"", "dpi"},
        {"support-email = []", "support-email"},
        {"size = [1280x720, 800x480]", "size"},
        {"colour = red", "colour"},
    };
    const auto config = folder.path() / "pelvorn.conf";
    for (const auto& [line, option] : cases) {
        std::ofstream(config) << "# mine\n" << line << "\n";
        ChildProcess game = launch(NO_DISPLAY, "--config=" + config.string());
        EXPECT_EQ(game.exitCode(), 2) << line;
        EXPECT_THAT(game.output(), AllOf(MatchesRegex("pelvorn: [^\n]*\n"), HasSubstr(option),
                                         HasSubstr(config.string()), HasSubstr("line 2")))
            << line;
    }
}

TEST_F(Executable, AConfigFileThatIsAPipeIsRefusedAtOnce) {
    const auto pipe = folder.path() / "pipe.conf";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    ChildProcess game = launch(NO_DISPLAY, "--config=" + pipe.string());
    EXPECT_EQ(game.exitCode(), 2);
    EXPECT_THAT(game.output(), AllOf(MatchesRegex("pelvorn: [^\n]*\n"), HasSubstr(pipe.string()),
                                     EndsWith("is not a regular file\n")));
}

} // namespace
} // namespace pelvorn
