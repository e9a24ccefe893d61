/*
 * Runs the built game and driver as real processes and judges them from outside: by exit code, by
 * output, by the pixels on a virtual screen and by the files left behind. The tests start a
 * ChildProcess, wait with eventually() for a log line or a picture, act through xdotool or a
 * signal, and then read the exit code and the output. CopiesOnOneFolder sets several processes on
 * one data folder. Many tests take the display away, so that exit code 1 with "no display" means
 * that everything before the window was accepted, and 2 that the start was refused.
 */
#include "window/VirtualScreen.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace pelvorn {
namespace {

using namespace std::literals;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr Pixel LOGO_BACKGROUND = 0xFFFF5452;
constexpr Pixel NOTICE_PLATE = 0xFFFFF7EE;
constexpr const char* COMMUNITY_PAGE = "https://example.org/pelvorn/friends";
/// For env: nothing to open a window on.
const std::vector<std::string> NO_DISPLAY{"-u", "DISPLAY", "-u", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY=/nowhere"};

struct Executable : testing::Test {
    TemporaryFolder folder;

    /// `environment` holds arguments for env.
    ChildProcess launch(std::vector<std::string> environment, const std::string& option = "--size=800x480") {
        // The command starts with env, so that words such as SDL_AUDIODRIVER=dummy become settings
        // of the game alone and the test's own environment stays as it is.
        environment.insert(environment.begin(), "env");
        environment.insert(environment.end(), {PELVORN_EXECUTABLE, option, "--data-dir", folder.path()});
        // A ChildProcess cannot be copied; the braces build it directly in the caller's variable.
        return {environment, folder.path() / "output"};
    }

    /// "PATH=" and a folder that holds the test's own opener of links before the usual path; without a body, a path
    /// on which there is no opener at all.
    std::string pathWithOpener(const char* body) const {
        const std::filesystem::path programs = folder.path() / "programs";
        std::filesystem::create_directories(programs);
        // Takes away the opener of an earlier call, so that a null body really leaves none.
        std::filesystem::remove(programs / "xdg-open");
        if (!body) {
            return "PATH=" + programs.string();
        }
        std::ofstream(programs / "xdg-open") << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(programs / "xdg-open", std::filesystem::perms::owner_all);
        // The usual path follows, since an opener's body may call programs such as ls.
        return "PATH=" + programs.string() + ":" + std::getenv("PATH");
    }

    /// How often the text is in the output.
    static long occurrences(const std::string& output, std::string_view text) {
        long found = 0;
        // Goes on behind each find, so finds do not overlap. The text must not be empty, or the
        // search would stay in place for ever.
        for (auto at = output.find(text); at != std::string::npos; at = output.find(text, at + text.size())) {
            ++found;
        }
        return found;
    }

    /// Clicks the gear, which opens the options, then the community page's button, the lowest on the right, until
    /// the game logs the line.
    bool openTheCommunityPage(const ChildProcess& game, const std::string& line) const {
        // Clicks make sense only once the log tells that the game has come as far as its menu.
        if (!eventually([&] { return game.output().find("###GAME_STATE_GAMEPLAY") != std::string::npos; })) {
            return false;
        }
        const auto clickUntil = [&](int x, int y, const std::string& logged) {
            // A click may come before the page can take it, so it is repeated until the line is
            // logged. Each xdotool is waited for, so two of them do not move the pointer at once.
            return eventually([&] {
                ChildProcess({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"},
                             folder.path() / "xdotool")
                    .exitCode();
                return game.output().find(logged) != std::string::npos;
            });
        };
        // The second place is clicked only after the options page has opened.
        return clickUntil(80, 80, "###optionsBtnClick") && clickUntil(720, 395, line);
    }

    /// Whether the left end of the plate of a notice shows, which on the options page stands below the share button.
    static bool showsANotice(const VirtualScreen& screen) {
        return eventually([&] { return screen.look({20, 288, 21, 289}).pixel(0, 0) == NOTICE_PLATE; });
    }

    /// The game without a display, with the words after the data folder's option.
    ChildProcess launchWithout(const std::vector<std::string>& words) {
        // Unlike launch(), this gives no size, so that the words can bring one of their own.
        std::vector<std::string> command{"env"};
        command.insert(command.end(), NO_DISPLAY.begin(), NO_DISPLAY.end());
        command.insert(command.end(), {PELVORN_EXECUTABLE, "--data-dir", folder.path()});
        command.insert(command.end(), words.begin(), words.end());
        return {command, folder.path() / "output"};
    }

    /// The screen's colour from its lower edge up, and a logo in its middle.
    static bool showsTheLogoScreen(const VirtualScreen& screen, int width, int height) {
        // At 800x480 this is the column at x = 400 from y = 220 down to the lower edge. The corner
        // at the top right and the column's last pixel must be background, and something else must
        // stand between, so neither an empty window nor one that is too small passes.
        const PixelBuffer column = screen.look({width / 2, height / 2 - 20, width / 2 + 1, height});
        const auto isBackground = [](Pixel pixel) { return pixel == LOGO_BACKGROUND; };
        return screen.look({width - 1, 0, width, 1}).pixel(0, 0) == LOGO_BACKGROUND &&
               isBackground(column.pixels().back()) && !std::ranges::all_of(column.pixels(), isBackground);
    }
};

TEST_F(Executable, ShowsTheLogoScreenAndEndsCleanlyOnSigterm) {
    const VirtualScreen screen(800, 480);
    ChildProcess game = launch({"SDL_AUDIODRIVER=dummy"});
    // The wait also ends when the game does, which spares a full minute after a crash. The next
    // line tells the two outcomes apart and prints what the game said.
    ASSERT_TRUE(eventually([&] { return showsTheLogoScreen(screen, 800, 480) || !game.isRunning(); }));
    ASSERT_TRUE(game.isRunning()) << game.output();
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0);
    // Without --verbose, a run in which nothing goes wrong prints nothing.
    EXPECT_EQ(game.output(), "");
}

/// As the game comes, with the renderer that it chooses itself, and with the one that works without a graphics card.
TEST_F(Executable, AsksTheWindowManagerForItsSmallestSizeWithEitherRenderer) {
    const VirtualScreen screen(1280, 720);
    // The empty list adds no setting, so SDL picks the renderer itself in the first round.
    for (const std::vector<std::string>& renderer : {std::vector<std::string>{}, {"SDL_RENDER_DRIVER=software"}}) {
        std::vector<std::string> environment{"SDL_AUDIODRIVER=dummy"};
        environment.insert(environment.end(), renderer.begin(), renderer.end());
        ChildProcess game = launch(environment, "--size=1280x720");
        ASSERT_TRUE(eventually([&] { return showsTheLogoScreen(screen, 1280, 720) || !game.isRunning(); }));
        ASSERT_TRUE(game.isRunning()) << game.output();
        // The request may reach the window manager later than the first picture reaches the
        // screen. The result of the wait is not used, because the next line compares the size
        // itself and fails if there is none.
        eventually([&] { return screen.smallestSizeAskedFor("Pelvorn").has_value(); });
        EXPECT_EQ(screen.smallestSizeAskedFor("Pelvorn"), (Extent{800, 480})) << testing::PrintToString(renderer);
        game.signal(SIGTERM);
        EXPECT_EQ(game.exitCode(), 0);
    }
}

TEST_F(Executable, FillsTheDisplayAndWarnsOnceWithoutASoundDevice) {
    const VirtualScreen screen(1024, 768);
    ChildProcess game = launch({"SDL_AUDIODRIVER=none", "SDL_RENDER_DRIVER=software"}, "--fullscreen");
    ASSERT_TRUE(eventually([&] { return showsTheLogoScreen(screen, 1024, 768) || !game.isRunning(); }));
    ASSERT_TRUE(game.isRunning()) << game.output();
    // An interrupt from the terminal must end the game with 0, just as SIGTERM does.
    game.signal(SIGINT);
    EXPECT_EQ(game.exitCode(), 0);
    // The expression has to match the whole output, so a second warning would fail the test.
    EXPECT_THAT(game.output(), MatchesRegex("pelvorn: no sound device[^\n]*\n"));
}

TEST_F(Executable, MouseClicksGoFromTheMenuThroughARunToTheLevelFailedPage) {
    const VirtualScreen screen(800, 480);
    // Started without launch(), because the lines with ### that the test waits for need --verbose.
    ChildProcess game({"env", "SDL_AUDIODRIVER=dummy", PELVORN_EXECUTABLE, "--size=800x480", "--verbose", "--data-dir",
                       folder.path()},
                      folder.path() / "output");
    const auto logs = [&](const char* line) {
        return eventually([&] { return game.output().find(line) != std::string::npos; });
    };
    const auto click = [&](int x, int y) {
        // True when xdotool itself succeeded, which does not yet mean that the game took the
        // click.
        return ChildProcess({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"},
                            folder.path() / "xdotool")
                   .exitCode() == 0;
    };

    ASSERT_TRUE(logs("###GAME_STATE_GAMEPLAY") && click(400, 400)) << game.output();
    ASSERT_TRUE(logs("###1")) << game.output();
    // Clicks again and again until the countdown is over. After that nobody plays, and the run is
    // left to fail by itself.
    ASSERT_TRUE(eventually([&] { return click(200, 300) && game.output().find("###GO!") != std::string::npos; }));
    ASSERT_TRUE(logs("###LEVEL_FAILED")) << game.output();
    // Only the level-failed page has a restart button there.
    ASSERT_TRUE(
        eventually([&] { return click(400, 400) && game.output().find("###restartBtnClick") != std::string::npos; }));
    // Looked for while the game still runs, so the save cannot owe its existence to the orderly
    // end.
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "PELVORN_SAVE000.json"));
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0);
}

