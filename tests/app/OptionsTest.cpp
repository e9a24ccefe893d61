/*
 * Runs readOptions on made-up command lines, and on config files written to a temporary folder,
 * then checks the returned exit value, the Settings it filled and the warnings it logged. Accepted
 * input gives nullopt, while refused input gives EXIT_BAD_OPTIONS and exactly one warning. Tests
 * of refused input go through two helpers that clear the captured warnings before each read, one
 * looking for a name within the warning and the other comparing its whole text. Settings are not
 * cleared between reads, so a test that reads twice sees what the first read left.
 */
#include "app/Options.h"

#include "support/TestPlatform.h"

#include <gmock/gmock.h>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <fcntl.h>
#include <fstream>
#include <future>

#include <sys/stat.h>
#include <unistd.h>

namespace pelvorn {
namespace {

using namespace std::literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Googletest builds a new fixture for each test, so settings begin at their defaults and warnings
// from one test cannot reach the next.
class OptionsTest : public testing::Test, public CapturedLog {
protected:
    // The pointers in argv borrow from words, which outlives the call, so no text is copied. The
    // optional addOptions hook lets a test put its own option on the CLI::App, which is how the
    // config file gets swapped in the middle of a parse.
    std::optional<int> read(const std::vector<std::string>& words,
                            const std::function<void(CLI::App&)>& addOptions = {}) {
        // Entry 0 is the program name, so the words under test begin at index 1.
        std::vector<const char*> argv{"pelvorn"};
        for (const auto& word : words) {
            argv.push_back(word.c_str());
        }
        return readOptions(static_cast<int>(argv.size()), argv.data(), settings, addOptions);
    }

    // Each call writes to the same path, so a second call in one test replaces the first file and
    // earlier copies of the path then name the new content. The stream is a temporary that closes
    // at the end of its statement, so the text is on disk before the path is returned. The content
    // is written by length, which lets a NUL byte through.
    std::string configFile(std::string_view content) const {
        const auto path = folder.path() / "pelvorn.conf";
        std::ofstream(path) << content;
        return path;
    }

    // Asks for one warning that contains the given name and no line break, whatever the rest of
    // the wording. The last word labels a failure, so words must not be empty.
    void expectRejected(const std::vector<std::string>& words, const std::string& named) {
        // Without this, a warning from an earlier read would be a second element and ElementsAre
        // would fail.
        warnings.clear();
        EXPECT_EQ(read(words), EXIT_BAD_OPTIONS) << words.back();
        EXPECT_THAT(warnings, ElementsAre(AllOf(HasSubstr(named), Not(HasSubstr("\n")))));
    }

    // Compares the warning as a whole, so additional text fails too. That is how a test tells a
    // fault of the command line from one of the config file, whose complaint ends with the file
    // and line.
    void expectComplaint(const std::vector<std::string>& words, const std::string& complaint) {
        warnings.clear();
        EXPECT_EQ(read(words), EXIT_BAD_OPTIONS) << words.back();
        EXPECT_THAT(warnings, ElementsAre(complaint));
    }

