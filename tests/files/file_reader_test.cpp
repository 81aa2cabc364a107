// Every file the program reads is read only when it is a regular file, and
// reading never waits: not on a pipe, a device, a folder or a loop of links,
// nor on one swapped in after the path was looked at.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "files/file_reader.h"
#include "files/file_writer.h"
#include "tests/support/disk_calls_scope.h"
#include "tests/support/special_files.h"

namespace fs = std::filesystem;
using testsupport::SpecialFile;

namespace {

// What stands at the path read, or where a link at that path leads.
struct Standing {
    std::optional<SpecialFile> special;  // nothing: a regular file
    // When set, the path read is a relative link named link beside the target rather than the
    // target itself.
    bool linked;
    // Replaced by a link to this, between the look at the path and the opening.
    std::optional<SpecialFile> swappedTo;
};

constexpr Standing kRegular{std::nullopt, false, std::nullopt};
constexpr Standing kLinkToRegular{std::nullopt, true, std::nullopt};
constexpr Standing Named(SpecialFile kind)
{
    return {kind, false, std::nullopt};
}
constexpr Standing LinkTo(SpecialFile kind)
{
    return {kind, true, std::nullopt};
}
// A link to a regular file, swapped for a link to `kind` after the look.
constexpr Standing SwappedFor(SpecialFile kind)
{
    return {std::nullopt, true, kind};
}

// Each test gets its own temporary folder, made in SetUp and removed with everything in it in
// TearDown.
struct FileReaderTest : ::testing::Test {
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "file-reader-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so afterwards pattern holds the created folder's
        // name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of TearDown.
        fs::remove_all(dir, ec);
    }

    // Makes what `standing` says at a fresh path in the folder; nothing when
    // the row cannot run (MakeForRow).
    std::optional<fs::path> Make(const Standing& standing, const std::string& bytes, fs::perms mode)
    {
        // A numbered subfolder per call keeps rows apart, and the links are relative, so they
        // resolve inside it.
        const fs::path folder = dir / ("case" + std::to_string(++cases));
        fs::create_directories(folder);
        const fs::path target = folder / "target";
        if (standing.special) {
            if (!testsupport::MakeForRow(*standing.special, target))
                return std::nullopt;
        } else {
            std::ofstream(target, std::ios::binary) << bytes;
            // The mode is set after writing, so a read-only row still gets its bytes.
            fs::permissions(target, mode);
        }
        if (!standing.linked)
            return target;
        const fs::path link = folder / "link";
        fs::create_symlink("target", link);
        if (standing.swappedTo) {
            // For a swap, other gets the special file and next a link to it; the rename in
            // SwappingOpen later moves next over link.
            if (!testsupport::MakeForRow(*standing.swappedTo, folder / "other"))
                return std::nullopt;
            fs::create_symlink("other", folder / "next");
            s_swapAt = link;
            s_swapFrom = folder / "next";
        }
        return link;
    }

    // The open through which the program reads; it swaps the link first.
    static int SwappingOpen(const char* path, int flags, mode_t mode)
    {
        // Only the first open of the armed link swaps, and the path is cleared so later opens pass
        // straight through. rename replaces link in one step, so whatever looked at the path
        // before the open saw the regular file.
        if (!s_swapAt.empty() && s_swapAt == path) {
            fs::rename(s_swapFrom, s_swapAt);
            s_swapAt.clear();
        }
        // Every open, swapped or not, goes on to the calls saved in s_system.
        return s_system.open(path, flags, mode);
    }

    fs::path dir;
    int cases = 0;
    DiskCallsScope scope;
    // Static because SwappingOpen is a static function with no object to reach.
    static inline fs::path s_swapAt, s_swapFrom;
    static inline files::DiskCalls s_system;
};