TEST_F(Executable, ALinkThatCannotBeOpenedIsShownAndItsOpenerReaped) {
    const VirtualScreen screen(800, 480);
    ChildProcess game({"env", "SDL_AUDIODRIVER=dummy", pathWithOpener("exit 1"), PELVORN_EXECUTABLE, "--size=800x480",
                       "--verbose", "--data-dir", folder.path()},
                      folder.path() / "output");

    ASSERT_TRUE(
        openTheCommunityPage(game, fmt::format("cannot open {}: xdg-open exited with status 1", COMMUNITY_PAGE)))
        << game.output();
    EXPECT_TRUE(showsANotice(screen));
    // env replaces itself with the game and keeps the process id, so game.id() is the game's own
    // and these are the game's children.
    EXPECT_THAT(childStates(game.id()), testing::Each(testing::Ne('Z')));
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0);
}

/// Launchers may leave child signals ignored and descriptors of their own open; an opener with no browser to start
/// chatters on its output.
TEST_F(Executable, ALinkThatCannotBeOpenedIsToldOnceAndItsOpenerWritesNothingOnTheTerminal) {
    const std::string opened = (folder.path() / "descriptors").string();
    // Writes nine lines to each of its two outputs, then lists its open descriptors into a file,
    // and ends with status 3.
    const std::string chatter = "for i in 1 2 3 4 5 6 7 8 9; do echo 'x-www-browser: not found' >&2; echo 'xdg: "
                                "nothing here'; done; ls /proc/self/fd >" +
                                opened + "; exit 3";
    // The first launcher leaves descriptor 9 open and SIGCHLD ignored in the game. While that
    // signal is ignored, the kernel drops the status of ended children, so a line that names
    // status 3 shows that the game did not keep the inherited setting. The second case has no
    // opener on the path at all.
    const struct {
        const char* opener;
        std::vector<std::string> launcher;
        std::string line;
    } cases[]{
        {chatter.c_str(),
         {"sh", "-c", "exec 9</dev/null \"$@\"", "sh", "env", "--ignore-signal=CHLD"},
         fmt::format("cannot open {}: xdg-open exited with status 3", COMMUNITY_PAGE)},
        {nullptr, {"env"}, fmt::format("cannot start xdg-open for {}: No such file or directory", COMMUNITY_PAGE)},
    };
    for (const auto& [opener, launcher, line] : cases) {
        SCOPED_TRACE(line);
        const VirtualScreen screen(800, 480);
        std::vector<std::string> command = launcher;
        // Both launchers end in env, so the two settings that come first here are taken by env,
        // and the sh before it is still found on the usual path.
        command.insert(command.end(), {"SDL_AUDIODRIVER=dummy", pathWithOpener(opener), PELVORN_EXECUTABLE,
                                       "--size=800x480", "--verbose", "--data-dir", folder.path()});
        ChildProcess game(command, folder.path() / "output");

        ASSERT_TRUE(openTheCommunityPage(game, line)) << game.output();
        EXPECT_TRUE(showsANotice(screen));
        EXPECT_THAT(childStates(game.id()), testing::Each(testing::Ne('Z')));
        game.signal(SIGTERM);
        EXPECT_EQ(game.exitCode(), 0);
        const std::string output = game.output();
        EXPECT_THAT(output, testing::Not(testing::AnyOf(HasSubstr("not found"), HasSubstr("nothing here"))));
        // The address stands in the complaint, so a second mention would mean that the failure was
        // told twice.
        EXPECT_EQ(occurrences(output, COMMUNITY_PAGE), 1) << output;
        if (opener) {
            // ls has its three standard descriptors and number 3 for the folder that it lists. The
            // launcher's 9, or a file of the game's passed on to the opener, would add a line.
            std::ifstream descriptors(opened);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(descriptors), {}), "0\n1\n2\n3\n")
                << "the opener's input and output, and the listing's own";
        }
    }
}

