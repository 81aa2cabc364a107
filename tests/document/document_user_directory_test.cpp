/*
 * Runs the User Directory file through start-up, File New and close against a real temporary
 * folder that the fake documents folder points to. Each entry is written as its name, "~", its
 * value in decimal and "\r\r\n", after two header lines. The first group checks reading,
 * rewriting, leaving an unchanged file untouched, and two documents closing in turn over one file.
 * The derived fixture makes the file read-only with a chord added. It then checks the question
 * asked on close, the three answers, saving to another file and File New's message.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "document/user_directory_file.h"
#include "tests/document/doc_fixture.h"

namespace {

namespace fs = std::filesystem;

struct UserDirectory : DocFixture {
    fs::path dir;
    FakeDocsFolder docs;

    void SetUp() override
    {
        // One folder per test name, so tests never share a file and a leftover from an earlier run
        // is removed first.
        dir = fs::temp_directory_path()
              / ("tonalith-udir-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        docs.folder = dir.string();
        // Setting 1 makes the document use the documents folder, which points at the test folder.
        frame.m_nUdirLoc = 1;
    }
    void TearDown() override
    {
        // The base teardown runs first, releasing the document before the folder is deleted.
        DocFixture::TearDown();
        fs::remove_all(dir);
    }
    CKvwinDoc& start()
    {
        // Builds the document on this fixture's ports, including the fake documents folder,
        // instead of using startDoc.
        doc = std::make_unique<CKvwinDoc>(CKvwinDoc::Ports{&ui, &midi, &screen, &docs});
        doc->OnNewDocument();
        doc->InitDocument(frame);
        return *doc;
    }
    void writeFile(const std::string& bytes) { std::ofstream(dir / "UserDir.kv", std::ios::binary) << bytes; }
    std::string readFile() const
    {
        std::ifstream in(dir / "UserDir.kv", std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(UserDirectory, StartUpReadsTheFileAndNamesChordsFromIt)
{
    // A chord with value 3 named "my cluster", so the name lookup for mask 0x003 can find it.
    writeFile("// header\r\n// header\r\nmy cluster~3\r\r\n");
    start();
    ASSERT_EQ(doc->m_listUserDir.size(), 1u);
    std::string name;
    EXPECT_TRUE(doc->GetChordName(0x003, name));
    EXPECT_EQ(name, "my cluster");
}

TEST_F(UserDirectory, FileNewLosesNoEntry)
{
    writeFile("// a\r\n// b\r\nmine~3\r\r\n");
    start();
    doc->m_listUserDir.push_back({"added", 0x7});
    g_bUserDirModified = true;
    // File New saves the modified list, then reads the file again.
    doc->OnFileNew();
    // Written, then read back.
    ASSERT_EQ(doc->m_listUserDir.size(), 2u);
    EXPECT_EQ(doc->m_listUserDir[1].m_strName, "added");
    // DeleteContents performs the final write so the file can be inspected.
    doc->DeleteContents();
    EXPECT_NE(readFile().find("added~7\r\r\n"), std::string::npos);
}

TEST_F(UserDirectory, ShutDownWithoutChangesLeavesTheFileAlone)
{
    const std::string bytes = "// a\r\n// b\r\nmine~3\r\r\n";
    writeFile(bytes);
    start();
    const auto before = fs::last_write_time(dir / "UserDir.kv");
    doc->OnCloseDocument();
    doc->DeleteContents();
    EXPECT_EQ(readFile(), bytes);
    EXPECT_EQ(fs::last_write_time(dir / "UserDir.kv"), before);
    // No temporary "UserDir.kv!" file may be left behind either.
    EXPECT_FALSE(fs::exists(dir / "UserDir.kv!"));
}

TEST_F(UserDirectory, TwoProgramsQuittingInTurnKeepEachOthersChords)
{
    writeFile("// a\r\n// b\r\nmine~3\r\r\n");
    CKvwinDoc& first = start();
    // Keeps the first document alive while start() builds a second over the same file.
    auto firstDoc = std::move(doc);
    CKvwinDoc& second = start();
    first.m_listUserDir.push_back({"from the first", 0x7});
    second.m_listUserDir.push_back({"from the second", 0x91});
    g_bUserDirModified = true;
    first.DeleteContents();
    second.DeleteContents();
    // Closing second, the entry written by the first is still in the file and missing from the
    // second's list. It is kept after the second's own entries, as the expected text shows, and
    // 0x91 is written as 145.
    EXPECT_EQ(readFile(), std::string(kUserDirHeader1) + "\r\n" + std::string(kUserDirHeader2)
                              + "\r\nmine~3\r\r\nfrom the second~145\r\r\nfrom the first~7\r\r\n");
}

// A read-only User Directory file and a chord added: the close asks, with
// the file and the reason, and the user's answer decides.
struct UnwritableUserDirectory : UserDirectory {
    FakeFileDialogs files;
    const std::string bytes = std::string(kUserDirHeader1) + "\r\n" + std::string(kUserDirHeader2) + "\r\nmine~3\r\r\n";

    void SetUp() override
    {
        UserDirectory::SetUp();
        writeFile(bytes);
        start();
        doc->GetPorts().fileDialogs = &files;
        doc->m_listUserDir.push_back({"added", 0x7});
        g_bUserDirModified = true;
        // The file is made read-only after start-up has read it, so only the save fails.
        fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read);
    }
    void TearDown() override
    {
        // Write permission is restored so the folder can be removed.
        fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
        UserDirectory::TearDown();
    }
    fs::path file() const { return dir / "UserDir.kv"; }
    std::string notSaved(const fs::path& path, const std::string& reason) const
    {
        return "User directory file error\nYour User Directory could not be saved to " + path.string() + ": " + reason
               + ".";
    }
    static constexpr const char* kReadOnly = "it is read-only, or you have no permission to write there";
};

TEST_F(UnwritableUserDirectory, GoingBackKeepsTheChordsAndTheNextCloseSavesThem)
{
    // With no scripted choice, the answer taken is "Back to Tonalith", so the close reports
    // failure and keeps the list.
    EXPECT_FALSE(doc->CloseUserDirectory());
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].text, notSaved(file(), kReadOnly));
    EXPECT_EQ(ui.questions[0].buttons,
              (std::vector<std::string>{"Back to Tonalith", "Save to Another File...", "Close Without Saving"}));
    ASSERT_EQ(doc->m_listUserDir.size(), 2u);
    EXPECT_EQ(doc->m_listUserDir[1].m_strName, "added");
    EXPECT_EQ(readFile(), bytes);

    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
    // Once the file is writable again, the close saves the added chord without asking and empties
    // the list.
    EXPECT_TRUE(doc->CloseUserDirectory());
    EXPECT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(readFile(), bytes + "added~7\r\r\n");
    EXPECT_TRUE(doc->m_listUserDir.empty());
}

// Cancelling the save dialog asks again; a file that cannot be written
// either is named with its own reason, and the user may choose again.
TEST_F(UnwritableUserDirectory, SavingToAnotherFileWritesTheListInTheSameFormat)
{
    const fs::path nowhere = dir / "gone" / "chords.kv";
    const fs::path other = dir / "chords.kv";
    // The first answer cancels the save dialog, the second names a folder that does not exist and
    // the third succeeds.
    files.saveAnswers = {std::nullopt, nowhere.string(), other.string()};
    // Each question is answered with "Save to Another File...".
    ui.choices = {1, 1, 1};
    const UserDirList list = doc->m_listUserDir;

    EXPECT_TRUE(doc->CloseUserDirectory());
    std::vector<std::string> texts;
    for (const FakeUi::Question& question : ui.questions)
        texts.push_back(question.text);
    // The cancel brings the same question back, and the failed path is then named with its own
    // reason.
    EXPECT_EQ(texts, (std::vector<std::string>{notSaved(file(), kReadOnly), notSaved(file(), kReadOnly),
                                               notSaved(nowhere, "no such file or directory")}));
    ASSERT_EQ(files.calls.size(), 3u);
    EXPECT_EQ(files.calls[0],
              (FakeFileDialogs::Call{"save", "UserDir.kv", "kv", "User Directory Files (*.kv);;All Files (*)"}));
    std::ifstream in(other, std::ios::binary);
    // The other file receives the list formatted as the User Directory file would be, while the
    // read-only file keeps its bytes.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), document::FormatUserDirFile(list));
    EXPECT_EQ(readFile(), bytes);
    EXPECT_TRUE(doc->m_listUserDir.empty());
}

TEST_F(UnwritableUserDirectory, ClosingWithoutSavingLeavesTheFileAsItWas)
{
    ui.choices = {2};
    EXPECT_TRUE(doc->CloseUserDirectory());
    EXPECT_EQ(ui.questions.size(), 1u);
    EXPECT_TRUE(files.calls.empty());
    EXPECT_EQ(readFile(), bytes);
    EXPECT_TRUE(doc->m_listUserDir.empty());
}

// File New cannot ask to go back: it says why and keeps the list, rather
// than read the file over it, and the close saves it.
TEST_F(UnwritableUserDirectory, FileNewKeepsWhatItCannotWrite)
{
    doc->OnFileNew();
    // File New shows a plain message rather than a question.
    EXPECT_EQ(ui.messages, std::vector<std::string>{notSaved(file(), kReadOnly)});
    ASSERT_EQ(doc->m_listUserDir.size(), 2u);
    EXPECT_EQ(doc->m_listUserDir[1].m_strName, "added");

    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(doc->CloseUserDirectory());
    EXPECT_EQ(readFile(), bytes + "added~7\r\r\n");
}

TEST_F(UserDirectory, UnreadableFileIsReported)
{
    // A folder in the file's place makes the read fail.
    fs::create_directories(dir / "UserDir.kv");  // a folder where the file should be
    start();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"User directory file error"});
    EXPECT_TRUE(doc->m_listUserDir.empty());
}

}  // namespace
