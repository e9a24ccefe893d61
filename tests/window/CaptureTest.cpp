#include "drive/Driver.h"
#include "drive/Scenario.h"
#include "game/Themes.h"
#include "platform/Platform.h"
#include "platform/gpu/Gpu.h"
#include "platform/script/Conversion.h"
#include "platform/sdl/Window.h"
#include "platform/stage/SpriteBatch.h"
#include "platform/stage/Stage.h"
#include "window/VirtualScreen.h"

#include <gtest/gtest.h>

namespace pelvorn {
namespace {

/// The scenarios' own ways of reaching each page, as functions for the test to call.
constexpr const char* SOURCE = R"(
    package.path = folder .. "/?.lua"
    local arena, bot, game = require "lib.arena", require "lib.bot", require "lib.game"
    return function()
        game.waitForMenu()
        step(60)
    end, function(theme)
        arena.load(theme)
        game.beginRun()
        bot.playToKills(logic().killCount + 6)
    end, function()
        bot.step()
    end, function()
        game.failRun()
    end
)";

constexpr int FRAMES_COMPARED = 3;

std::size_t quadCount(Platform& platform, SpriteBatch::Hidden hidden) {
    SpriteBatch batch;
    batch.build(platform.gpu().drawList(), platform.stage().stageWidth(), platform.stage().stageHeight(), hidden);
    std::size_t count = 0;
    for (const QuadRun& run : batch.runs()) {
        count += run.count;
    }
    return count;
}

/// A game in a real window, whose frames are drawn both with and without the sprites that others hide.
class TwoWayWindow {
public:
    TwoWayWindow(int width, int height) : driver_(optionsFor(width, height)) {
        driver_.setPresenting(false);
        scenario_.lua().setGlobal("folder", toValue(PELVORN_SCENARIOS));
        const auto result = scenario_.lua().run(SOURCE, "capture");
        if (!result.success) {
            throw std::runtime_error(result.values.front().toText());
        }
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            steps_[i] = *result.values.at(i).get<Function>();
        }
    }

    void showMenu() { steps_[0]({}); }
    void play(const std::string& theme) { steps_[1](ValueList{toValue(theme)}); }
    void playOn() { steps_[2]({}); }
    void fail() { steps_[3]({}); }

    /// What the window left out of one frame.
    struct LeftOut {
        std::size_t hiddenSprites = 0;
        int framesFromKeptPicture = 0;
        int picturesTaken = 0;

        LeftOut& operator+=(const LeftOut& other) {
            hiddenSprites += other.hiddenSprites;
            framesFromKeptPicture += other.framesFromKeptPicture;
            picturesTaken += other.picturesTaken;
            return *this;
        }
    };

    LeftOut expectTheSamePicture(const std::string& what) {
        Window& window = *driver_.window();
        window.drawHiddenSprites(true);
        const PixelBuffer everything = window.capture(driver_.platform());
        window.drawHiddenSprites(false);
        const PixelBuffer visible = window.capture(driver_.platform());
        EXPECT_EQ(visible.width(), everything.width());
        const auto [seen, expected] = std::ranges::mismatch(visible.pixels(), everything.pixels());
        if (seen != visible.pixels().end()) {
            const auto at = seen - visible.pixels().begin();
            ADD_FAILURE() << what << ": pixel " << at % visible.width() << ", " << at / visible.width() << " is "
                          << std::hex << *seen << " instead of " << *expected;
        }
        const Window::Report report = window.lastFrame();
        return {quadCount(driver_.platform(), SpriteBatch::Hidden::Drawn) -
                    quadCount(driver_.platform(), SpriteBatch::Hidden::LeftOut),
                report.showedKeptPicture ? 1 : 0, report.tookPicture ? 1 : 0};
    }

private:
    static DriverOptions optionsFor(int width, int height) {
        DriverOptions options{.window = true};
        options.settings.stageWidth = width;
        options.settings.stageHeight = height;
        return options;
    }

    Driver driver_;
    Scenario scenario_{driver_};
    std::array<Function, 4> steps_;
};

/// The frames come in pairs, each drawn with all sprites and then as the window draws it, so that the window sees
/// the same frames as in play: those that take the picture of what stands still, and those that show it.
TEST(Capture, WhatTheWindowLeavesOutChangesNoPixelOfAnyPage) {
    const VirtualScreen screen(1920, 1080);
    for (const auto& [width, height] : {std::pair(800, 480), {1920, 1080}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        TwoWayWindow window(width, height);
        TwoWayWindow::LeftOut leftOut;
        const auto compare = [&](const std::string& what, const std::function<void()>& next) {
            for (int frame = 0; frame < FRAMES_COMPARED; ++frame) {
                next();
                leftOut += window.expectTheSamePicture(size + ", " + what);
            }
        };
        window.showMenu();
        compare("main menu", [] {});
        for (const Theme& theme : themes()) {
            window.play(theme.name);
            compare(theme.name, [&] { window.playOn(); });
        }
        window.fail();
        compare("level failed", [] {});
        EXPECT_GT(leftOut.hiddenSprites, 0) << size;
        EXPECT_GT(leftOut.framesFromKeptPicture, 0) << size;
        EXPECT_GT(leftOut.picturesTaken, 0) << size;
    }
}

} // namespace
} // namespace pelvorn