TEST_F(Executable, WithoutADisplayPrintsOneLineAndFails) {
    ChildProcess game = launch(NO_DISPLAY);
    // Here 1 stands for a missing display. Later tests rely on the difference from 2, which the
    // game gives when it refuses its options or its data folder.
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_THAT(game.output(), MatchesRegex("pelvorn: no display[^\n]*\n"));
}

/// Copies of the game on one data folder. Each writes its output to a file of its own, outside that folder.
struct CopiesOnOneFolder : testing::Test {
    // The outputs have a folder of their own because files() compares the whole data folder, where
    // a growing log would look like a change made by a second copy.
    TemporaryFolder folder;
    TemporaryFolder outputs;
    // Numbers the files of each process. driver() reads it before run() raises it, so the first
    // driver has scenario0.lua and writes its output to the file 1.
    int launches = 0;

    /// The data folder's option goes after `command`, and the words of `rest` after it.
    ChildProcess run(std::vector<std::string> command, const std::vector<std::string>& rest = {}) {
        command.insert(command.end(), {"--data-dir", folder.path()});
        command.insert(command.end(), rest.begin(), rest.end());
        return {command, outputs.path() / std::to_string(++launches)};
    }
    // Verbose, because isUp() reads the game's state from its log.
    ChildProcess game() { return run({"env", "SDL_AUDIODRIVER=dummy", PELVORN_EXECUTABLE, "--verbose"}); }