TEST_F(FileReaderTest, OnlyARegularFileWithinTheLimitIsRead)
{
    // A file of exactly kLimit bytes is read; one byte more is refused.
    constexpr std::uintmax_t kLimit = 16;
    struct Row {
        const char* label;
        Standing standing;
        std::string bytes;
        files::FileRead read;
    };
    // clang-format off
    const std::vector<Row> rows = {
        {"a regular file", kRegular, "some\r\nbytes", files::FileRead::Read},
        {"a link to a regular file", kLinkToRegular, "linked", files::FileRead::Read},
        {"a file of the limit", kRegular, std::string(kLimit, 'x'), files::FileRead::Read},
        {"a file over the limit", kRegular, std::string(kLimit + 1, 'x'), files::FileRead::Refused},
        {"a pipe", Named(SpecialFile::Fifo), "", files::FileRead::Refused},
        {"a link to a pipe", LinkTo(SpecialFile::Fifo), "", files::FileRead::Refused},
        {"a device like /dev/zero", Named(SpecialFile::ZeroDevice), "", files::FileRead::Refused},
        {"a link to a device like /dev/zero", LinkTo(SpecialFile::ZeroDevice), "",
         files::FileRead::Refused},
        {"a device like /dev/null", Named(SpecialFile::NullDevice), "", files::FileRead::Refused},
        {"a folder", Named(SpecialFile::Folder), "", files::FileRead::Refused},
        {"a link to a folder", LinkTo(SpecialFile::Folder), "", files::FileRead::Refused},
        {"a loop of links", Named(SpecialFile::LinkLoop), "", files::FileRead::Refused},
        {"a link swapped for a link to a pipe", SwappedFor(SpecialFile::Fifo), "regular",
         files::FileRead::Refused},
        {"a link swapped for a link to a device like /dev/null", SwappedFor(SpecialFile::NullDevice), "regular",
         files::FileRead::Refused},
        {"a link swapped for a link to a folder", SwappedFor(SpecialFile::Folder), "regular",
         files::FileRead::Refused},
    };
    // clang-format on
    s_system = scope.System();
    // The saved calls are taken before the hook goes in, and SwappingOpen passes each open on to
    // them.
    files::Disk().open = SwappingOpen;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Owner-read only, so reading needs no write bit.
        const std::optional<fs::path> path = Make(row.standing, row.bytes, fs::perms::owner_read);
        // Rows whose special file cannot be made here are skipped.
        if (!path)
            continue;
        std::optional<testsupport::FifoOpenWatch> watch;
        // A pipe is watched at the target itself, through a link too, to show that the reader
        // never opened it, since opening a pipe for reading waits for a writer.
        if (row.standing.special == SpecialFile::Fifo)
            watch.emplace(fs::path(*path).parent_path() / "target");
        // Preset so that a refusal must empty bytes and a read must replace them.
        std::string bytes = "left over";
        EXPECT_EQ(files::ReadRegularFile(*path, kLimit, bytes), row.read);
        EXPECT_EQ(bytes, row.read == files::FileRead::Read ? row.bytes : "");
        if (watch) {
            EXPECT_FALSE(watch->Opened()) << "the pipe was opened";
        }
    }
}

TEST_F(FileReaderTest, NothingThereIsMissing)
{
    std::string bytes = "left over";
    // A missing path and a link to nothing both count as missing, and bytes is emptied either way.
    EXPECT_EQ(files::ReadRegularFile(dir / "absent", 16, bytes), files::FileRead::Missing);
    fs::create_symlink("nowhere", dir / "dangling");
    EXPECT_EQ(files::ReadRegularFile(dir / "dangling", 16, bytes), files::FileRead::Missing);
    EXPECT_EQ(bytes, "");
}

// As the superuser too, a file without a write bit is not the user's to change.
TEST_F(FileReaderTest, UserMayWriteOnlyARegularFileWithAWriteBit)
{
    constexpr fs::perms kReadWrite = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    struct Row {
        const char* label;
        Standing standing;
        fs::perms mode;
        bool mayWrite;
    };
    // Only a regular file with a write bit, reached directly or through a link, gives true; mode
    // 000, pipes, devices, folders, loops and swapped links give false.
    const std::vector<Row> rows = {
        {"a regular file", kRegular, kReadWrite, true},
        {"a link to a regular file", kLinkToRegular, kReadWrite, true},
        {"a file without write bits", kRegular, fs::perms::owner_read | fs::perms::group_read, false},
        {"a file of mode 000", kRegular, fs::perms::none, false},
        {"a pipe", Named(SpecialFile::Fifo), kReadWrite, false},
        {"a device like /dev/null", Named(SpecialFile::NullDevice), kReadWrite, false},
        {"a folder", Named(SpecialFile::Folder), kReadWrite, false},
        {"a loop of links", Named(SpecialFile::LinkLoop), kReadWrite, false},
        {"a link swapped for a link to a device like /dev/null", SwappedFor(SpecialFile::NullDevice), kReadWrite,
         false},
        {"a link swapped for a link to a pipe", SwappedFor(SpecialFile::Fifo), kReadWrite, false},
    };
    s_system = scope.System();
    files::Disk().open = SwappingOpen;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const std::optional<fs::path> path = Make(row.standing, "kept", row.mode);
        if (!path)
            continue;
        std::optional<testsupport::FifoOpenWatch> watch;
        // Not linked, so the path is the pipe itself.
        if (row.standing.special == SpecialFile::Fifo)
            watch.emplace(*path);
        EXPECT_EQ(files::UserMayWrite(*path), row.mayWrite);
        if (watch) {
            EXPECT_FALSE(watch->Opened()) << "the pipe was opened";
        }
        // For regular rows the check must leave the target as it was made, with the same mode and
        // the four bytes of "kept", so it neither changes permissions nor truncates.
        if (!row.standing.special) {
            const fs::path target = fs::path(*path).parent_path() / "target";
            EXPECT_EQ(fs::status(target).permissions(), row.mode);
            EXPECT_EQ(fs::file_size(target), 4u);
        }
    }
    // A path with nothing at it gives false.
    EXPECT_FALSE(files::UserMayWrite(dir / "absent"));
}

}  // namespace
