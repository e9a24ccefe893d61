/*
 * Saves and reloads one slot in a temporary folder while files are damaged, names are taken,
 * writes fail and the saving process is killed. Each launch() builds a new slot from what is on
 * disk, as a fresh start of the program would. A flush writes a draft, slot.json.tmp, and renames
 * it to slot.json, with the save before it kept as slot.json.bak. The captured warnings are
 * checked along with the files, because a fallback must be reported once and a normal run must
 * stay quiet.
 */
#include "platform/storage/SaveSlot.h"

#include "platform/storage/OpenFile.h"
#include "platform/storage/ReadFile.h"
#include "support/TestPlatform.h"

#include <csignal>
#include <fstream>
#include <future>

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace pelvorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SaveSlotTest : public testing::Test, public CapturedLog {
protected:
    TemporaryFolder home;
    const std::filesystem::path folder = home.path() / "not" / "there";

    SaveSlot launch() const { return {"slot", folder}; }
    double savedCount() const { return launch().data.number("count").value_or(0); }

    // Loads the slot before changing it, so a damaged file on disk is met first by the load and
    // only then by the flush.
    bool save(double count) const {
        SaveSlot slot = launch();
        slot.data.set("count", count);
        return slot.flush();
    }

    void put(const char* name, const char* text) const { std::ofstream(folder / name) << text; }
    std::string textOf(const char* name) const { return std::string(asText(readFile(folder / name).value())); }

    /// Tells the pipe of each count once its save has returned.
    [[noreturn]] void saveForEver(int reports) const {
        SaveSlot slot = launch();
        for (double count = slot.data.number("count").value_or(0) + 1;; ++count) {
            slot.data.set("count", count);
            // The count is reported only after flush() has returned, so the reader of the pipe
            // knows that this save was finished. _exit skips the destructors, which in a forked
            // child would act on the parent's temporary folder.
            if (!slot.flush() || write(reports, &count, sizeof count) < 0) {
                _exit(1);
            }
        }
    }
};

TEST_F(SaveSlotTest, LastsFromLaunchToLaunchUntilCleared) {
    EXPECT_TRUE(launch().data.empty());
    ASSERT_TRUE(save(1) && save(2));
    EXPECT_EQ(textOf("slot.json"), R"({"count":2})");
    EXPECT_EQ(textOf("slot.json.bak"), R"({"count":1})");

    // The kept copy has to go as well, or the next launch would bring back count 1.
    launch().clear();
    EXPECT_TRUE(launch().data.empty());
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(SaveSlotTest, AnUnreadableSaveIsMovedAsideAndThePreviousOneUsed) {
    ASSERT_TRUE(save(1) && save(2));
    put("slot.json", "first damage");
    EXPECT_EQ(savedCount(), 1);
    // The first launch has already moved the damaged file aside, so this one finds only the kept
    // copy and adds no second warning.
    EXPECT_EQ(savedCount(), 1);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("previous good copy")));

    SaveSlot running = launch();
    put("slot.json", "damage during play");
    ASSERT_TRUE(running.flush());
    EXPECT_EQ(textOf("slot.json.unreadable"), "first damage");
    EXPECT_EQ(textOf("slot.json.unreadable-2"), "damage during play");
    // The damaged file went to a numbered name instead of becoming the kept copy, which would have
    // cost the last good save.
    EXPECT_EQ(textOf("slot.json.bak"), R"({"count":1})");

    put("slot.json", "");
    put("slot.json.bak", "[]");
    EXPECT_TRUE(launch().data.empty());
    EXPECT_THAT(warnings, ElementsAre(testing::_, HasSubstr("no good copy")));
}

TEST_F(SaveSlotTest, WithEveryNameAsideTakenAnUnreadableSaveStaysWhereItIs) {
    ASSERT_TRUE(save(1) && save(2));
    std::ofstream(folder / "slot.json.unreadable").flush();
    // The plain name counts as number 1, so together with 2 to NUMBERED_NAMES every name is taken.
    for (int number = 2; number <= NUMBERED_NAMES; ++number) {
        std::ofstream(folder / fmt::format("slot.json.unreadable-{}", number)).flush();
    }
    put("slot.json", "damage");
    EXPECT_EQ(savedCount(), 1);
    // Writing would destroy the damaged file, so the save is given up. Each of the two launches
    // warns once, and the failed flush adds the third warning.
    EXPECT_FALSE(save(3));
    EXPECT_THAT(warnings,
                ElementsAre(HasSubstr("slot.json is unreadable and cannot be moved aside"),
                            HasSubstr("slot.json is unreadable and cannot be moved aside"), HasSubstr("cannot write")));
    EXPECT_EQ(textOf("slot.json"), "damage");
    // The two others are slot.json and slot.json.bak, so no draft is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), NUMBERED_NAMES + 2);
}

