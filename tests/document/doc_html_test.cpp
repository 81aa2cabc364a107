/*
 * Drives the document's save-as-HTML and load-into-Scratch-Pad commands end to end on a real
 * temporary folder. Each test gets a fresh folder and a document in scratch pad mode whose file
 * dialogs are faked. The fake's answer is the path the "user" picks, and a reset answer stands for
 * a cancelled dialog. A test fills the pad with addPadChord, runs a command, then checks the bytes
 * on disk against buildHtmlPage. It also checks the dialog calls recorded, the message boxes
 * shown, the update count and the pad's state. Special files, a full disk and a dropped user id
 * come from test-support helpers.
 */
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "document/html_page.h"
#include "tests/document/doc_fixture.h"
#include "tests/support/special_files.h"
#include "tests/support/unwritable_files.h"

namespace fs = std::filesystem;

namespace {

struct HtmlCommands : DocFixture {
    FakeFileDialogs files;
    fs::path dir;

    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "html-test-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the buffer in place, so after this call pattern holds the
        // created folder's real name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // The document exists only after startDoc, so its ports can be set only afterwards.
        startDoc();
        doc->GetPorts().fileDialogs = &files;
        doc->m_bScratchPadMode = true;
    }
    void TearDown() override
    {
        std::error_code ec;
        // Owner permissions are restored first, because one test leaves the folder without them
        // and remove_all could not clear it then. The error_code overloads keep teardown from
        // throwing.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
        DocFixture::TearDown();
    }

    // Appends one pad row at index m_nPadCount with all seven fret words set to fret, then stores
    // its name and bumps the count. SavedPageLoadsBack relies on w[0] holding the fret.
    void addPadChord(std::uint16_t fret, const std::string& name)
    {
        ScratchPadChordRow row;
        row.w = {fret, fret, fret, fret, fret, fret, fret, 0, 1, 0, 0x0041};
        const int i = doc->m_nPadCount;
        doc->SetPadRow(i, row);
        doc->m_astrPadNames[static_cast<std::size_t>(i)] = name;
        doc->m_nPadCount = i + 1;
    }

