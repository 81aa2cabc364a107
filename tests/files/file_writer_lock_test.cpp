// Whatever stands where a file's lock goes, a writer waits for it at most
// once, and only a live holder keeps a save that minds from the file.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "files/file_writer.h"
#include "files/file_writer_lock.h"
#include "tests/support/lock_states.h"
#include "tests/support/lock_wait_scope.h"

namespace fs = std::filesystem;

namespace {

using testsupport::LockOutcome;

struct FileWriterLockTest : ::testing::Test {
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "file-writer-lock-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::string OwnText()
    {
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        return std::to_string(::getpid()) + "\n" + host + "\n";
    }

    fs::path dir;
};

TEST_F(FileWriterLockTest, EveryLockStateIsTakenWaitedForOrLeftAsTheTableSays)
{
    const fs::path target = dir / "saved";
    const fs::path lock = dir / "saved.lock";
    for (const testsupport::LockStateRow& row : testsupport::LockStates()) {
        SCOPED_TRACE(row.label);
        testsupport::MadeLockState state(row, lock);
        ASSERT_TRUE(state.Made()) << "cannot be made here";
        testsupport::InstantLockWait wait;
        {
            const files::FileWriterLock writer(target);
            EXPECT_EQ(writer.Held(), testsupport::HeldForTheSave(row));
            EXPECT_EQ(writer.Busy(), row.outcome == LockOutcome::NotWrittenOver);
            EXPECT_EQ(testsupport::WaitedAsSaid(row, wait.Waited(lock)), "");
            if (writer.Held()) {
                EXPECT_EQ(Read(lock), OwnText());
            }
        }
        if (testsupport::LeftAsItWas(row)) {
            EXPECT_TRUE(state.Unchanged());
        } else {
            EXPECT_TRUE(state.Gone());
        }
    }
}

// A save that minds a busy lock writes the file in every state but a live
// holder's, which it reports.
TEST_F(FileWriterLockTest, ASaveThatMindsTheLockIsStoppedOnlyByALiveHolder)
{
    const fs::path target = dir / "saved";
    const fs::path lock = dir / "saved.lock";
    for (const testsupport::LockStateRow& row : testsupport::LockStates()) {
        SCOPED_TRACE(row.label);
        std::ofstream(target, std::ios::binary) << "theirs";
        testsupport::MadeLockState state(row, lock);
        ASSERT_TRUE(state.Made()) << "cannot be made here";
        testsupport::InstantLockWait wait;

        files::FileFailure why;
        const bool saved = files::SaveFileReplacing(target, "ours", {.stopAtBusyLock = true}, &why);
        EXPECT_EQ(saved, row.outcome != LockOutcome::NotWrittenOver);
        EXPECT_EQ(why.problem, saved ? files::FileProblem::None : files::FileProblem::LockHeld);
        EXPECT_EQ(Read(target), saved ? "ours" : "theirs");
        EXPECT_EQ(testsupport::WaitedAsSaid(row, wait.Waited(lock)), "");
        EXPECT_TRUE(testsupport::LeftAsItWas(row) ? state.Unchanged() : state.Gone());
    }
}

// The one wait is three seconds of the system's own clock, not more: a young
// lock that names no owner is then taken over.
TEST_F(FileWriterLockTest, TheOneWaitIsThreeSecondsOfRealTime)
{
    using Clock = std::chrono::steady_clock;
    const fs::path lock = dir / "saved.lock";
    std::ofstream(lock, std::ios::binary) << "no lock of ours\n";

    const Clock::time_point start = Clock::now();
    const files::FileWriterLock writer(dir / "saved");
    const Clock::duration waited = Clock::now() - start;

    EXPECT_TRUE(writer.Held());
    EXPECT_GE(waited, files::kLockWait);
    EXPECT_LT(waited, files::kLockWait + std::chrono::seconds(2));
    EXPECT_EQ(Read(lock), OwnText());
}

}  // namespace
