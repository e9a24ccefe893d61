/*
 * Drives the game through a Lua chunk that runs once, in the constructor, and returns two
 * functions: one loads a theme and plays to 40 kills, the other moves the bot on by a step. Both
 * are kept and called later, with presenting off for the warm-up and on for the frames that are
 * measured.
 */
#include "bench/BotRun.h"

#include "platform/script/Conversion.h"

namespace pelvorn {

namespace {

constexpr const char* SOURCE = R"(
    package.path = folder .. "/?.lua"
    local arena, bot, game = require "lib.arena", require "lib.bot", require "lib.game"
    game.waitForMenu()
    return function(theme)
        arena.load(theme)
        game.beginRun()
        bot.playToKills(40)
    end, function()
        assert(not logic().levelIsFailed, "the bot lost")
        bot.step()
    end
)";

} // namespace

BotRun::BotRun(const DriverOptions& options) : driver_(options) {
    driver_.setPresenting(false);
    // The chunk's first line reads this global to find its modules, so it has to be set before the
    // run.
    scenario_.lua().setGlobal("folder", toValue(PELVORN_SCENARIOS));
    const auto result = scenario_.lua().run(SOURCE, "bench");
    if (!result.success) {
        throw std::runtime_error(result.values.front().toText());
    }
    // The indices follow the order of the chunk's return.
    warmUp_ = *result.values.at(0).get<Function>();
    playFrame_ = *result.values.at(1).get<Function>();
}

void BotRun::warmUp(const std::string& theme) {
    driver_.setPresenting(false);
    warmUp_(ValueList{toValue(theme)});
}

FrameStats BotRun::playFrame() {
    driver_.setPresenting(true);
    playFrame_({});
    return driver_.stats();
}

} // namespace pelvorn