    // A missing or unreadable file reads back as an empty string rather than failing.
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Write(const fs::path& path, const std::string& bytes)
    {
        // The temporary stream truncates any existing file, then writes the bytes and closes at
        // the end of the statement.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Counts entries in the folder, so tests can prove no temporary or stray file was left beside
    // the target.
    int filesIn(const fs::path& folder) const
    {
        return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
};

TEST_F(HtmlCommands, SaveWritesThePageAndOffersItsName)
{
    addPadChord(3, "C");
    doc->m_strPadTitle2 = "my set";
    const fs::path path = dir / "my_set.html";
    files.answer = path.string();
    doc->OnFileSaveAsHtml();

    ASSERT_EQ(files.calls.size(), 1u);
    // The title "my set" is offered as "my_set", with html as the default extension and the filter
    // list shown.
    EXPECT_EQ(files.calls[0], (FakeFileDialogs::Call{"save", "my_set", "html",
                                                     "HTML Files (*.html *.htm);;Plain Text (*.txt);;All Files (*)"}));
    EXPECT_EQ(Read(path), document::buildHtmlPage(*doc, frame));
    EXPECT_TRUE(ui.messages.empty());
    // One file only: the page itself, with nothing written beside it.
    EXPECT_EQ(filesIn(dir), 1);
}

TEST_F(HtmlCommands, SaveReplacesAnExistingFileWhole)
{
    addPadChord(3, "C");
    const fs::path path = dir / "page.html";
    // The old contents are far longer than the page, so equality below proves the file was
    // truncated, not overwritten in part.
    Write(path, std::string(100000, 'x'));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    files.answer = path.string();
    doc->OnFileSaveAsHtml();
    EXPECT_EQ(Read(path), document::buildHtmlPage(*doc, frame));
    // Replacing the file keeps its original mode, group read included.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(filesIn(dir), 1);
}

// The box names the file and says why, in the words of every other failure
// to save; the file stays as it was.
TEST_F(HtmlCommands, FilesThatCannotBeWrittenAreReported)
{
    enum class Setup { None, ReadOnlyFile, FullDisk };
    struct Case {
        const char* what;
        fs::path path;
        Setup setup;
        const char* reason;
    };
    const Case cases[] = {
        {"missing folder", dir / "missing" / "page.html", Setup::None, "no such file or directory"},
        {"a folder", dir, Setup::None, "it is not a regular file"},
        {"read-only file", dir / "kept.html", Setup::ReadOnlyFile,
         "it is read-only, or you have no permission to write there"},
        {"a full disk", dir / "kept.html", Setup::FullDisk, "the disk is full"},
    };
    addPadChord(3, "C");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        if (c.setup != Setup::None) {
            // Removed first because the read-only case leaves kept.html unwritable for the
            // full-disk case that reuses the path.
            fs::remove(c.path);
            Write(c.path, "old");
        }
        if (c.setup == Setup::ReadOnlyFile)
            fs::permissions(c.path, fs::perms::owner_read);
        // The disk-full scope lives only for this iteration and ends when the optional is
        // destroyed.
        std::optional<testsupport::DiskFullScope> full;
        if (c.setup == Setup::FullDisk)
            full.emplace();
        files.answer = c.path.string();
        doc->OnFileSaveAsHtml();
        EXPECT_EQ(ui.messages, std::vector<std::string>{"The page could not be saved to " + c.path.string() + ": "
                                                        + c.reason + "."});
        if (c.setup != Setup::None) {
            EXPECT_EQ(Read(c.path), "old");
        }
    }
    // A failed save must not create the missing folder, so only kept.html remains.
    EXPECT_FALSE(fs::exists(dir / "missing"));
    EXPECT_EQ(filesIn(dir), 1);
}

TEST_F(HtmlCommands, CancelledDialogsChangeNothing)
{
    addPadChord(3, "C");
    // A reset answer makes both dialogs return as cancelled.
    files.answer.reset();
    doc->OnFileSaveAsHtml();
    doc->OnFileLoadHtmlToScratchPad();
    EXPECT_EQ(filesIn(dir), 0);
    EXPECT_EQ(doc->m_nPadCount, 1);
    EXPECT_EQ(doc->m_astrPadNames[0], "C");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(HtmlCommands, SavedPageLoadsBack)
{
    for (int i = 0; i < 9; ++i)
        addPadChord(static_cast<std::uint16_t>(i + 1), "chord " + std::to_string(i));
    doc->m_strPadTitle = "Nine";
    const fs::path path = dir / "nine.v2.html";
    files.answer = path.string();
    doc->OnFileSaveAsHtml();
    // The pad is emptied so that the load below must restore all nine chords from the file.
    doc->ClearScratchPad();
    // Snapshot so that exactly one update can be required of the load.
    const int updates = ui.updates;

    doc->OnFileLoadHtmlToScratchPad();
    EXPECT_EQ(files.calls.back(), (FakeFileDialogs::Call{"open", "", "", "HTML Files (*.html *.htm);;All Files (*)"}));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(doc->m_nPadCount, 9);
    EXPECT_EQ(doc->m_strPadTitle, "Nine");
    // The second title comes from the file name minus its final extension, so the inner dot in
    // nine.v2 stays.
    EXPECT_EQ(doc->m_strPadTitle2, "nine.v2");
    EXPECT_EQ(doc->m_astrPadNames[8], "chord 8");
    EXPECT_EQ(doc->GetPadRow(8).w[0], 9);
    EXPECT_EQ(ui.updates, updates + 1);
    // The next save offers the loaded page's name.
    EXPECT_EQ(document::HtmlDefaultNames(*doc).fileName, "nine.v2");
}

TEST_F(HtmlCommands, LoadTellsWhatCouldNotBeRead)
{
    struct Case {
        const char* what;
        std::string bytes;  // nothing: the file is missing
        bool missing;
        const char* reason;  // nothing: the file could not be read
    };
    const Case cases[] = {
        {"missing file", "", true, nullptr},
        {"not a page", "just text\r\n<title>a page</title>\r\n<p>hello</p>", false, "it holds no chords"},
        {"binary", std::string("\0\x01\xFF<title>\n\0", 11), false, "it holds no chords"},
        {"fretboard", "<title>E</title>\r\n<param name=\"info1\" value=\"01A" + std::string(120, 'H') + "\">", false,
         "it shows a fretboard map, which has no chords"},
    };
    addPadChord(3, "C");
    for (const Case& c : cases) {
        ui.messages.clear();
        // Each case gets its own file named after it, so earlier cases leave nothing for later
        // ones to find.
        const fs::path path = dir / (std::string(c.what) + ".html");
        if (!c.missing)
            Write(path, c.bytes);
        files.answer = path.string();
        doc->OnFileLoadHtmlToScratchPad();
        ASSERT_EQ(ui.messages.size(), 1u) << c.what;
        const std::string message =
            c.reason ? "Nothing was loaded from " + path.string() + ": " + c.reason + ".\nThe Scratch Pad is unchanged."
                     : "File open error\n" + path.string() + ": it does not exist.";
        EXPECT_EQ(ui.messages[0], message) << c.what;
        EXPECT_EQ(doc->m_nPadCount, 1) << c.what;
        EXPECT_EQ(doc->m_strPadTitle, "Scratch Pad") << c.what;
        EXPECT_EQ(doc->m_astrPadNames[0], "C") << c.what;
    }
    // The folder itself as the answer is refused as not a regular file.
    files.answer = dir.string();
    ui.messages.clear();
    doc->OnFileLoadHtmlToScratchPad();
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{"File open error\n" + dir.string() + ": it is not a regular file."});
}

// Only a regular file of a page's size is read: a pipe would wait for a
// writer for ever, a device like /dev/zero would fill the memory. Each is
// refused at once, the box names the file and why, and the Scratch Pad stays
// as it was.
TEST_F(HtmlCommands, LoadReadsOnlyARegularFileOfAPagesSize)
{
    using testsupport::SpecialFile;
    struct Case {
        const char* what;
        std::optional<SpecialFile> special;  // nothing: a page of `size` bytes
        bool linked;
        std::uintmax_t size;
        const char* reason;
    };
    constexpr std::uintmax_t kTwoGiB = std::uintmax_t{2} << 30;
    // clang-format off
    const Case cases[] = {
        {"a pipe", SpecialFile::Fifo, false, 0, "it is not a regular file"},
        {"a link to a pipe", SpecialFile::Fifo, true, 0, "it is not a regular file"},
        {"a device like /dev/zero", SpecialFile::ZeroDevice, false, 0, "it is not a regular file"},
        {"a link to a device like /dev/zero", SpecialFile::ZeroDevice, true, 0, "it is not a regular file"},
        {"a device like /dev/null", SpecialFile::NullDevice, false, 0, "it is not a regular file"},
        {"a folder", SpecialFile::Folder, false, 0, "it is not a regular file"},
        {"a link to a folder", SpecialFile::Folder, true, 0, "it is not a regular file"},
        {"a loop of links", SpecialFile::LinkLoop, false, 0, "it is not a regular file"},
        {"a page far larger than ours", std::nullopt, false, document::kMaxHtmlPageBytes + 1, "it is larger than 4 MiB"},
        // Sparse: it takes no room on the disk.
        {"a page of 2 GiB", std::nullopt, false, kTwoGiB, "it is larger than 4 MiB"},
    };
    // clang-format on
    addPadChord(3, "C");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder per case keeps each special file and link apart.
        const fs::path folder = dir / c.what;
        fs::create_directories(folder);
        const fs::path target = folder / "target.html";
        if (c.special) {
            // When the helper cannot make a special file here, that case is skipped.
            if (!testsupport::MakeForRow(*c.special, target))
                continue;
            // clang-format off
        } else {
            // A real page start, then resize_file extends it sparsely. The file starts like a page
            // but is one byte past kMaxHtmlPageBytes or at 2 GiB.
            Write(target, "<title>Big</title>\r\n<param name=\"info1\" value=\"11A000000A\">\r\n");
            fs::resize_file(target, c.size);
        }
        // For linked cases the message must name the link chosen, not its target.
        const fs::path chosen = c.linked ? folder / "chosen.html" : target;
        if (c.linked)
            fs::create_symlink(target, chosen);
        // Watches the pipe so the test can prove the load refused it without ever opening it.
        std::optional<testsupport::FifoOpenWatch> watch;
        if (c.special == SpecialFile::Fifo)
            watch.emplace(target);
        ui.messages.clear();
        const int updates = ui.updates;
        files.answer = chosen.string();

        doc->OnFileLoadHtmlToScratchPad();
        if (watch) {
            EXPECT_FALSE(watch->Opened()) << "the pipe was opened";
        }
        EXPECT_EQ(ui.messages,
                  std::vector<std::string>{"File open error\n" + chosen.string() + ": " + c.reason + "."});
        // A refused load must not trigger a view update.
        EXPECT_EQ(ui.updates, updates);
        EXPECT_EQ(doc->m_nPadCount, 1);
        EXPECT_EQ(doc->m_strPadTitle, "Scratch Pad");
        EXPECT_EQ(doc->m_astrPadNames[0], "C");
    }
    // clang-format on
}

