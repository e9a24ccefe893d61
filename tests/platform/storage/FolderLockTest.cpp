#include "platform/storage/FolderLock.h"

#include "drive/TemporaryFolder.h"

#include <csignal>
#include <fstream>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

namespace pelvorn {
namespace {

struct FolderLockTest : testing::Test {
    TemporaryFolder home;
    const std::filesystem::path folder = home.path() / "not" / "there";
};

TEST_F(FolderLockTest, OneLockAtATimeHoldsTheFolder) {
    std::optional<FolderLock> first(std::in_place, folder);
    EXPECT_TRUE(first->holds());
    EXPECT_THROW(FolderLock{folder}, FolderInUse);
    first.reset();
    EXPECT_TRUE(FolderLock(folder).holds());
}

TEST_F(FolderLockTest, AProgramStartedMeanwhileDoesNotKeepTheLock) {
    std::optional<FolderLock> lock(std::in_place, folder);
    pid_t sleeper = 0;
    const char* command[] = {"sleep", "60", nullptr};
    ASSERT_EQ(posix_spawnp(&sleeper, "sleep", nullptr, nullptr, const_cast<char**>(command), environ), 0);
    lock.reset();
    EXPECT_NO_THROW(FolderLock{folder});
    kill(sleeper, SIGKILL);
    waitpid(sleeper, nullptr, 0);
}

TEST_F(FolderLockTest, WithoutAFolderToLockInHoldsNothing) {
    std::filesystem::create_directories(folder.parent_path());
    std::ofstream(folder) << "a file where the folder should be";
    EXPECT_FALSE(FolderLock(folder).holds());
    EXPECT_FALSE(FolderLock(folder).holds());
}

} // namespace
} // namespace pelvorn
