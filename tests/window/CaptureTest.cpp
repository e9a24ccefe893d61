#include "drive/Driver.h"
#include "drive/Scenario.h"
#include "game/Themes.h"
#include "game/components/logic/LogicComponent.h"
#include "game/scripts/GameWorldScript.h"
#include "platform/Platform.h"
#include "platform/gpu/Gpu.h"
#include "platform/gpu/TestScene.h"
#include "platform/script/Conversion.h"
#include "platform/sdl/Window.h"
#include "platform/stage/SpriteBatch.h"
#include "platform/stage/Stage.h"
#include "window/VirtualScreen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace pelvorn {
namespace {

/// The scenarios' own ways of reaching each page and of playing, as functions for the test to call.
constexpr const char* SOURCE = R"(
    package.path = folder .. "/?.lua"
    local arena, bot, game = require "lib.arena", require "lib.bot", require "lib.game"
    return function()
        game.waitForMenu()
    end, function(theme)
        arena.load(theme)
    end, function()
        game.beginRun()
    end, function()
        game.failRun()
    end, function()
        step()
    end, function()
        bot.step()
    end
)";

std::size_t quadCount(Platform& platform, SpriteBatch::Hidden hidden) {
    SpriteBatch batch;
    batch.build(platform.gpu().drawList(), platform.stage().stageWidth(), platform.stage().stageHeight(), hidden);
    std::size_t count = 0;
    for (const QuadRun& run : batch.runs()) {
        count += run.count;
    }
    return count;
}

/// A game in a real window, which shows its frames as in play, and draws some of them both with and without the
/// sprites that others hide to compare the two pictures.
class TwoWayWindow {
public:
    /// Who moves between frames.
    enum class Player { Nobody, Bot };

    /// What the window left out of the frames compared.
    struct LeftOut {
        std::size_t hiddenSprites = 0;
        int framesFromKeptPicture = 0;
        int picturesTaken = 0;
    };

    TwoWayWindow(int width, int height) : driver_(optionsFor(width, height)) {
        scenario_.lua().setGlobal("folder", toValue(PELVORN_SCENARIOS));
        const auto result = scenario_.lua().run(SOURCE, "capture");
        if (!result.success) {
            throw std::runtime_error(result.values.front().toText());
        }
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            steps_[i] = *result.values.at(i).get<Function>();
        }
    }

    /// The lead-in to the menu is not drawn: the title has nothing that the worlds do not.
    void showMenu() {
        driver_.setPresenting(false);
        steps_[0]({});
    }
    /// Asks for the world; its first frame is the next.
    void load(const std::string& theme) { steps_[1](ValueList{toValue(theme)}); }
    /// The countdown is not drawn, so the run's first frames may show a picture taken before it.
    void beginRun() {
        driver_.setPresenting(false);
        steps_[2]({});
    }
    void fail() { shown(steps_[3]); }

    /// Runs frames as the window shows them in play, and compares every `every`th of them from the first.
    void run(const std::string& what, int frames, int every, Player player) {
        Function& next = steps_[player == Player::Bot ? 5 : 4];
        for (int frame = 0; frame < frames; ++frame) {
            if (frame % every != 0) {
                shown(next);
                continue;
            }
            // Drawn only to compare, so that the window sees each frame once, as in play.
            driver_.setPresenting(false);
            next({});
            expectTheSamePicture(what + ", frame " + std::to_string(frame));
        }
    }

    /// The window's, not the stage's, as a player drags its corner.
    void resize(int width, int height) {
        SDL_SetWindowSize(SDL_RenderGetWindow(driver_.window()->renderer()), width, height);
    }

    LogicComponent& logic() { return *driver_.logic(); }
    const LeftOut& leftOut() const { return leftOut_; }
    /// Of the last picture compared.
    std::pair<int, int> pictureSize() const { return pictureSize_; }

