#include "platform/sdl/DesktopHost.h"
#include "platform/Assets.h"
#include "platform/Platform.h"
#include "platform/services/overlays/NoticeBoard.h"
#include "platform/stage/Stage.h"
#include "support/TestPlatform.h"
#include "window/ChildProcess.h"

#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

namespace pelvorn {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* ADDRESS = "https://example.org/pelvorn/friends";

/// The desktop's way of opening an address, with an opener of the test's own found first on the path.
class DesktopOpening : public testing::Test, public CapturedLog {
protected:
    TemporaryFolder programs;
    TemporaryFolder data;
    // Read when the fixture is built, before SetUp() replaces the variable, and put back by
    // TearDown().
    const std::string path = std::getenv("PATH");
    DesktopHost host;
    std::optional<Platform> platform;

    void SetUp() override {
        // The path holds nothing but the test's folder, so a real xdg-open cannot be found. The
        // scripts manage with what the shell has built in.
        setenv("PATH", programs.path().c_str(), 1);
        Settings settings = virtualDefaults();
        settings.dataDir = data.path();
        settings.services = false;
        platform.emplace(settings, host);
    }
    void TearDown() override { setenv("PATH", path.c_str(), 1); }

    void installOpener(const std::string& body) const {
        const std::filesystem::path opener = programs.path() / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }

    // Tells the notice by its shape: counts the shapes shown on the stage that equal the failure
    // picture's.
    long noticesShown() {
        const auto notice = shapeOf(*platform->assets().picture("service_en_link_failed"));
        return std::ranges::count(shownShapes(platform->stage()), notice);
    }

    /// Opens the address, waits until the opener has ended, and runs one frame.
    void openAndWait() {
        platform->openAddress(ADDRESS);
        // Having no children at all counts too, for the opener may have been reaped already.
        ASSERT_TRUE(eventually(
            [] { return std::ranges::count(childStates(getpid()), 'Z') > 0 || childStates(getpid()).empty(); }));
        platform->frame();
    }
};

TEST_F(DesktopOpening, AnOpenerIsReapedAsSoonAsItEndsAndAFailureIsShown) {
    // In the last script $$ is the shell's own id, so the opener ends by a signal and has no exit
    // status.
    const struct {
        const char* opener;
        const char* warning;
    } cases[]{
        {"exit 0", nullptr},
        {"exit 1", "exited with status 1"},
        {"kill -9 $$", "ended by signal 9"},
    };
    for (const auto& [opener, warning] : cases) {
        SCOPED_TRACE(opener);
        // One platform serves all cases, so the warnings and notices of the case before must go.
        warnings.clear();
        platform->notices().clear();
        installOpener(opener);
        openAndWait();
        EXPECT_THAT(childStates(getpid()), IsEmpty()) << "no defunct opener stays behind";
        if (warning) {
            EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr(std::string(ADDRESS) + ": xdg-open " + warning)));
            EXPECT_EQ(noticesShown(), 1);
        } else {
            EXPECT_THAT(warnings, IsEmpty());
            EXPECT_EQ(noticesShown(), 0);
        }
    }
}

TEST_F(DesktopOpening, AnOpenerThatCannotStartIsShownAtOnce) {
    // No opener was installed, so the path leads to an empty folder.
    EXPECT_NO_THROW(platform->openAddress(ADDRESS)) << "the platform has told the player";
    EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr(std::string("cannot start xdg-open for ") + ADDRESS)));
    EXPECT_EQ(noticesShown(), 1);
}

} // namespace
} // namespace pelvorn
