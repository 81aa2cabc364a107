// Closing the main window when the User Directory file cannot take the
// chords added: the box names the file and the reason, and nothing the user
// added is lost unless the user says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <QFileDialog>

#include "app_fixture.h"
#include "document/user_directory_file.h"
#include "tests/support/special_files.h"
#include "tests/support/unwritable_files.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kHeader =
    "// Tonalith generated user directory file.\r\n// Used by kvwin32.exe - do not edit!\r\n";
const std::string kTheirs = std::string(kHeader) + "Theirs~1160\r\r\n";

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class UserDirectoryClose : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_documents = UseDocumentsFolder();
        std::ofstream(File(), std::ios::binary) << kTheirs;
    }

    fs::path File() const { return m_documents / "UserDir.kv"; }

    // Starts, and adds a chord as the User Directory's Add does.
    void StartAndAdd()
    {
        Start();
        runner.messages.clear();
        Doc().m_listUserDir.push_back({"Mine", 0x091});
        g_bUserDirModified = true;
    }

    bool Closed() { return !Frame().isVisible(); }
    bool MidiClosed() const
    {
        for (const FakeMidi::Call& call : midi.calls)
            if (call.op == "close")
                return true;
        return false;
    }
    static QString NotSaved(const fs::path& path, const char* reason)
    {
        return QString::fromStdString("User directory file error\nYour User Directory could not be saved to "
                                      + path.string() + ": " + reason + ".");
    }

    fs::path m_documents;
};

TEST_F(UserDirectoryClose, GoingBackKeepsTheWindowAndTheChordsAndTheNextCloseSavesThem)
{
    std::optional<testsupport::ReadOnlyFolder> readOnlyFolder;
    std::optional<testsupport::LiveLock> lock;
    std::optional<testsupport::DiskFullScope> fullDisk;
    const fs::path file = File();
    constexpr const char* kReadOnly = "it is read-only, or you have no permission to write there";
    struct Row {
        const char* label;
        std::function<bool()> block;  // false when it could not be made
        std::function<void()> free;
        const char* reason;
    };
    // clang-format off
    const std::vector<Row> rows = {
        {"a read-only file", [&] { fs::permissions(file, fs::perms::owner_read | fs::perms::group_read); return true; },
         [&] { fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write); }, kReadOnly},
        {"a read-only folder", [&] { readOnlyFolder.emplace(m_documents); return true; },
         [&] { readOnlyFolder.reset(); }, kReadOnly},
        {"a folder in its place", [&] { return fs::remove(file) && fs::create_directories(file / "inside"); },
         [&] { fs::remove_all(file); }, "it is not a regular file"},
        {"a pipe in its place",
         [&] { return fs::remove(file) && testsupport::MakeSpecialFile(testsupport::SpecialFile::Fifo, file); },
         [&] { fs::remove(file); }, "it is not a regular file"},
        {"its lock held by another running program", [&] { lock.emplace(fs::path(file) += ".lock"); return true; },
         [&] { lock.reset(); }, "another running program holds it locked"},
        {"a full disk", [&] { fullDisk.emplace(); return true; }, [&] { fullDisk.reset(); }, "the disk is full"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        fs::remove_all(m_documents);
        fs::create_directories(m_documents);
        std::ofstream(file, std::ios::binary) << kTheirs;
        fs::remove(IniPath());
        // Every row runs: one that cannot be set up fails.
        ASSERT_TRUE(row.block()) << "could not be set up";
        StartAndAdd();
        midi.calls.clear();

        Frame().close();
        ASSERT_EQ(runner.messages.size(), 1u);
        EXPECT_EQ(runner.messages[0].text, NotSaved(file, row.reason));
        EXPECT_EQ(runner.messages[0].icon, platform::MessageIcon::Exclamation);
        EXPECT_EQ(runner.messages[0].buttons,
                  (QStringList{"Back to Tonalith", "Save to Another File...", "Close Without Saving"}));
        // Back, as Escape answers: nothing of the close has happened.
        EXPECT_FALSE(Closed());
        ASSERT_FALSE(Doc().m_listUserDir.empty());
        EXPECT_EQ(Doc().m_listUserDir.back().m_strName, "Mine");
        EXPECT_FALSE(fs::exists(IniPath())) << "the settings were saved";
        EXPECT_FALSE(MidiClosed());

        row.free();
        runner.messages.clear();
        Frame().close();
        EXPECT_TRUE(Closed());
        EXPECT_TRUE(runner.messages.empty());
        EXPECT_NE(ReadFile(file).find("\nMine~145\r\r\n"), std::string::npos) << ReadFile(file);
        EXPECT_TRUE(fs::exists(IniPath()));
        EXPECT_TRUE(MidiClosed());
        Stop();
    }
}

TEST_F(UserDirectoryClose, SavingToAnotherFileWritesTheChordsThere)
{
    fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read);
    const fs::path other = TempPath("saved elsewhere.kv");
    StartAndAdd();
    const UserDirList list = Doc().m_listUserDir;
    runner.choices = {1};
    runner.onStandardDialog = [&other](QDialog& dialog) {
        dynamic_cast<QFileDialog&>(dialog).selectFile(QString::fromStdString(other.string()));
        return int(QDialog::Accepted);
    };

    Frame().close();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(runner.messages.size(), 1u);
    EXPECT_EQ(runner.standardDialogs, std::vector<QString>{"QFileDialog"});
    EXPECT_EQ(ReadFile(other), document::FormatUserDirFile(list));
    EXPECT_EQ(ReadFile(other), kTheirs + "Mine~145\r\r\n");
    EXPECT_EQ(ReadFile(File()), kTheirs);
    Stop();
}

TEST_F(UserDirectoryClose, ClosingWithoutSavingLeavesTheFileAndClosesTheRest)
{
    fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read);
    StartAndAdd();
    runner.choices = {2};

    Frame().close();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(runner.messages.size(), 1u);
    EXPECT_EQ(ReadFile(File()), kTheirs);
    EXPECT_TRUE(fs::exists(IniPath()));
    EXPECT_TRUE(MidiClosed());
    Stop();
}

}  // namespace