private:
    static DriverOptions optionsFor(int width, int height) {
        DriverOptions options{.window = true};
        options.settings.stageWidth = width;
        options.settings.stageHeight = height;
        return options;
    }

    void shown(Function& step) {
        driver_.setPresenting(true);
        step({});
    }

    void expectTheSamePicture(const std::string& what) {
        Window& window = *driver_.window();
        window.drawHiddenSprites(true);
        const PixelBuffer everything = window.capture(driver_.platform());
        window.drawHiddenSprites(false);
        const PixelBuffer visible = window.capture(driver_.platform());
        pictureSize_ = {visible.width(), visible.height()};
        EXPECT_EQ(pictureSize_, std::pair(everything.width(), everything.height())) << what;
        const auto [seen, expected] = std::ranges::mismatch(visible.pixels(), everything.pixels());
        if (seen != visible.pixels().end()) {
            const auto at = seen - visible.pixels().begin();
            const int wrong =
                std::transform_reduce(seen, visible.pixels().end(), expected, 0, std::plus<>(), std::not_equal_to<>());
            ADD_FAILURE() << what << ": pixel " << at % visible.width() << ", " << at / visible.width() << " is "
                          << std::hex << *seen << " instead of " << *expected << std::dec << ", and " << wrong
                          << " pixels in all are wrong";
        }
        const Window::Report report = window.lastFrame();
        leftOut_.hiddenSprites += quadCount(driver_.platform(), SpriteBatch::Hidden::Drawn) -
                                  quadCount(driver_.platform(), SpriteBatch::Hidden::LeftOut);
        leftOut_.framesFromKeptPicture += report.showedKeptPicture ? 1 : 0;
        leftOut_.picturesTaken += report.tookPicture ? 1 : 0;
    }

    Driver driver_;
    Scenario scenario_{driver_};
    std::array<Function, 6> steps_;
    LeftOut leftOut_;
    std::pair<int, int> pictureSize_;
};

using Player = TwoWayWindow::Player;

/// Frames compared one after another where pictures come and go: as a page appears and as a world loads.
constexpr int FIRST_FRAMES = 4;
/// A run long enough that the kept picture of a world is shown for many frames, compared now and then.
constexpr int PLAYED_FRAMES = 90;
constexpr int COMPARED_EVERY = 30;

/// Each page and world from its first frames on, and each world through a run.
TEST(Capture, WhatTheWindowLeavesOutChangesNoPixelOfAnyPage) {
    const VirtualScreen screen(1920, 1080);
    for (const auto& [width, height] : {std::pair(800, 480), {1920, 1080}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height) + ", ";
        TwoWayWindow window(width, height);
        window.showMenu();
        window.run(size + "main menu", FIRST_FRAMES, 1, Player::Nobody);
        for (const Theme& theme : themes()) {
            window.load(theme.name);
            window.run(size + theme.name + " loading", FIRST_FRAMES, 1, Player::Nobody);
            window.beginRun();
            window.run(size + theme.name, PLAYED_FRAMES, COMPARED_EVERY, Player::Bot);
        }
        window.fail();
        window.run(size + "level failed", FIRST_FRAMES, 1, Player::Nobody);
        const TwoWayWindow::LeftOut& leftOut = window.leftOut();
        EXPECT_GT(leftOut.hiddenSprites, 0) << size;
        EXPECT_GT(leftOut.framesFromKeptPicture, 20) << size;
        EXPECT_GT(leftOut.picturesTaken, 7) << size;
    }
}

/// In the temple yard, whose scenery stands still: two pieces of it fade and are tinted, the window is dragged to
/// another size, where the stage is scaled between bars, and a sprite of linear filtering stands over a small one
/// just inside its opaque part.
TEST(Capture, TheKeptPictureFollowsWhatItShowsAndTheWindowsSize) {
    const VirtualScreen screen(1920, 1080);
    TwoWayWindow window(800, 480);
    window.showMenu();
    window.load("ninja");
    // Among the yard's scenery and so in the picture from the first. A change to the one in front makes the picture
    // anew without it, and the one behind is still in that picture when it changes in turn.
    const auto lantern = [&](double x) {
        constexpr double YARD = -106;
        constexpr double HEIGHT = 60;
        return window.logic().gameWorld->createDecal("world_ninja_atlas_stone_lantern", x, YARD, 0, YARD - HEIGHT);
    };
    SceneSprite& behind = *lantern(-240);
    SceneSprite& inFront = *lantern(240);
    // The flag's right edge, at 415.25, lies inside the reach of the nearest filter from the opaque part's edge, at
    // 415.75, but not inside the linear filter's, at 413.75: sampled between texels, the part's last column lets a
    // little of the flag through.
    TestScene scene;
    scene.add("flag", 411.25, 300);
    scene.add("half", 416, 300, 4, Filtering::Linear);

    window.run("loading", FIRST_FRAMES, 1, Player::Nobody);
    window.beginRun();
    const auto play = [&](const std::string& what) { window.run(what, PLAYED_FRAMES, COMPARED_EVERY, Player::Bot); };
    play("as loaded");
    inFront.alpha = 0.5;
    play("one lantern faded");
    behind.setColor(2, 0.5, 1);
    play("the other tinted");
    const TwoWayWindow::LeftOut before = window.leftOut();
    window.resize(1100, 700);
    window.run("resized", FIRST_FRAMES, 1, Player::Nobody);
    play("resized");
    EXPECT_EQ(window.pictureSize(), std::pair(1100, 700));
    EXPECT_GT(window.leftOut().picturesTaken, before.picturesTaken);
    EXPECT_GT(window.leftOut().framesFromKeptPicture, 10);
}

} // namespace
} // namespace pelvorn