    /// The driver's scenario that holds it until the file named `stop` appears beside it.
    static constexpr const char* HELD = "step(5)\n"
                                        "io.open(arg[1] .. '/ready', 'w'):close()\n"
                                        "while not io.open(arg[1] .. '/stop') do os.execute('sleep 0.05') end\n";

    ChildProcess heldDriver() { return driver(HELD); }

    // The words of `command` come before the driver, for a test that has to wrap it. After it come
    // the data folder, the scenario and the outputs folder, which the scenario gets as arg[1].
    ChildProcess driver(std::string_view scenario, std::vector<std::string> command = {}) {
        const auto file = outputs.path() / fmt::format("scenario{}.lua", launches);
        // The temporary stream is closed at the end of the statement, so the scenario is complete
        // on disk before the driver starts.
        std::ofstream(file) << scenario;
        command.push_back(PELVORN_DRIVER);
        return run(command, {file.string(), outputs.path().string()});
    }

    /// Once the held driver holds the folder, tells whether it is still running.
    bool isHolding(ChildProcess& held) const {
        // The "ready" file appears after the scenario's first steps, when the driver has the
        // folder already. A driver that ends early ends the wait as well, and the result is then
        // false.
        return eventually([&] { return std::filesystem::exists(outputs.path() / "ready") || !held.isRunning(); }) &&
               held.isRunning();
    }

    /// Lets the held driver end, and gives its exit code.
    int letGo(ChildProcess& held) const {
        std::ofstream(outputs.path() / "stop").flush();
        const int exitCode = held.exitCode();
        // Both files go only after the driver has ended. Left behind, "ready" would make the next
        // driver seem to hold the folder too early, and "stop" would let it go at once.
        std::filesystem::remove(outputs.path() / "ready");
        std::filesystem::remove(outputs.path() / "stop");
        return exitCode;
    }

    /// Stops before a window would open.
    ChildProcess gameWithoutDisplay() {
        std::vector<std::string> command{"env"};
        command.insert(command.end(), NO_DISPLAY.begin(), NO_DISPLAY.end());
        command.push_back(PELVORN_EXECUTABLE);
        return run(command);
    }

    /// A second game, and then a driver, that come while the folder is held.
    void bothAreTurnedAway(ChildProcess second) {
        // The process is built in the parameter itself, so it lives until this method returns. Its
        // output must be the one line exactly, without a word about a display.
        EXPECT_EQ(second.exitCode(), 2);
        EXPECT_EQ(second.output(), turnedAway());
        // A scenario this short would end with 0 if the driver were let in, so 2 can only come
        // from the refusal.
        ChildProcess drive = driver("step(5)\n");
        EXPECT_EQ(drive.exitCode(), 2);
        EXPECT_EQ(drive.output(), turnedAway());
    }

    static bool isUp(const ChildProcess& game) {
        return game.output().find("###GAME_STATE_GAMEPLAY") != std::string::npos;
    }

