// A save that fails says why, and leaves the file as it was.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/file_writer.h"
#include "tests/support/disk_calls_scope.h"
#include "tests/support/unwritable_files.h"

namespace fs = std::filesystem;

namespace {

struct FileWriterTest : ::testing::Test {
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "file-writer-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        if (mounted)
            ::umount2(dir.c_str(), MNT_DETACH);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<std::string> Listing() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
    bool mounted = false;
};

// A disk of its own, filled up: the new file cannot be written whole.
TEST_F(FileWriterTest, AFullDiskIsSaidToBeFull)
{
    mounted = ::mount("tmpfs", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0;
    if (!mounted)
        GTEST_SKIP() << "no file system can be mounted here";
    const fs::path file = dir / "saved";
    std::ofstream(file, std::ios::binary) << "old";
    {
        std::ofstream filler(dir / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }

    files::FileFailure why;
    EXPECT_FALSE(files::SaveFileReplacing(file, std::string(32 << 10, 'n'), {}, &why));
    EXPECT_EQ(why.problem, files::FileProblem::DiskFull);
    EXPECT_EQ(files::DescribeFailure(why), "the disk is full");
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(Listing(), (std::vector<std::string>{"filler", "saved"}));
}

// Where the caller asks, a lock held by a running program stops the save
// rather than being written past.
TEST_F(FileWriterTest, ABusyLockStopsASaveThatAsksSo)
{
    const fs::path file = dir / "saved";
    std::ofstream(file, std::ios::binary) << "theirs";
    testsupport::LiveLock lock(dir / "saved.lock");

    files::FileFailure why;
    EXPECT_FALSE(files::SaveFileReplacing(file, "ours", {.stopAtBusyLock = true}, &why));
    EXPECT_EQ(why.problem, files::FileProblem::LockHeld);
    EXPECT_EQ(Read(file), "theirs");
}

// The longest name ext4, tmpfs, btrfs and xfs take, in bytes.
constexpr std::size_t kNameMax = 255;

// Names from short to the file system's limit, in bytes: a save makes its
// new file, its lock and its backup beside the file, all named for it.
struct LongName {
    const char* what;
    std::string name;
};

std::string Repeated(const std::string& piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

std::vector<LongName> LongNames()
{
    return {
        {"short", "saved"},
        {"218 bytes", std::string(218, 'a')},
        {"219 bytes", std::string(219, 'b')},
        {"250 bytes", std::string(250, 'c')},
        {"251 bytes", std::string(251, 'd')},
        {"254 bytes", std::string(254, 'e')},
        {"255 bytes", std::string(255, 'f')},
        {"two-byte letters to the limit", Repeated("\u00e9", 127) + "g"},
        {"three-byte signs to the limit", Repeated("\u20ac", 85)},
        {"four-byte signs to the limit", Repeated("\U0001D11E", 63) + "hij"},
    };
}

bool IsUtf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

struct LongNameTest : FileWriterTest {
    void SetUp() override
    {
        FileWriterTest::SetUp();
        if (::pathconf(dir.c_str(), _PC_NAME_MAX) != static_cast<long>(kNameMax))
            GTEST_SKIP() << "the temporary folder's file system does not take names of 255 bytes";
        for (const LongName& row : LongNames())
            ASSERT_TRUE(row.name.size() <= kNameMax && IsUtf8(row.name)) << row.what;
    }

    // The folder of one case, emptied of the last one's files.
    fs::path EmptyCaseFolder() const
    {
        const fs::path folder = dir / "case";
        fs::remove_all(folder);
        fs::create_directory(folder);
        return folder;
    }

    // Every name in `folder` but `except`, each checked to be one a user can
    // be shown.
    static std::vector<std::string> Beside(const fs::path& folder, const std::string& except)
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            EXPECT_LE(name.size(), kNameMax);
            EXPECT_TRUE(IsUtf8(name));
            if (name != except)
                names.push_back(name);
        }
        return names;
    }
};

// Every name the file system takes can be saved, with its backup or without;
// a backup too long for "!" to be added gets a shorter name of its own,
// which the next save uses again.
TEST_F(LongNameTest, EveryNameTheFileSystemTakesCanBeSaved)
{
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    for (const LongName& row : LongNames()) {
        for (const bool keepBackup : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (keepBackup ? ", with backup" : ""));
            const fs::path folder = EmptyCaseFolder();
            const fs::path file = folder / row.name;
            std::ofstream(file, std::ios::binary) << "old";
            fs::permissions(file, mode);

            files::FileFailure why;
            ASSERT_TRUE(files::SaveFileReplacing(file, "new", {.keepBackup = keepBackup}, &why))
                << files::DescribeFailure(why);
            EXPECT_EQ(Read(file), "new");
            EXPECT_EQ(fs::status(file).permissions(), mode);
            const std::vector<std::string> beside = Beside(folder, row.name);
            if (!keepBackup) {
                EXPECT_EQ(beside, std::vector<std::string>{});
                continue;
            }
            ASSERT_EQ(beside.size(), 1u) << ::testing::PrintToString(beside);
            const std::string& backup = beside[0];
            EXPECT_EQ(Read(folder / backup), "old");
            if (row.name.size() < kNameMax) {
                EXPECT_EQ(backup, row.name + "!");
            } else {
                EXPECT_TRUE(backup.ends_with('!')) << backup;
                EXPECT_EQ(backup.substr(0, 200), row.name.substr(0, 200));
            }

            ASSERT_TRUE(files::SaveFileReplacing(file, "newer", {.keepBackup = true}, &why))
                << files::DescribeFailure(why);
            EXPECT_EQ(Read(file), "newer");
            EXPECT_EQ(Beside(folder, row.name), std::vector<std::string>{backup});
            EXPECT_EQ(Read(folder / backup), "new");
        }
    }
}

// Two names alike but for their last byte keep a backup each.
TEST_F(LongNameTest, LongNamesAlikeButForTheirEndKeepABackupEach)
{
    const std::string first = std::string(254, 'n') + "1";
    const std::string second = std::string(254, 'n') + "2";
    std::ofstream(dir / first, std::ios::binary) << "first old";
    std::ofstream(dir / second, std::ios::binary) << "second old";

    ASSERT_TRUE(files::SaveFileReplacing(dir / first, "first new", {.keepBackup = true}));
    ASSERT_TRUE(files::SaveFileReplacing(dir / second, "second new", {.keepBackup = true}));
    std::vector<std::string> contents;
    for (const std::string& name : Listing())
        contents.push_back(Read(dir / name));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first new", "first old", "second new", "second old"}));
}

// A save cut off just before its rename (the program killed, the machine
// off) leaves its new file, its backup's and its lock beside the file. The
// next save of that file finds and removes them, and leaves those of a name
// alike but for its last byte alone.
TEST_F(LongNameTest, WhatCutOffSavesOfLongNamesLeftIsRemovedAtTheNextSave)
{
    const std::string alike = std::string(254, 'f') + "g";
    // Cut off in a child process at its first rename; what it made stays.
    const auto cutOff = [](const fs::path& file, bool keepBackup) {
        std::ofstream(file, std::ios::binary) << "old";
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            files::Disk().rename = [](const char*, const char*) -> int { ::_exit(0); };
            files::SaveFileReplacing(file, "cut off", {.keepBackup = keepBackup});
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save never reached its rename";
    };
    for (const LongName& row : LongNames()) {
        for (const bool keepBackup : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (keepBackup ? ", with backup" : ""));
            const fs::path folder = EmptyCaseFolder();
            ASSERT_NO_FATAL_FAILURE(cutOff(folder / alike, keepBackup));
            const std::vector<std::string> alikes = Beside(folder, row.name);
            ASSERT_EQ(alikes.size(), keepBackup ? 4u : 3u) << ::testing::PrintToString(alikes);
            ASSERT_NO_FATAL_FAILURE(cutOff(folder / row.name, keepBackup));
            const std::vector<std::string> left = Beside(folder, row.name);
            ASSERT_EQ(left.size(), alikes.size() * 2 - 1) << ::testing::PrintToString(left);
            const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
            for (const std::string& name : left)
                fs::last_write_time(folder / name, old);

            ASSERT_TRUE(files::SaveFileReplacing(folder / row.name, "new"));
            EXPECT_EQ(Read(folder / row.name), "new");
            EXPECT_EQ(Beside(folder, row.name), alikes);
            ASSERT_TRUE(files::SaveFileReplacing(folder / alike, "new"));
            EXPECT_EQ(Beside(folder, row.name), std::vector<std::string>{alike});
        }
    }
}

// The lock of a long name is made where every writer of that file looks:
// a second writer waits for it and, when it asks so, stops.
TEST_F(LongNameTest, ALongNameIsLockedWhereEveryWriterLooks)
{
    for (const LongName& row : LongNames()) {
        SCOPED_TRACE(row.what);
        const fs::path file = dir / row.name;
        std::ofstream(file, std::ios::binary) << "old";
        {
            const files::FileWriterLock lock(file);
            EXPECT_TRUE(lock.Held());
            EXPECT_EQ(Beside(dir, row.name).size(), 1u);
        }
        EXPECT_EQ(Beside(dir, row.name), std::vector<std::string>{});
        fs::remove(file);
    }

    const fs::path file = dir / std::string(kNameMax, 'l');
    std::ofstream(file, std::ios::binary) << "theirs";
    const files::FileWriterLock lock(file);
    ASSERT_TRUE(lock.Held());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        files::FileFailure why;
        const bool saved = files::SaveFileReplacing(file, "ours", {.stopAtBusyLock = true}, &why);
        ::_exit(!saved && why.problem == files::FileProblem::LockHeld ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Read(file), "theirs");
}

}  // namespace
