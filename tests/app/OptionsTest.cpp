#include "Options.h"

#include "support/TestPlatform.h"

#include <gmock/gmock.h>

#include <fstream>

#include <sys/stat.h>

namespace pelvorn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class OptionsTest : public testing::Test, public CapturedLog {
protected:
    std::optional<int> read(const std::vector<std::string>& words) {
        std::vector<const char*> argv{"pelvorn"};
        for (const auto& word : words) {
            argv.push_back(word.c_str());
        }
        return readOptions(static_cast<int>(argv.size()), argv.data(), settings);
    }

    std::string configFile(std::string_view content) const {
        const auto path = folder.path() / "pelvorn.conf";
        std::ofstream(path) << content;
        return path;
    }

    void expectRejected(const std::vector<std::string>& words, const std::string& named) {
        warnings.clear();
        EXPECT_EQ(read(words), EXIT_BAD_OPTIONS) << words.back();
        EXPECT_THAT(warnings, ElementsAre(AllOf(HasSubstr(named), Not(HasSubstr("\n")))));
    }

    TemporaryFolder folder;
    Settings settings;
};

TEST_F(OptionsTest, TheCommandLineGoesOverTheConfigFileAndThatOverTheDefaults) {
    const auto config = configFile("# mine\nsize = 1024x768\ndpi = 96.5\nfullscreen = true\nservices = none\n"
                                   "data-dir = \"/my games/pelvorn\"\nstore-address = https://example.org/a?b=c\n");
    ASSERT_EQ(read({"--config", config, "--size", "900x500", "--size=2400x1080", "--verbose", "--push-app-id", "p"}),
              std::nullopt);

    EXPECT_EQ(settings.stageWidth, 2400);
    EXPECT_EQ(settings.stageHeight, 1080);
    EXPECT_EQ(settings.dpi, 96.5);
    EXPECT_TRUE(settings.fullscreen && settings.verbose && !settings.services);
    EXPECT_EQ(settings.dataDir, "/my games/pelvorn");
    EXPECT_EQ(settings.deployment.storeAddress, "https://example.org/a?b=c");
    EXPECT_EQ(settings.deployment.ONESIGNAL_APP_ID, "p");
    EXPECT_EQ(settings.deployment.supportEmail, Deployment().supportEmail);
}

TEST_F(OptionsTest, ABadOptionIsNamedInOneLine) {
    for (const char* size : {"799x480", "800x479", "900x900", "800", "x", "800x480x2", "99999999999x480", "8\n0"}) {
        expectRejected({"--size", size}, "--size");
    }
    for (const char* dpi : {"0", "-3", "nan", "inf", "many"}) {
        expectRejected({"--dpi", dpi}, "--dpi");
    }
    expectRejected({"--size"}, "--size");
    expectRejected({"--services", "cloud"}, "--services");
    expectRejected({"--data-dir", ""}, "--data-dir");
    expectRejected({"--seed", "1"}, "--seed");
    expectRejected({"stray"}, "stray");
}

TEST_F(OptionsTest, ABadConfigFileIsNamedInOneLine) {
    for (const char* content :
         {"colour = red", "size = 10x10", "fullscreen = perhaps", "\xff\xfe{", "[extra]\na = 1"}) {
        expectRejected({"--config", configFile(content)}, "pelvorn.conf");
    }
    expectRejected({"--config", folder.path() / "missing.conf"}, "missing.conf");
    expectRejected({"--config", folder.path()}, folder.path());
}

TEST_F(OptionsTest, OnlyASmallRegularFileIsReadAsTheConfigFile) {
    const auto pipe = folder.path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Each of these would fill the memory or wait for ever if it were read.
    for (const std::string& path : std::vector<std::string>{"/dev/zero", "/dev/urandom", pipe}) {
        expectRejected({"--config", path}, path);
    }
    const auto config = configFile("size = 900x500\n#" + std::string(std::size_t{1} << 20, ' '));
    expectRejected({"--config", config, "--size", "1000x600"}, "pelvorn.conf");
    EXPECT_EQ(settings.stageWidth, Settings().stageWidth);
}

TEST_F(OptionsTest, WhatCannotBeShownOnATerminalIsReplacedInAComplaint) {
    for (const char* size : {"800x48\xff", "\xc3", "800x\xc2\x9b", "\xed\xa0\x80"}) {
        expectRejected({"--size", size}, "--size");
        EXPECT_THAT(warnings.front(), Not(HasSubstr(size)));
    }
    expectRejected({"--size", "800x48\xff"}, "800x48\xef\xbf\xbd");
    expectRejected({"--size", "tr\xc3\xa8s"}, "tr\xc3\xa8s");
}

} // namespace
} // namespace pelvorn