TEST(FreeNameTest, AFileSystemOnWhichEveryNameIsTakenEndsTheSearch) {
    int asked = 0;
    const auto found = firstFreeName([](int number) { return std::filesystem::path(std::to_string(number)); },
                                     [&](const std::filesystem::path&) { return ++asked > 0; });
    EXPECT_EQ(found, std::nullopt);
    EXPECT_EQ(asked, NUMBERED_NAMES);
    EXPECT_EQ(firstFreeName([](int number) { return std::filesystem::path(std::to_string(number)); },
                            [](const std::filesystem::path& name) { return name != "7"; }),
              "7");
}

TEST_F(SaveSlotTest, AFolderWhereTheKeptCopyGoesIsNamed) {
    ASSERT_TRUE(save(1));
    // The inner folder keeps slot.json.bak from being empty, so it can be neither replaced by a
    // rename nor removed by a plain remove.
    std::filesystem::create_directories(folder / "slot.json.bak" / "inside");
    EXPECT_FALSE(save(2));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr((folder / "slot.json.bak").string() + ": ")));
    EXPECT_EQ(savedCount(), 1);
}

TEST_F(SaveSlotTest, AFullDiskLeavesTheOldSaveWhole) {
    ASSERT_TRUE(save(1));
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // A save such as {"count":2} takes 11 bytes, so its write fails part of the way. The hard
    // limit stays as it was, which allows the soft one to be raised again.
    const rlimit fourBytes{4, normal.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends the process by default; ignored, it leaves
    // the write to fail with an error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fourBytes);
    const bool saved = save(2);
    // Limit and handler apply to the whole process, so both are put back before anything is
    // checked or logged.
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot write")));
    EXPECT_EQ(savedCount(), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "slot.json.tmp"));
}

TEST_F(SaveSlotTest, WhateverStandsWhereTheDraftGoesIsNeitherWaitedOnNorWrittenThrough) {
    ASSERT_TRUE(save(1));
    const auto draft = folder / "slot.json.tmp";
    ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0);
    auto saving = std::async(std::launch::async, [&] { return save(2); });
    if (saving.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
        // Lets the opening go, and takes what is written.
        const OpenFile reader(open(draft.c_str(), O_RDONLY | O_NONBLOCK));
        saving.wait();
        ADD_FAILURE() << "the pipe was waited on";
    }
    EXPECT_TRUE(saving.get());
    EXPECT_EQ(savedCount(), 2);

    put("elsewhere", "not the game's");
    // One link leads to a file and the other to nothing: writing through them would overwrite the
    // first target or create the second. The second link can be made only because the first save
    // left no draft behind.
    for (const char* target : {"elsewhere", "nowhere"}) {
        std::filesystem::create_symlink(folder / target, draft);
        EXPECT_TRUE(save(3)) << target;
        EXPECT_FALSE(std::filesystem::is_symlink(folder / "slot.json")) << target;
    }
    EXPECT_EQ(savedCount(), 3);
    EXPECT_EQ(textOf("elsewhere"), "not the game's");
    EXPECT_FALSE(std::filesystem::exists(folder / "nowhere"));
    EXPECT_THAT(warnings, testing::IsEmpty());
}

/// PELVORN_KILLS sets how often.
TEST_F(SaveSlotTest, SurvivesBeingKilledWhileSaving) {
    const char* requested = std::getenv("PELVORN_KILLS");
    const int kills = requested ? std::stoi(requested) : 25;
    Random random(1);
    double found = 0;
    int draftsLeft = 0;
    int foundUnconfirmed = 0;
    for (int i = 0; i < kills; ++i) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            saveForEver(reports[1]);
        }
        // While this copy of the writing end is open, the reading loop below would never see the
        // end of the pipe.
        close(reports[1]);
        double confirmed = 0;
        // Waits for one finished save, so that the kill never comes before there is something to
        // find.
        ASSERT_GT(read(reports[0], &confirmed, sizeof confirmed), 0);
        usleep(static_cast<useconds_t>(random.next() * 10'000));
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        // Reads on to the last count reported before the kill. At the end of the pipe read()
        // returns 0 and leaves that value in place.
        while (read(reports[0], &confirmed, sizeof confirmed) > 0) {
        }
        close(reports[0]);

        // A saver that ended by itself had a failed save or report.
        ASSERT_TRUE(WIFSIGNALED(status));
        found = savedCount();
        // The kill can fall between the rename and the report. With 41 as the last report, 41 or
        // 42 may be on disk, but nothing older and nothing damaged.
        ASSERT_THAT(found, testing::AnyOf(confirmed, confirmed + 1));
        ASSERT_THAT(warnings, testing::IsEmpty());
        foundUnconfirmed += found > confirmed ? 1 : 0;
        draftsLeft += std::filesystem::exists(folder / "slot.json.tmp") ? 1 : 0;
    }
    fmt::print("{} kills in {} saves: {} before a save was renamed into place, {} just after\n", kills, found,
               draftsLeft, foundUnconfirmed);
}

} // namespace
} // namespace pelvorn
