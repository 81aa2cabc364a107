// A save that fails says why, and leaves the file as it was.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/mount.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/file_writer.h"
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

}  // namespace
