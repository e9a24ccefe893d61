/*
 * Drives the console of a running engine, both by lines given straight to submit() and by key and
 * text events sent to the stage's input. What the console prints is gathered by the fixture in
 * printed, which run() empties, so each call gives the lines since the last one. Input and the
 * sliding view are handled as frames run, so tap() and type() step once before the view is read.
 */
#include "engine/EngineFixture.h"

#include "Tarnix/console/EngineConsole.h"
#include "Tarnix/input/KeyCodes.h"
#include "platform/script/Members.h"

namespace pelvorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct GameConsoleTest : EngineFixture {
    // Both references belong to the engine that the base's constructor launched, so a test here
    // must not call launch() again.
    GameConsole& console = *engine->gameConsole;
    SKIN_CONSOLE& view = *console.skin;

    GameConsoleTest() {
        // The second function gives the current value, which help and the completions show behind
        // the name, as in "tempo 1".
        engine->console->addCommand("tempo", bindFunction([this](double value) { engine->timeScale = value; }),
                                    bindFunction([this] { return engine->timeScale; }));
    }

    std::vector<std::string> run(std::string_view line) {
        console.submit(line);
        return std::exchange(printed, {});
    }

    /// Taps a key and gives the input line.
    std::string tap(int code) {
        stage.input().key(code, true);
        stage.input().key(code, false);
        step();
        return view.input_tf.text();
    }

    void type(std::string text) {
        stage.input().key(KeyCodes::A, true); // Text always follows a key.
        stage.input().typeText(std::move(text));
        step();
    }
};

TEST_F(GameConsoleTest, RunsLinesAndPrintsTheirFailures) {
    const char* const unknown = "<font color='#ff0000'>unknown command</font>";
    EXPECT_THAT(run("echo hello"), ElementsAre("echo hello"));
    // Each single space separates, so empty words count: "echo " has one empty argument, " echo"
    // an empty command name, and "echo  two" two arguments.
    EXPECT_THAT(run("echo "), ElementsAre("echo "));
    EXPECT_THAT(run(""), ElementsAre());
    EXPECT_THAT(run(" echo"), ElementsAre(unknown));
    EXPECT_THAT(run("echo  two"), ElementsAre(HasSubstr("too many")));
    EXPECT_THAT(run("echo"), ElementsAre(HasSubstr("too few")));
    EXPECT_THAT(run("help"), ElementsAre("commands:", "    help", "    echo", "    clear", "    toggleconsole",
                                         "    togglepause", "    show", "    hide", "    tempo 1"));
    run("clear");
    run("echo a");
    EXPECT_EQ(view.area_tf.htmlText(), "Game console 1.1<br></br><br></br>echo a<br></br>");
}

TEST_F(GameConsoleTest, ShowsTheFrameRateOverlayOnlyForFps) {
    const DisplayContainer& layer = *engine->getLayer("GameEngineDebugLayer");
    // The cases build on each other: "hide all" runs while the overlay is shown and must leave it
    // there.
    const std::pair<const char*, int> cases[] = {{"show all", 0}, {"show fps", 1}, {"hide all", 1}, {"hide fps", 0}};
    for (const auto& [line, shown] : cases) {
        run(line);
        EXPECT_EQ(layer.numChildren(), shown) << line;
    }
}

TEST_F(GameConsoleTest, SlidesInAndOutOnItsKeyOnceEnabled) {
    tap(KeyCodes::TILDE);
    EXPECT_FALSE(view.isShow);

    engine->consoleEnabled = true;
    tap(KeyCodes::TILDE);
    const double before = view.y;
    step(3);
    // The view slides its height of 240 in 0.12 s, so three frames, 0.05 s, move it by 100.
    EXPECT_NEAR(view.y - before, 240 * 0.05 / 0.12, 1e-6);
    step(6);
    EXPECT_EQ(view.y, 0);
    EXPECT_EQ(stage.focus(), &view.input_tf);

    console.hide();
    step(2);
    console.show(); // Too late: the slide goes on.
    step(10);
    EXPECT_FALSE(view.isShow);
    // Once it has slid out, the view is also taken off the stage, not just moved above it.
    EXPECT_EQ(view.parent(), nullptr);
    EXPECT_EQ(view.y, -240);
}

TEST_F(GameConsoleTest, ArrowsWalkTheCompletionsAndEnterRunsOne) {
    console.show();
    // The backtick, the console key's own character, must not reach the input line, which ends up
    // as "t" again below.
    type("t`");
    // After the last completion, DOWN returns to the typed text with nothing selected, and UP from
    // there goes to the last one.
    for (const char* expected : {"toggleconsole", "togglepause", "tempo 1", "t"}) {
        EXPECT_EQ(tap(KeyCodes::DOWN), expected);
    }
    EXPECT_FALSE(view.list_mc.sel_mc.visible);
    EXPECT_EQ(tap(KeyCodes::UP), "tempo 1");
    // The third entry has index 2; rows are 22 high and start at 8.
    EXPECT_EQ(view.list_mc.sel_mc.y, 2 * 22 + 8);

    // The text is added to the chosen completion, so "tempo 1" becomes "tempo 12".
    type("2");
    EXPECT_EQ(tap(KeyCodes::ENTER), "");
    EXPECT_EQ(engine->timeScale, 12);
    EXPECT_FALSE(view.list_mc.visible);
}

TEST_F(GameConsoleTest, KeepsOnlyTheNewestLines) {
    console.addToArea(std::string(1'000'000, 'x'));
    for (int line = 0; line < 10'000; ++line) {
        console.addToArea("line " + std::to_string(line));
        // The limit applies to the HTML text, tags included.
        ASSERT_LE(view.area_tf.htmlText().size(), SKIN_CONSOLE::MAX_AREA_BYTES);
    }
    // The oldest text is dropped first and in whole lines: the long line of x is gone, and what is
    // left begins at the start of a line.
    EXPECT_THAT(view.area_tf.text(), testing::AllOf(testing::StartsWith("line "), HasSubstr("line 9500\n"),
                                                    testing::EndsWith("line 9999\n")));
    EXPECT_EQ(view.area_tf.scrollV(), view.area_tf.maxScrollV());
}

} // namespace
} // namespace pelvorn