    /// Every file below the data folder, with its content.
    std::map<std::filesystem::path, std::string> files() const {
        // A map, so that two listings compare equal whatever order the folder is read in.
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
    // Taken once the first game is up, so that the files of its own start are in it already.
    const auto before = files();

    bothAreTurnedAway(game());
    EXPECT_EQ(files(), before);
    // A tap on the menu opens the first world.
    const auto seen = first.output().size();
    const auto tap = [&] {
        return ChildProcess({"xdotool", "mousemove", "400", "400", "click", "1"}, outputs.path() / "xdotool")
                   .exitCode() == 0;
    };
    // Searches only what was logged after the others were turned away, so a line from before
    // cannot pass for the answer to this tap.
    EXPECT_TRUE(eventually([&] { return tap() && first.output().find("###1", seen) != std::string::npos; }))
        << first.output();
    first.signal(SIGTERM);
    EXPECT_EQ(first.exitCode(), 0);
}

TEST_F(CopiesOnOneFolder, TheGameStopsAtOnceOnAFolderThatTheDriverHolds) {
    ChildProcess held = heldDriver();
    ASSERT_TRUE(isHolding(held)) << held.output();
    // If the game looked for a display before the folder, it would end with 1 and "no display"
    // instead of the 2 expected below.
    ChildProcess second = gameWithoutDisplay();
    EXPECT_EQ(second.exitCode(), 2);
    EXPECT_EQ(second.output(), turnedAway());
    EXPECT_EQ(letGo(held), 0) << held.output();
}

TEST_F(CopiesOnOneFolder, WhateverStandsWhereTheLockFileWasKeptTheFolderIsHeld) {
    const auto lockFile = folder.path() / "pelvorn.lock";
    const auto outside = outputs.path() / "outside";
    // Each shape would trip a program that opens the lock file by its name: a folder cannot be
    // opened for writing, a pipe makes the opener wait for another end, and a link to nowhere
    // makes it create the file outside the data folder.
    const struct {
        const char* shape;
        std::function<void()> make;
    } shapes[] = {
        {"a folder", [&] { std::filesystem::create_directory(lockFile); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(lockFile.c_str(), 0600), 0); }},
        {"a link to nowhere", [&] { std::filesystem::create_symlink(outside, lockFile); }},
        {"a file left by an earlier version", [&] { std::ofstream(lockFile).flush(); }},
    };
    for (const auto& [shape, make] : shapes) {
        SCOPED_TRACE(shape);
        // Clears what the case before left. remove() takes a link itself and not its target, and
        // the folder can go because it is empty.
        std::filesystem::remove(lockFile);
        std::filesystem::remove(outside);
        make();
        // symlink_status looks at the link and does not follow it, so the dangling link has a type
        // to compare at the end.
        const auto kind = std::filesystem::symlink_status(lockFile).type();

        ChildProcess held = heldDriver();
        ASSERT_TRUE(isHolding(held)) << held.output();
        bothAreTurnedAway(gameWithoutDisplay());
        EXPECT_EQ(letGo(held), 0) << held.output();
        EXPECT_EQ(held.output(), "");

        // Nothing was created through the link, not even another link.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(outside)));
        EXPECT_EQ(std::filesystem::symlink_status(lockFile).type(), kind) << "left as it was";
    }
}

TEST_F(CopiesOnOneFolder, AReadOnlyFolderIsHeldAllTheSame) {
    // In a mount namespace of its own, the driver sees the folder read-only; the scenario makes sure of it.
    const std::string readOnly = R"(mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@")";
    // If the folder could be written after all, the assertion would end the driver before it wrote
    // "ready", and isHolding() would be false. The files "ready" and "stop" lie in the outputs
    // folder, which stays writable.
    const std::string scenario =
        fmt::format("assert(not io.open('{}/probe', 'w'), 'a read-only folder')\n{}", folder.path().string(), HELD);
    // unshare makes the caller root in a user namespace of its own, so that it may mount without
    // being root outside. For sh -c the first word after the script is $0, here the data folder,
    // and the rest, "$@", is the driver's command. The folder is mounted on itself first, since
    // only a mount can be made read-only.
    ChildProcess held = driver(scenario, {"unshare", "-rm", "sh", "-c", readOnly, folder.path()});
    ASSERT_TRUE(isHolding(held)) << held.output();
    // These two run outside the namespace and find the same folder writable, and still they must
    // see that it is held.
    bothAreTurnedAway(gameWithoutDisplay());
    EXPECT_EQ(letGo(held), 0) << held.output();
    EXPECT_EQ(held.output(), "");
}

