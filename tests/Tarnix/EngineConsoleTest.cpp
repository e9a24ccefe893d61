/*
 * Checks a command console: which registration wins, how a pattern selects commands by name, and
 * what malformed or explosive patterns do. Each test fills a fresh console and compares the listed
 * names as one string, in the order of registration.
 */
#include "Tarnix/console/EngineConsole.h"

#include "platform/script/Members.h"

#include <gtest/gtest.h>

namespace pelvorn {
namespace {

struct EngineConsoleTest : testing::Test {
    std::unique_ptr<EngineConsole> console = EngineConsole::createInstance();

    std::string listed(std::string_view pattern) const {
        std::string names;
        for (const ConsoleShortcut& command : console->getCommandList(pattern)) {
            names += (names.empty() ? "" : " ") + command.name;
        }
        return names;
    }
};

// The count must not be negative, or the recursion would never reach zero.
std::string times(int count, std::string_view text) {
    return count == 0 ? "" : times(count - 1, text).append(text);
}

TEST_F(EngineConsoleTest, TheFirstRegistrationWinsAndAHandlerMayRemoveItself) {
    std::string said;
    // The word is too long for the usual small-string buffer, and it is read after the command has
    // removed itself. Were the running handler destroyed by that, its captured word would be gone.
    console->addCommand("once", bindFunction([&, word = std::string(40, 'a')] {
                            console->removeCommand("once");
                            said = word;
                        }));
    console->addCommand("once", bindFunction([&] { said = "second"; }));
    EXPECT_FALSE(console->executeCommand("onc"));
    EXPECT_TRUE(console->executeCommand("once"));
    EXPECT_EQ(said, std::string(40, 'a'));
    EXPECT_FALSE(console->executeCommand("once"));
}

TEST_F(EngineConsoleTest, ListsTheNamesThatBeginWithAMatch) {
    for (const char* name : {"echo", "clear", "exec", "clearWorld", "mc_2"}) {
        console->addCommand(name, bindFunction([] {}));
    }
    // A match must start at the name's beginning but need not reach its end: "c" finds "clear",
    // not "echo". In "(?!cl).(?=c)" the second letter must be c, which "exec" fails.
    const std::pair<const char*, const char*> cases[] = {{"", "echo clear exec clearWorld mc_2"},
                                                         {"c", "clear clearWorld"},
                                                         {"^clear$", "clear"},
                                                         {"clear\\B", "clearWorld"},
                                                         {".*[A-Z]", "clearWorld"},
                                                         {"m|e(x|y)", "exec mc_2"},
                                                         {"[^c-e]\\w+?\\d\\b", "mc_2"},
                                                         {".{5,}", "clear clearWorld"},
                                                         {"(?:\\D{2}){2}$", "echo exec"},
                                                         {"(?!cl).(?=c)", "echo mc_2"},
                                                         {"e?c?l", "clear clearWorld"},
                                                         {"e\\.", ""}};
    for (const auto& [pattern, names] : cases) {
        EXPECT_EQ(listed(pattern), names) << pattern;
    }
    // One bad branch spoils the whole pattern: "e|[z-a]" lists nothing, although "e" alone would
    // find "echo".
    for (const char* invalid : {"(", "e)", "[e", "*", "e**", "e|[z-a]", "e{2,1}", "e|\\", "(e)?\\1|e"}) {
        EXPECT_EQ(listed(invalid), "") << invalid;
    }
}

TEST_F(EngineConsoleTest, HostilePatternsEndQuickly) {
    console->addCommand(std::string(100, 'a'), bindFunction([] {}));
    // The final b never comes, so plain backtracking would try exponentially many ways to share
    // out the letters.
    EXPECT_EQ(listed(times(80, "(") + "a*" + times(80, ")*") + "b"), "");
    EXPECT_EQ(listed(std::string(1'000'000, '(')), "");
    // The counts multiply to about 10^18 repeats, yet each may be empty, so the name still
    // matches.
    EXPECT_NE(listed("((a?){999999999}){999999999}a"), "");
}

} // namespace
} // namespace pelvorn