// A page the user may not read; in a child process, as nobody when the test
// runs as the superuser, who may read anything.
TEST_F(HtmlCommands, LoadSaysWhenThePageMayNotBeRead)
{
    const fs::path path = dir / "private.html";
    Write(path, "<title>Mine</title>\r\n<param name=\"info1\" value=\"11A000000A\">\r\n");
    // Write-only, so its owner cannot read it.
    fs::permissions(path, fs::perms::owner_write);
    // Others get search on the folder so that nobody can reach the file and is refused for
    // permission, not for a missing path.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::others_exec);
    addPadChord(3, "C");
    files.answer = path.string();
    const std::string expected = "File open error\n" + path.string() + ": you have no permission to read it.";
    // Runs in a child process. As the superuser it drops to the ids 65534, group first because
    // after setuid the group can no longer be changed, and exits 2 if that fails. It prints each
    // box to stderr for diagnosis and exits 0 only if the one expected message appeared and the
    // pad still holds one chord.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                std::_Exit(2);
            doc->OnFileLoadHtmlToScratchPad();
            for (const std::string& message : ui.messages)
                std::fprintf(stderr, "box: %s\n", message.c_str());
            const bool told = ui.messages == std::vector<std::string>{expected};
            std::_Exit(told && doc->m_nPadCount == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
