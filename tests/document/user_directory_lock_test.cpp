// The User Directory's save judges whatever stands where its lock goes as
// every save does: it is saved at once or after one wait, and only a live
// holder's lock keeps the chords from the file, which then says so.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "document/user_directory_file.h"
#include "tests/support/lock_states.h"
#include "tests/support/lock_wait_scope.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kHeader =
    "// Tonalith generated user directory file.\r\n"
    "// Used by kvwin32.exe - do not edit!\r\n";

struct UserDirLockTest : ::testing::Test {
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "userdir-lock-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        g_bUserDirModified = false;
    }
    void TearDown() override
    {
        g_bUserDirModified = false;
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir;
};

TEST_F(UserDirLockTest, EveryLockStateSavesTheChordsOrKeepsThemAsTheTableSays)
{
    const fs::path file = dir / "UserDir.kv";
    const fs::path lock = dir / "UserDir.kv.lock";
    const std::string theirs = std::string(kHeader) + "Theirs~145\r\r\n";
    for (const testsupport::LockStateRow& row : testsupport::LockStates()) {
        SCOPED_TRACE(row.label);
        std::ofstream(file, std::ios::binary) << theirs;
        UserDirState state;
        state.m_strUserDirFile = file.string();
        document::ParseUserDirFile(theirs, state.m_listRead);
        state.m_listUserDir = state.m_listRead;
        state.m_listUserDir.push_back({"Mine", 137});
        g_bUserDirModified = true;
        testsupport::MadeLockState made(row, lock);
        ASSERT_TRUE(made.Made()) << "cannot be made here";
        testsupport::InstantLockWait wait;

        files::FileFailure why;
        const UserDirResult result = document::SaveUserDirectory(state, &why);
        if (row.outcome == testsupport::LockOutcome::NotWrittenOver) {
            EXPECT_EQ(result, UserDirResult::FileError);
            EXPECT_EQ(files::DescribeFailure(why), "another running program holds it locked");
            EXPECT_EQ(state.m_listUserDir.size(), 2u);
            EXPECT_EQ(Read(file), theirs);
        } else {
            EXPECT_EQ(result, UserDirResult::Ok) << files::DescribeFailure(why);
            EXPECT_EQ(Read(file), theirs + "Mine~137\r\r\n");
        }
        EXPECT_EQ(testsupport::WaitedAsSaid(row, wait.Waited(lock)), "");
        EXPECT_TRUE(testsupport::LeftAsItWas(row) ? made.Unchanged() : made.Gone());
    }
}

}  // namespace
