/*
 * Exercises the HTML save and load commands through the main frame's command table, with a
 * ChoosePath runner built on one path standing in for the dialogs and recording every message box.
 * Each test starts the application and searches one chord so there is something to save. It then
 * saves the page as HTML, switches to the Scratch Pad view and loads the same file back. The
 * checks read what the runner collected: how many file dialogs opened, the folders they started
 * in, whether each was read-only, and the text of every box.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app_fixture.h"
#include "choose_path.h"
#include "document/command_ids.h"

namespace {

using HtmlCommands = AppFixture;

TEST_F(HtmlCommands, SavedChordsLoadBackIntoTheScratchPad)
{
    Start();
    // SearchNewChord puts a chord in the document so the save has content; every test here opens
    // with this same call and argument.
    Doc().SearchNewChord(0x488, true);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("c_major.html");
    ChoosePath chooser(path);
    // Held for the whole test so both the save and the load below go through chooser.
    const platform::ScopedDialogRunner scoped(chooser);

    ASSERT_TRUE(Frame().Commands().Execute(cmd::FileSaveAsHtml));
    EXPECT_EQ(chooser.fileDialogs, 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The info1 param marks a page with chords written into it; the third test shows that a page
    // without one loads nothing.
    EXPECT_TRUE(file.readAll().contains("<param name=\"info1\""));
    EXPECT_TRUE(chooser.messages.empty());

    Frame().Commands().Execute(cmd::ViewScratchPad);
    // Lets the queued view switch finish before the mode flag is read; without it the scratch pad
    // mode could still be off.
    QCoreApplication::processEvents();
    ASSERT_TRUE(Doc().m_bScratchPadMode);
    ASSERT_TRUE(Frame().Commands().Execute(cmd::FileLoadHtmlToScratchPad));
    // The load opens a second file dialog on the same chooser, so the count reaches 2.
    EXPECT_EQ(chooser.fileDialogs, 2);
    EXPECT_EQ(Doc().m_nPadCount, 12);
    // The pad title is the file name without its .html suffix: c_major.html gives c_major.
    EXPECT_EQ(Doc().m_strPadTitle2, "c_major");
    // The first pad row must match the first voicing, so the loaded chords are the ones that were
    // saved.
    EXPECT_EQ(Doc().GetPadRow(0).w[1], Doc().GetVoicing(0)[1]);
}

// A name of 255 bytes, the most the file system takes, is saved like any
// other, and loads back.
TEST_F(HtmlCommands, APageWithTheLongestNameIsSavedAndLoadsBack)
{
    Start();
    Doc().SearchNewChord(0x488, true);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 255 minus the five bytes of .html leaves a 250-byte stem, so the full name is exactly 255
    // bytes.
    const std::string stem(255 - 5, 'c');
    const QString path = dir.filePath(QString::fromStdString(stem + ".html"));
    ChoosePath chooser(path);
    const platform::ScopedDialogRunner scoped(chooser);

    ASSERT_TRUE(Frame().Commands().Execute(cmd::FileSaveAsHtml));
    EXPECT_EQ(chooser.messages, std::vector<std::string>{});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("<param name=\"info1\""));
    // Exactly one entry, counting hidden ones, shows that no temporary or lock file is left beside
    // the page.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 1);

    Frame().Commands().Execute(cmd::ViewScratchPad);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Frame().Commands().Execute(cmd::FileLoadHtmlToScratchPad));
    EXPECT_EQ(chooser.messages, std::vector<std::string>{});
    EXPECT_EQ(Doc().m_nPadCount, 12);
    // The title is the whole 250-byte stem, not cut short.
    EXPECT_EQ(Doc().m_strPadTitle2, stem);
}

// A page that cannot be saved, and one that holds nothing to load: each box
// names the file, and the first says why.
TEST_F(HtmlCommands, TheBoxesNameTheFileAndWhy)
{
    Start();
    Doc().SearchNewChord(0x488, true);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kept.html"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A page with a title but no chord params, so loading it finds nothing.
    file.write("<title>no chords</title>\r\n<p>hello</p>");
    file.close();
    // Owner read only: the save must fail, and the file keeps its chordless content for the load
    // that follows.
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner));
    ChoosePath chooser(path);
    const platform::ScopedDialogRunner scoped(chooser);

    // Execute still returns true when the write fails; the failure shows only in the box text.
    ASSERT_TRUE(Frame().Commands().Execute(cmd::FileSaveAsHtml));
    Frame().Commands().Execute(cmd::ViewScratchPad);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Frame().Commands().Execute(cmd::FileLoadHtmlToScratchPad));
    const std::string name = path.toStdString();
    // Both boxes carry the full path; only the save box gives a cause.
    EXPECT_EQ(
        chooser.messages,
        (std::vector<std::string>{
            "The page could not be saved to " + name + ": it is read-only, or you have no permission to write there.",
            "Nothing was loaded from " + name + ": it holds no chords.\nThe Scratch Pad is unchanged."}));
}

// Started from a folder of no interest to the user, the first file dialog
// opens in the Documents folder, the next where the user chose a file.
TEST_F(HtmlCommands, FileDialogsStartInTheDocumentsFolderThenWhereAFileWasChosen)
{
    // The returned Documents path is where the first dialog must start.
    const std::string documents = UseDocumentsFolder();
    Start();
    Doc().SearchNewChord(0x488, true);
    QTemporaryDir pages;
    ASSERT_TRUE(pages.isValid());
    // The working folder must differ from Documents, or the first expected folder would prove
    // nothing.
    ASSERT_NE(QDir::currentPath().toStdString(), documents);
    ChoosePath chooser(pages.filePath("c_major.html"));
    const platform::ScopedDialogRunner scoped(chooser);

    ASSERT_TRUE(Frame().Commands().Execute(cmd::FileSaveAsHtml));
    Frame().Commands().Execute(cmd::ViewScratchPad);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Frame().Commands().Execute(cmd::FileLoadHtmlToScratchPad));
    // The second dialog starts in the absolute folder of the file chosen in the first.
    EXPECT_EQ(chooser.folders, (std::vector<std::string>{documents, QDir(pages.path()).absolutePath().toStdString()}));
    EXPECT_TRUE(chooser.messages.empty());
}

// A dialog for choosing a file to read changes nothing on the disk, which
// Qt's own dialog would let its context menu do.
TEST_F(HtmlCommands, EveryDialogThatChoosesAFileToReadIsReadOnly)
{
    UseDocumentsFolder();
    Start();
    Doc().SearchNewChord(0x488, true);
    QTemporaryDir pages;
    ASSERT_TRUE(pages.isValid());
    ChoosePath chooser(pages.filePath("c_major.html"));
    const platform::ScopedDialogRunner scoped(chooser);

    ASSERT_TRUE(Frame().Commands().Execute(cmd::FileSaveAsHtml));
    Frame().Commands().Execute(cmd::ViewScratchPad);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Frame().Commands().Execute(cmd::FileLoadHtmlToScratchPad));
    ASSERT_TRUE(Frame().Commands().Execute(cmd::FileOpen));
    // One entry for each dialog, in order: the save dialog may write, while the load and open
    // dialogs are read-only.
    EXPECT_EQ(chooser.readOnly, (std::vector<bool>{false, true, true}));
}

}  // namespace
