/*
 * Checks that a folder lock excludes a second one, is released on destruction or move assignment,
 * and refuses paths that are no folder. Locks are held in optionals so that a test can choose the
 * moment of release, and a temporary lock then probes whether the folder is free.
 */
#include "platform/storage/FolderLock.h"

#include "drive/TemporaryFolder.h"

#include <csignal>
#include <fstream>
#include <future>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelvorn {
namespace {

struct FolderLockTest : testing::Test {
    TemporaryFolder home;
    // Neither level exists yet, so taking the lock has to create both.
    const std::filesystem::path folder = home.path() / "not" / "there";
};

TEST_F(FolderLockTest, OneLockAtATimeHoldsTheFolder) {
    std::optional<FolderLock> first(std::in_place, folder);
    EXPECT_TRUE(first->holds());
    // Both locks belong to this process, so a kind of lock that is owned per process would wrongly
    // let the second through.
    EXPECT_THROW(FolderLock{folder}, FolderInUse);
    first.reset();
    EXPECT_TRUE(FolderLock(folder).holds());
}

TEST_F(FolderLockTest, AProgramStartedMeanwhileDoesNotKeepTheLock) {
    std::optional<FolderLock> lock(std::in_place, folder);
    pid_t sleeper = 0;
    const char* command[] = {"sleep", "60", nullptr};
    // A child inherits every descriptor that is not closed on exec, and an inherited copy could
    // keep the lock alive. The sleeper outlasts the check and is then killed and reaped.
    ASSERT_EQ(posix_spawnp(&sleeper, "sleep", nullptr, nullptr, const_cast<char**>(command), environ), 0);
    lock.reset();
    EXPECT_NO_THROW(FolderLock{folder});
    kill(sleeper, SIGKILL);
    waitpid(sleeper, nullptr, 0);
}

TEST_F(FolderLockTest, TakingAnotherLockLetsGoOfItsOwnFolder) {
    const auto other = home.path() / "other";
    std::optional<FolderLock> held(std::in_place, folder);
    FolderLock taken(other);
    *held = std::move(taken);
    EXPECT_FALSE(taken.holds()) << "a moved-from lock holds nothing";
    EXPECT_NO_THROW(FolderLock{folder}) << "the folder it held is free";
    // The lock moved along with its descriptor, so it still counts until held is reset.
    EXPECT_THROW(FolderLock{other}, FolderInUse);
    held.reset();
    EXPECT_TRUE(FolderLock(other).holds());
}

TEST(OpenFileTest, TakingAnotherDescriptorClosesItsOwn) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    OpenFile reading(ends[0]);
    OpenFile writing(ends[1]);
    reading = std::move(writing);
    EXPECT_FALSE(writing.isOpen());
    EXPECT_EQ(reading.descriptor(), ends[1]);
    // Asking for the flags of a closed descriptor fails with EBADF. Nothing may open a file in
    // between, or the number could be in use again.
    EXPECT_EQ(fcntl(ends[0], F_GETFD), -1);
    EXPECT_EQ(errno, EBADF);
}

TEST_F(FolderLockTest, AFileOrAPipeInPlaceOfTheFolderIsNoFolderToHold) {
    std::filesystem::create_directories(folder.parent_path());
    std::ofstream(folder) << "a file where the folder should be";
    EXPECT_THROW(FolderLock{folder}, std::filesystem::filesystem_error);
    EXPECT_THROW(FolderLock{folder / "below"}, std::filesystem::filesystem_error);

    std::filesystem::remove(folder);
    ASSERT_EQ(mkfifo(folder.c_str(), 0600), 0);
    // Opening a pipe can block until its other end is opened, so the attempt runs on its own
    // thread. After a timeout the other end is opened here, since get() would otherwise wait for
    // ever.
    auto locking = std::async(std::launch::async, [&] {
        try {
            return FolderLock(folder).holds();
        } catch (const std::filesystem::filesystem_error&) {
            return false;
        }
    });
    if (locking.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
        // Lets the opening go.
        close(open(folder.c_str(), O_WRONLY | O_NONBLOCK));
        ADD_FAILURE() << "the pipe was waited on";
    }
    EXPECT_FALSE(locking.get()) << "a pipe is no folder";
}

} // namespace
} // namespace pelvorn