    TemporaryFolder folder;
    // Filled by read and kept until the test ends; a second read starts from what the first one
    // left here.
    Settings settings;
};

TEST_F(OptionsTest, TheCommandLineGoesOverTheConfigFileAndThatOverTheDefaults) {
    const auto config = configFile("# mine\nsize = 1024x768\ndpi = 96.5\nfullscreen = true\nservices = none\n"
                                   "data-dir = \"/my games/pelvorn\"\nstore-address = https://example.org/a?b=c\n");
    // --size comes twice and in both spellings. The later 2400x1080 has to win over 900x500 as
    // well as over the file's 1024x768.
    ASSERT_EQ(read({"--config", config, "--size", "900x500", "--size=2400x1080", "--verbose", "--push-app-id", "p"}),
              std::nullopt);

    EXPECT_EQ(settings.stageWidth, 2400);
    EXPECT_EQ(settings.stageHeight, 1080);
    EXPECT_EQ(settings.dpi, 96.5);
    EXPECT_TRUE(settings.fullscreen && settings.verbose && !settings.services);
    // The quotes around the value in the file are not part of it, and the blank within them is
    // kept.
    EXPECT_EQ(settings.dataDir, "/my games/pelvorn");
    // The address has an = of its own, so only the first = of the line may part the name from the
    // value.
    EXPECT_EQ(settings.deployment.storeAddress, "https://example.org/a?b=c");
    EXPECT_EQ(settings.deployment.ONESIGNAL_APP_ID, "p");
    // Neither the file nor the command line gives this one, so the default has to survive the
    // read.
    EXPECT_EQ(settings.deployment.supportEmail, Deployment().supportEmail);
}

TEST_F(OptionsTest, ABadOptionIsNamedInOneLine) {
    // 799x480 and 800x479 each miss a lower bound by one, 900x900 is large enough but not
    // landscape, and 99999999999 is past what a 32-bit int holds. The line break in the last value
    // must not reach the warning, which has to stay on one line.
    for (const char* size : {"799x480", "800x479", "900x900", "800", "x", "800x480x2", "99999999999x480", "8\n0"}) {
        expectRejected({"--size", size}, "--size");
    }
    // nan compares false with both bounds, so a check for "below the least or above the most"
    // would let it pass. 480 itself is refused because the upper bound is exclusive.
    for (const char* dpi : {"0", "-3", "nan", "inf", "many", "480", "10000"}) {
        expectRejected({"--dpi", dpi}, "--dpi");
    }
    for (const char* address : {"http://example.org/pelvorn", "notaurl", "https://", "https:///pelvorn",
                                "https://example.org/a b", "https://example.org/\x7f", "HTTPS://example.org",
                                "https://@", "https://:443/pelvorn", "https://me@:443", "https://[/pelvorn"}) {
        expectRejected({"--store-address", address}, "--store-address");
        expectRejected({"--twitter-address", address}, "--twitter-address");
    }
    // Only a bare address will do: text on both sides of an @, with no blank, comma, ?, # or
    // scheme.
    for (const char* address : {"support", "@example.org", "support@", "a@b?cc=c@d", "help@example.org?subject=refund",
                                "a@b,c@d", "a b@c", "a@b#c", "mailto:a@b", "https://example.org"}) {
        expectRejected({"--support-email", address}, "--support-email");
    }
    expectRejected({"--fullscreen=maybe"}, "--fullscreen");
    // Here the option is the last word, so there is no value to take.
    expectRejected({"--size"}, "--size");
    expectRejected({"--services", "cloud"}, "--services");
    expectRejected({"--data-dir", ""}, "--data-dir");
    // An unknown option, like the stray word below, must be refused by name instead of being
    // ignored.
    expectRejected({"--seed", "1"}, "--seed");
    expectRejected({"stray"}, "stray");
}

TEST_F(OptionsTest, AControlByteIsRefusedInAnyValueOfTheCommandLine) {
    // The first literal is written in two pieces because a hex escape takes every hex digit that
    // follows: "\x01b" in one piece would be the single byte 0x1b.
    for (const char* value : {"a\x01"
                              "b",
                              "a\x1b[2Jb", "a\x7f", "a\rb", "a\nb"}) {
        for (const char* option : {"--data-dir", "--config", "--push-app-id", "--size"}) {
            // Each value has its control byte at index 1. The width of 4 in the format counts the
            // 0x, so byte 1 reads 0x01. The same wording is due for --size and --config, so this
            // check has to come before a value is judged as a size or opened as a file.
            expectComplaint({option, value}, fmt::format("{}: the value holds the control byte {:#04x}", option,
                                                         static_cast<unsigned char>(value[1])));
        }
    }
    // A tab is the control byte that is let through, and bytes above 0x7f pass as part of UTF-8
    // text, here the two bytes of one accented letter.
    ASSERT_EQ(read({"--data-dir", "my\tgames", "--leaderboard-id", "kills \xc3\xa8"}), std::nullopt);
    EXPECT_EQ(settings.dataDir, "my\tgames");
}

TEST_F(OptionsTest, AFaultOfTheCommandLineIsNotBlamedOnTheConfigFile) {
    const auto config = configFile("size = 900x500\n");
    expectComplaint({"--config", config, "--size", "100x100"},
                    "--size: \"100x100\" is not a landscape WxH from 800x480 up to 8192 wide");
    expectComplaint({"--config", config, "--bogus"}, "The following argument was not expected: --bogus");
    expectComplaint({"--size", "100x100", "--config", config},
                    "--size: \"100x100\" is not a landscape WxH from 800x480 up to 8192 wide");
}

TEST_F(OptionsTest, WhatTheGameCanUseIsTakenUpToItsLimits) {
    // Each value lies at the edge of what is allowed: a capital X in the size, a dpi just under
    // 480, and an address with user info, a bracketed IPv6 host and a port.
    ASSERT_EQ(
        read({"--size", "1280X720", "--dpi", "479.99", "--store-address", "https://example.org", "--facebook-address",
              "https://example.org:8443/a?b=c#d", "--twitter-address", "https://me@[2001:db8::1]:8443/news",
              "--support-email", "Help.Desk+pelvorn@mail-1.example.org", "--fullscreen=yes"}),
        std::nullopt)
        << testing::PrintToString(warnings);
    EXPECT_EQ(settings.stageWidth, 1280);
    EXPECT_EQ(settings.stageHeight, 720);
    EXPECT_EQ(settings.dpi, 479.99);
    EXPECT_TRUE(settings.fullscreen);
    EXPECT_EQ(settings.deployment.supportEmail, "Help.Desk+pelvorn@mail-1.example.org");
    EXPECT_EQ(settings.deployment.twitterAddress, "https://me@[2001:db8::1]:8443/news");
    // A second read into the same settings: 1 is the least dpi and is included, and --fullscreen=0
    // has to turn off what the first read turned on.
    ASSERT_EQ(read({"--dpi", "1", "--fullscreen=0"}), std::nullopt);
    EXPECT_EQ(settings.dpi, 1);
    EXPECT_FALSE(settings.fullscreen);
    expectComplaint({"--dpi", "480"}, "--dpi: \"480\" is not a number from 1 to below 480");
    expectComplaint({"--fullscreen=maybe"}, "--fullscreen: \"maybe\" is not true, false, yes, no, on, off, 1 or 0");
    expectComplaint({"--store-address", "http://example.org"},
                    "--store-address: \"http://example.org\" is not an https address such as "
                    "https://example.org/pelvorn");
    expectComplaint({"--support-email", "a@b?cc=c@d"},
                    "--support-email: \"a@b?cc=c@d\" is not an e-mail address such as support@example.org");
}

TEST_F(OptionsTest, ABadConfigFileIsNamedInOneLine) {
    // In turn: an unknown name, a size out of range, a bad flag value, bytes that are not text,
    // and an unknown section.
    for (const char* content :
         {"colour = red", "size = 10x10", "fullscreen = perhaps", "\xff\xfe{", "[extra]\na = 1"}) {
        expectRejected({"--config", configFile(content)}, "pelvorn.conf");
    }
    expectRejected({"--config", folder.path() / "missing.conf"}, "missing.conf");
    // A folder does exist, so a check for existence alone would let it through.
    expectRejected({"--config", folder.path()}, folder.path());
}

TEST_F(OptionsTest, AConfigLineThatNoOptionTakesIsNamedWithItsLineNumber) {
    // The line is a string_view because two cases hold a NUL, at which a plain C string would end;
    // the sv suffix keeps the full length of the literal.
    const struct {
        std::string_view line;
        const char* complaint;
    } cases[] = {
        {"size = []", "size takes one value, not a list"},
        {"dpi = []", "dpi takes one value, not a list"},
        {"dpi = [\"", "dpi takes one value, not a list"},
        {"support-email = []", "support-email takes one value, not a list"},
        {"store-address = [https://example.org/a", "store-address takes one value, not a list"},
        {"size = [1280x720, 800x480]", "size takes one value, not a list"},
        {"data-dir = /my games", "data-dir takes one value, and a value with blanks must be quoted"},
        {"size = 1280 x 720", "size takes one value, and a value with blanks must be quoted"},
        {"services = \"none\" \"local\"", "services takes one value, and a value with blanks must be quoted"},
        {"colour = red", "there is no option named colour"},
        {"= 3", "the line names no option"},
        // A bare name sets a flag; it gives another option no value, not the word "true".
        {"data-dir", "data-dir takes one value, and the line gives none"},
        {"dpi ; 120", "dpi takes one value, and the line gives none"},
        {"fullscreen = perhaps", "--fullscreen: \"perhaps\" is not true, false, yes, no, on, off, 1 or 0"},
        {"fullscreen =", "--fullscreen: \"\" is not true, false, yes, no, on, off, 1 or 0"},
        {"size = 10x10", "--size: \"10x10\" is not a landscape WxH from 800x480 up to 8192 wide"},
        {"dpi = 480", "--dpi: \"480\" is not a number from 1 to below 480"},
        {"store-address = http://example.org/pelvorn",
         "--store-address: \"http://example.org/pelvorn\" is not an https address such as https://example.org/pelvorn"},
        {"facebook-address = notaurl",
         "--facebook-address: \"notaurl\" is not an https address such as https://example.org/pelvorn"},
        {"support-email = https://example.org",
         "--support-email: \"https://example.org\" is not an e-mail address such as support@example.org"},
        {"config = other.conf", "config: This option is not allowed in a configuration file"},
        {"help", "help: This option is not allowed in a configuration file"},
        {"[extra]", "there is no section named extra"},
        {"[ ]", "the line names no section"},
        // A NUL would cut the folder's name, and a message, short.
        {"data-dir = games/nul\0x"sv, "the line holds the control byte 0x00"},
        {"services = local\0"sv, "the line holds the control byte 0x00"},
        {"services = local\x1b[2J", "the line holds the control byte 0x1b"},
        {"push-app-id = a\vb", "the line holds the control byte 0x0b"},
        {"size = 900x500\r\r", "the line holds the control byte 0x0d"},
        {"# a comment\x7f", "the line holds the control byte 0x7f"},
    };
    for (const auto& [line, complaint] : cases) {
        const auto config = configFile(fmt::format("# mine\nfullscreen = true\n{}\nsize = 900x500\n", line));
        expectComplaint({"--config", config}, fmt::format("{} (with --config {}, line 3)", complaint, config));
    }
}

// The file mixes the forms a line may take: a leading --, single and double quotes, indentation,
// trailing comments and CRLF endings. A # or ; begins a comment after a blank, so "# wide enough"
// is dropped.
TEST_F(OptionsTest, AConfigValueIsReadAsWritten) {
    // Some editors begin a file with the byte order mark.
    const auto config =
        configFile("\xEF\xBB\xBF[default]\n--size = 1000x600 # wide enough\nsize = '1024x768' ; the last\n"
                   "fullscreen = on\n  verbose ; loud = yes\ndpi=\"120\"\r\n"
                   "store-address = https://example.org/#top\nleaderboard-id = \"[me]\"\n"
                   "push-app-id = \"unclosed\n\tsize = 1024X768\t\r\n");
    ASSERT_EQ(read({"--config", config}), std::nullopt) << testing::PrintToString(warnings);
    // The file sets size three times, as 1000x600, '1024x768' and 1024X768, and the last line has
    // to win.
    EXPECT_EQ(settings.stageWidth, 1024);
    EXPECT_EQ(settings.stageHeight, 768);
    EXPECT_EQ(settings.dpi, 120);
    EXPECT_TRUE(settings.fullscreen && settings.verbose);
    // No blank stands before this #, so it belongs to the address.
    EXPECT_EQ(settings.deployment.storeAddress, "https://example.org/#top");
    // Within quotes the brackets are plain text; bare ones would be refused as a list.
    EXPECT_EQ(settings.deployment.ANDROID_LEADERBOARD_ID, "[me]");
    // A quote that is never closed is kept as an ordinary character.
    EXPECT_EQ(settings.deployment.ONESIGNAL_APP_ID, "\"unclosed");
}

TEST_F(OptionsTest, TheCommandLineBeforeTheConfigFileGoesOverItToo) {
    const auto config =
        configFile("size = 900x500\ndpi = 96\nfullscreen = yes\nverbose = no\nstore-address = https://example.org/a\n");
    // With --config last, a rule of "the later one wins" would hand every value to the file.
    ASSERT_EQ(read({"--size", "1000x600", "--fullscreen=no", "--verbose", "--store-address", "https://example.org/b",
                    "--config", config}),
              std::nullopt);
    EXPECT_EQ(settings.stageWidth, 1000);
    // Only the file gives dpi, which shows that it was read at all.
    EXPECT_EQ(settings.dpi, 96);
    EXPECT_FALSE(settings.fullscreen);
    EXPECT_TRUE(settings.verbose);
    EXPECT_EQ(settings.deployment.storeAddress, "https://example.org/b");
}

TEST_F(OptionsTest, AConfigLineThatTheCommandLineGoesOverIsJudgedAllTheSame) {
    // Left alone, it would stop the game only once the command line no longer gives the option.
    const auto config = configFile("dpi = 480\n");
    // 96 is good and would win, yet the file's 480 still has to be reported with its file and
    // line.
    expectComplaint(
        {"--dpi", "96", "--config", config},
        fmt::format("--dpi: \"480\" is not a number from 1 to below 480 (with --config {}, line 1)", config));
    // configFile writes to the same path again, so config still names the right file in the
    // expected text.
    expectComplaint(
        {"--fullscreen", "--config", configFile("fullscreen = maybe\n")},
        fmt::format("--fullscreen: \"maybe\" is not true, false, yes, no, on, off, 1 or 0 (with --config {}, "
                    "line 1)",
                    config));
}

TEST_F(OptionsTest, TheConfigFileIsReadWhereItIsJudged) {
    // A file that turns into a pipe once it has been looked at would be waited on for ever if it were opened again.
    const std::string config = configFile("size = 900x500\n");
    // Adds a --swap flag that replaces the config file with a pipe of the same name while the
    // command line is being parsed.
    const auto swapForPipe = [&](CLI::App& app) {
        // trigger_on_parse runs the callback as soon as the flag is met, not after the whole
        // command line. As --swap follows --config, the pipe appears in between.
        app.add_flag_callback("--swap",
                              [&] {
                                  // mkfifo fails on a path that exists, so the file has to go
                                  // first.
                                  std::filesystem::remove(config);
                                  mkfifo(config.c_str(), 0600);
                              })
            ->trigger_on_parse();
    };
    // The read gets a thread of its own so that this one can notice if it hangs. Without
    // launch::async the call might be deferred, and wait_for would then return at once without a
    // timeout.
    auto reading = std::async(std::launch::async, [&] { return read({"--config", config, "--swap"}, swapForPipe); });
    if (reading.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
        // Lets the reader go with nothing read.
        close(open(config.c_str(), O_WRONLY | O_NONBLOCK));
        // Adds a failure without leaving the test, so that the result is still collected below.
        ADD_FAILURE() << "the pipe was read";
    }
    EXPECT_EQ(reading.get(), std::nullopt);
    // 900 can only come from the regular file, before the pipe took its place.
    EXPECT_EQ(settings.stageWidth, 900);
}

TEST_F(OptionsTest, OnlyASmallRegularFileIsReadAsTheConfigFile) {
    const auto pipe = folder.path() / "pipe";
    // Nothing ever opens this pipe for writing, so a plain open for reading would block.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Each of these would fill the memory or wait for ever if it were read.
    for (const std::string& path : std::vector<std::string>{"/dev/zero", "/dev/urandom", pipe}) {
        expectRejected({"--config", path}, path);
    }
    // The text before the blanks is 16 bytes long, so the file has 1048576 + 16 bytes and is over
    // the limit.
    const auto config = configFile("size = 900x500\n#" + std::string(std::size_t{1} << 20, ' '));
    expectComplaint({"--config", config, "--size", "1000x600"},
                    fmt::format("--config: \"{}\" is larger than 1 MB", config));
    // The --size on the command line is good, but a refused read must not apply it either.
    EXPECT_EQ(settings.stageWidth, Settings().stageWidth);
    const std::string line = "size = 900x500\n";
    // The setting takes 15 bytes and the # signs fill the rest up to exactly 1048576, so the limit
    // itself is still accepted.
    ASSERT_EQ(read({"--config", configFile(line + std::string((std::size_t{1} << 20) - line.size(), '#'))}),
              std::nullopt);
    EXPECT_EQ(settings.stageWidth, 900);
}

TEST_F(OptionsTest, WhatCannotBeShownOnATerminalIsReplacedInAComplaint) {
    // In turn: a byte that never occurs in UTF-8, a lead byte with nothing after it, the control
    // character U+009B in valid encoding, and an encoded surrogate.
    for (const char* size : {"800x48\xff", "\xc3", "800x\xc2\x9b", "\xed\xa0\x80"}) {
        expectRejected({"--size", size}, "--size");
        EXPECT_THAT(warnings.front(), Not(HasSubstr(size)));
    }
    // The bytes ef bf bd are U+FFFD, the replacement character, which takes the place of the bad
    // byte while the text before it stays. The valid accented letter below has to come through
    // unchanged.
    expectRejected({"--size", "800x48\xff"}, "800x48\xef\xbf\xbd");
    expectRejected({"--size", "tr\xc3\xa8s"}, "tr\xc3\xa8s");
}

} // namespace
} // namespace pelvorn