TEST_F(CopiesOnOneFolder, ACopyThatWasKilledLeavesTheFolderFree) {
    const VirtualScreen screen(800, 480);
    ChildProcess killed = game();
    ASSERT_TRUE(eventually([&] { return isUp(killed) || !killed.isRunning(); })) << killed.output();
    killed.signal(SIGKILL);
    // -1 stands for an end by a signal. The call also waits until the process is gone, so the next
    // game does not meet one that is still dying.
    EXPECT_EQ(killed.exitCode(), -1);

    ChildProcess next = game();
    ASSERT_TRUE(eventually([&] { return isUp(next) || !next.isRunning(); })) << next.output();
    // SIGKILL gives no chance to clean up, so a hold that needed an orderly release would turn
    // this game away.
    EXPECT_TRUE(next.isRunning()) << next.output();
    next.signal(SIGTERM);
    EXPECT_EQ(next.exitCode(), 0);
}

/// Stops before a window would open: a line that is taken by mistake ends in "no display" instead.
TEST_F(Executable, AConfigLineThatNoOptionTakesStopsTheGameWithOneLine) {
    // Brackets make a list in a config file: an empty one, one left open and one with two values
    // where a single value belongs. The last line names an option that does not exist.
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
        // The comment comes first so that the line in question is the second, and a number that
        // was merely fixed at 1 would show.
        std::ofstream(config) << "# mine\n" << line << "\n";
        ChildProcess game = launch(NO_DISPLAY, "--config=" + config.string());
        EXPECT_EQ(game.exitCode(), 2) << line;
        EXPECT_THAT(game.output(), AllOf(MatchesRegex("pelvorn: [^\n]*\n"), HasSubstr(option),
                                         HasSubstr(config.string()), HasSubstr("line 2")))
            << line;
    }
}

TEST_F(Executable, ADataFolderThatCannotBeHadStopsTheGameAndTheDriverWithOneLine) {
    const auto file = folder.path() / "file";
    std::ofstream(file) << "no folder";
    std::filesystem::create_symlink(folder.path() / "nowhere", folder.path() / "link");
    const auto scenario = folder.path() / "scenario.lua";
    std::ofstream(scenario) << "step(5)\n";
    // A regular file, a path that leads through that file, and a link whose target does not exist.
    // None of them can serve as a folder or be made into one at that name.
    for (const auto& place : {file, file / "below", folder.path() / "link"}) {
        SCOPED_TRACE(place);
        std::vector<std::string> command{"env"};
        command.insert(command.end(), NO_DISPLAY.begin(), NO_DISPLAY.end());
        command.insert(command.end(), {PELVORN_EXECUTABLE, "--data-dir", place});
        ChildProcess game(command, folder.path() / "output");
        EXPECT_EQ(game.exitCode(), 2);
        EXPECT_THAT(game.output(), AllOf(MatchesRegex("pelvorn: [^\n]*\n"), HasSubstr('"' + place.string() + '"')));

        // The scenario is sound, so the driver's 2 comes from the place alone. It overwrites the
        // game's output file, which has been read by now.
        ChildProcess drive({PELVORN_DRIVER, "--data-dir", place, scenario}, folder.path() / "output");
        EXPECT_EQ(drive.exitCode(), 2);
        EXPECT_THAT(drive.output(), AllOf(MatchesRegex("pelvorn: [^\n]*\n"), HasSubstr('"' + place.string() + '"')));
    }
    // Nothing was made through the link, and the file still has the nine bytes of "no folder".
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "nowhere"));
    EXPECT_EQ(std::filesystem::file_size(file), 9);
}

TEST_F(Executable, AFolderThatCannotBeLockedIsPlayedWithAWarning) {
    // Giving the folder to another user and starting the game as that user both need root.
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs to start the game as another user";
    }
    // The other user may write in the folder but not read it, so it cannot be opened to be locked.
    constexpr uid_t NOBODY = 65534;
    const auto data = folder.path() / "data";
    std::filesystem::create_directory(data);
    ASSERT_EQ(chown(data.c_str(), NOBODY, NOBODY), 0);
    // Replaces all the permissions: the owner may enter the folder and create files in it, but
    // cannot open the folder itself for reading.
    std::filesystem::permissions(data, std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
    // The other user has to pass through the folder above to reach the data. This adds that right
    // and keeps the rest.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    // env drops the display first, then setpriv drops root together with its groups and becomes
    // the game, which thus meets the folder without any of root's rights.
    std::vector<std::string> command{"env"};
    command.insert(command.end(), NO_DISPLAY.begin(), NO_DISPLAY.end());
    command.insert(command.end(),
                   {"HOME=" + folder.path().string(), "setpriv", fmt::format("--reuid={}", NOBODY),
                    fmt::format("--regid={}", NOBODY), "--clear-groups", PELVORN_EXECUTABLE, "--data-dir", data});
    ChildProcess game(command, folder.path() / "output");
    // 1 and not 2: the missing lock is no more than a warning, and the start goes on until it
    // finds no display.
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_THAT(game.output(), MatchesRegex(fmt::format("pelvorn: the data folder \"{}\" cannot be locked[^\n]*\n"
                                                        "pelvorn: no display[^\n]*\n",
                                                        data.string())));
}

TEST_F(Executable, AConfigFileThatIsAPipeIsRefusedAtOnce) {
    const auto pipe = folder.path() / "pipe.conf";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe to read waits until somebody writes, and here nobody does. A game that tried
    // would hang until exitCode() gave up after a minute with -1.
    ChildProcess game = launch(NO_DISPLAY, "--config=" + pipe.string());
    EXPECT_EQ(game.exitCode(), 2);
    EXPECT_THAT(game.output(), AllOf(MatchesRegex("pelvorn: [^\n]*\n"), HasSubstr(pipe.string()),
                                     EndsWith("is not a regular file\n")));
}

} // namespace
} // namespace pelvorn

namespace pelvorn {
namespace {

/// Stops before a window would open, as above: a setting that is taken ends in "no display" instead.
TEST_F(Executable, ASettingThatTheGameCannotUseStopsItWithOneLine) {
    const auto good = folder.path() / "good.conf";
    std::ofstream(good) << "size = 900x500\n";
    // The good file comes with some of the bad options to show that it neither hides the complaint
    // nor is named in it. The literal with \x01 is cut in two because a hex escape takes in all
    // the hex digits that follow: in one piece it would be the single byte 0x1b.
    const struct {
        std::vector<std::string> words;
        std::string complaint;
    } refused[] = {
        {{"--config", good, "--size", "100x100"},
         "--size: \"100x100\" is not a landscape WxH from 800x480 up to 8192 wide"},
        {{"--config", good, "--bogus"}, "The following argument was not expected: --bogus"},
        {{"--store-address", "http://example.org/pelvorn"},
         "--store-address: \"http://example.org/pelvorn\" is not an https address such as https://example.org/pelvorn"},
        {{"--facebook-address", "notaurl"},
         "--facebook-address: \"notaurl\" is not an https address such as https://example.org/pelvorn"},
        {{"--support-email", "help@example.org?subject=refund"},
         "--support-email: \"help@example.org?subject=refund\" is not an e-mail address such as support@example.org"},
        {{"--size", "800x480", "--dpi", "10000"}, "--dpi: \"10000\" is not a number from 1 to below 480"},
        {{"--size", "800x480", "--dpi", "480"}, "--dpi: \"480\" is not a number from 1 to below 480"},
        {{"--data-dir", folder.path() / "a\x01"
                                        "b"},
         "--data-dir: the value holds the control byte 0x01"},
        {{"--fullscreen=maybe"}, "--fullscreen: \"maybe\" is not true, false, yes, no, on, off, 1 or 0"},
    };
    for (const auto& [words, complaint] : refused) {
        ChildProcess game = launchWithout(words);
        EXPECT_EQ(game.exitCode(), 2) << complaint;
        // The whole output is compared, so neither a usage text nor a second complaint may follow.
        EXPECT_EQ(game.output(), "pelvorn: " + complaint + "\n");
    }

    // Values just inside the rules: a capital X, 479.9 where 480 is refused, an address with a
    // query and a fragment, and a plus sign in a mail name.
    const std::vector<std::string> taken[] = {
        {"--size", "1280X720"},
        {"--size", "800x480", "--dpi", "479.9"},
        {"--store-address", "https://example.org/pelvorn?from=game#top", "--support-email", "help+pelvorn@example.org"},
    };
    for (const auto& words : taken) {
        ChildProcess game = launchWithout(words);
        // 1 means that the options were accepted and the start went on as far as the display.
        EXPECT_EQ(game.exitCode(), 1) << words.back();
        EXPECT_THAT(game.output(), MatchesRegex("pelvorn: no display[^\n]*\n"));
    }
}

TEST_F(Executable, AConfigLineThatTheGameCannotUseIsNamedWithTheFileAndTheLine) {
    const auto config = folder.path() / "pelvorn.conf";
    // The lines are views with the sv suffix where they hold a NUL, since a plain literal would be
    // measured only up to it, and the byte under test would not reach the file.
    const struct {
        std::string_view line;
        std::string complaint;
    } cases[] = {
        {"data-dir = games/nul\0x"sv, "the line holds the control byte 0x00"},
        {"services = local\0"sv, "the line holds the control byte 0x00"},
        {"services = local\x1b[2J", "the line holds the control byte 0x1b"},
        {"size = 1280 x 720", "size takes one value, and a value with blanks must be quoted"},
        {"fullscreen = maybe", "--fullscreen: \"maybe\" is not true, false, yes, no, on, off, 1 or 0"},
        {"= 3", "the line names no option"},
        {"twitter-address = notaurl",
         "--twitter-address: \"notaurl\" is not an https address such as https://example.org/pelvorn"},
        {"dpi = 480", "--dpi: \"480\" is not a number from 1 to below 480"},
    };
    for (const auto& [line, complaint] : cases) {
        // Good lines stand on both sides, so the number 2 must come from the line itself and not
        // from the start or the end of the file.
        std::ofstream(config) << "# mine\n" << line << "\nsize = 900x500\n";
        ChildProcess game = launchWithout({"--config", config});
        EXPECT_EQ(game.exitCode(), 2) << complaint;
        EXPECT_EQ(game.output(), fmt::format("pelvorn: {} (with --config {}, line 2)\n", complaint, config.string()));
    }
    // Line ends with a carriage return must pass: the byte may neither count as a control byte nor
    // become part of the value.
    std::ofstream(config) << "size = 1280X720\r\ndpi = 479\r\n";
    ChildProcess game = launchWithout({"--config", config});
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_THAT(game.output(), MatchesRegex("pelvorn: no display[^\n]*\n"));
}

/// A line that cut the data folder's name short at its NUL once made the driver look for a free name for ever.
TEST_F(Executable, TheDriverStopsAtOnceOnAConfigLineWithANul) {
    // The folder that the name would give when cut at the NUL is there already, so a driver that
    // cut it would come upon an existing folder.
    std::filesystem::create_directory(folder.path() / "nul");
    const auto config = folder.path() / "nul.conf";
    std::ofstream(config) << "data-dir = " << (folder.path() / "nul\0x"sv).string() << "\n";
    const auto scenario = folder.path() / "scenario.lua";
    // Never reached when the config is refused, so the steps asked for here do not matter to the
    // result.
    std::ofstream(scenario) << "step(600)\n";
    ChildProcess drive({PELVORN_DRIVER, "--config", config, scenario}, folder.path() / "output");
    EXPECT_EQ(drive.exitCode(), 2);
    EXPECT_EQ(drive.output(), fmt::format("pelvorn: the line holds the control byte 0x00 (with --config {}, line 1)\n",
                                          config.string()));
}

TEST_F(Executable, AConfigPathThatNamesNoRegularFileIsNotOpened) {
    const auto pipe = folder.path() / "pipe.conf";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // A writer's open returns only once someone opens the pipe to read.
    std::atomic<bool> opened = false;
    // The writer acts as a tripwire: it stays in open() for as long as nobody reads, and sets the
    // flag when somebody does.
    std::thread writer([&] {
        close(open(pipe.c_str(), O_WRONLY | O_CLOEXEC));
        opened = true;
    });
    // Gives the writer time to reach its open() before the first game starts.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Without a controlling terminal, opening /dev/tty fails, so that the complaint tells whether it was tried.
    for (const std::string& path : {pipe.string(), "/dev/tty"s, "/dev/zero"s}) {
        ChildProcess game = launchWithout({"--config", path});
        EXPECT_EQ(game.exitCode(), 2);
        // The same words for all three paths: had the game tried to open one, the system's own
        // error or a wait would have come instead.
        EXPECT_EQ(game.output(), fmt::format("pelvorn: --config: \"{}\" is not a regular file\n", path));
    }
    const auto start = std::chrono::steady_clock::now();
    // If the game did open the pipe, the writer may need a moment to wake and set the flag, so the
    // test looks for up to a second before it decides.
    while (!opened && std::chrono::steady_clock::now() - start < std::chrono::seconds(1)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // An expectation and not an assertion, here and in the loop above: leaving the test early
    // would destroy the thread unjoined, which ends the whole program.
    EXPECT_FALSE(opened) << "the game opened the pipe";
    // Lets the writer go.
    close(open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // Returns because the line before opened the reading end; O_NONBLOCK keeps that open from
    // waiting if the writer has already gone.
    writer.join();
}

} // namespace
} // namespace pelvorn
