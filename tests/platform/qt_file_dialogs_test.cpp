/*
 * Checks how QtFileDialogs sets up its save and load dialogs by sending each one through a
 * FileDialogRunner. The runner's callback inspects the QFileDialog it is handed and answers
 * Accepted or Rejected in place of a user. The first tests read back the suffix, the filters, the
 * mode, the offered name and the returned path. The DialogsStartFolder fixture builds a temporary
 * folder tree, moves the working folder into it and replays a list of Answers to record the folder
 * each dialog opened in. The last test checks which dialog lets the user change files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <optional>
#include <vector>

#include "platform/dialog_runner.h"
#include "platform/qt_file_dialogs.h"
#include "support/fake_ports.h"

namespace {

using platform::QtFileDialogs;

// Hands each file dialog to the test, which reads it and answers for the user.
class FileDialogRunner : public platform::IDialogRunner {
public:
    // The callback decides every file dialog's outcome. RunModal always rejects and ShowMessage
    // does nothing.
    explicit FileDialogRunner(std::function<int(QFileDialog&)> answer) : m_answer(std::move(answer)) {}
    int RunModal(platform::Dialog&) override { return QDialog::Rejected; }
    // A dynamic_cast to a reference throws std::bad_cast instead of yielding null, so a standard
    // dialog that is not a QFileDialog ends the test with an exception.
    int RunStandardDialog(QDialog& dialog) override { return m_answer(dynamic_cast<QFileDialog&>(dialog)); }
    void ShowMessage(QWidget*, const QString&, const QString&, platform::MessageIcon) override {}

private:
    std::function<int(QFileDialog&)> m_answer;
};

TEST(QtFileDialogs, SaveDialogOffersTheNameSuffixAndFilters)
{
    QString suffix;
    QStringList filters;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    bool confirmsOverwrite = false;
    QString offered;
    // Rejecting makes GetSavePath return an empty result, so the test sees only how the dialog was
    // set up.
    FileDialogRunner runner([&](QFileDialog& d) {
        suffix = d.defaultSuffix();
        filters = d.nameFilters();
        mode = d.acceptMode();
        // The option is a negative one, so overwrite confirmation is on when the flag is clear.
        confirmsOverwrite = !d.testOption(QFileDialog::DontConfirmOverwrite);
        // value(0) gives an empty string when nothing is selected, so a dialog without a preset
        // name fails the endsWith check instead of indexing past the list.
        offered = d.selectedFiles().value(0);
        return int(QDialog::Rejected);
    });
    const platform::ScopedDialogRunner scoped(runner);
    QtFileDialogs dialogs;
    EXPECT_FALSE(dialogs.GetSavePath("A_major", "html", "HTML Files (*.html *.htm);;All Files (*)"));
    EXPECT_EQ(suffix, "html");
    EXPECT_EQ(filters, (QStringList{"HTML Files (*.html *.htm)", "All Files (*)"}));
    EXPECT_EQ(mode, QFileDialog::AcceptSave);
    EXPECT_TRUE(confirmsOverwrite);
    // The preset name is the base name plus the suffix: "A_major" and "html" give
    // .../A_major.html.
    EXPECT_TRUE(offered.endsWith("/A_major.html")) << offered.toStdString();
}

TEST(QtFileDialogs, AcceptedPathIsReturnedAndItsFolderRemembered)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString chosen = QDir(dir.path()).filePath("page.html");
    QString startFolder;
    std::vector<QFileDialog::FileMode> modes;
    FileDialogRunner runner([&](QFileDialog& d) {
        // Both dialogs call this callback, so startFolder ends holding the load dialog's folder,
        // which must be the folder of the file the save just returned.
        startFolder = d.directory().absolutePath();
        modes.push_back(d.fileMode());
        d.selectFile(chosen);
        return int(QDialog::Accepted);
    });
    const platform::ScopedDialogRunner scoped(runner);
    QtFileDialogs dialogs;
    EXPECT_EQ(dialogs.GetSavePath("x", "html", "All Files (*)"), chosen.toStdString());
    EXPECT_EQ(dialogs.GetOpenPath("All Files (*)"), chosen.toStdString());
    EXPECT_EQ(startFolder, QDir(dir.path()).absolutePath());
    // In call order: the save accepts any name, the load only an existing file.
    EXPECT_EQ(modes, (std::vector<QFileDialog::FileMode>{QFileDialog::AnyFile, QFileDialog::ExistingFile}));
}

// One file dialog of a session, a save or a load, and the user's answer.
struct Answer {
    bool save;
    std::optional<QString> chosen;  // nothing: cancelled
};

struct DialogsStartFolder : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        for (const char* name : {"Documents", "work", "pages", "more"})
            ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromUtf8(name)));
        // The working folder belongs to the whole process, so it is saved here and restored in
        // TearDown for the tests that follow.
        previousDir = QDir::currentPath();
        // Started from a folder that is not the documents folder.
        QDir::setCurrent(Folder("work"));
    }
    void TearDown() override { QDir::setCurrent(previousDir); }

    QString Folder(const char* name) const { return QDir(root.path()).filePath(QString::fromUtf8(name)); }
    std::string FolderPath(const char* name) const { return Folder(name).toStdString(); }

    // The folder each dialog opened in, one after the other, on one session's dialogs.
    std::vector<std::string> StartFolders(const DocsFolder* docs, const std::vector<Answer>& answers)
    {
        std::vector<std::string> folders;
        // Each dialog takes the next answer, in the order the loop below opens them, so the
        // callback stays in step with the vector.
        std::size_t next = 0;
        FileDialogRunner runner([&](QFileDialog& d) {
            folders.push_back(d.directory().absolutePath().toStdString());
            const std::optional<QString>& chosen = answers[next++].chosen;
            if (!chosen)
                return int(QDialog::Rejected);
            d.selectFile(*chosen);
            return int(QDialog::Accepted);
        });
        const platform::ScopedDialogRunner scoped(runner);
        // A fresh QtFileDialogs for each call, so nothing is remembered from an earlier session.
        QtFileDialogs dialogs(nullptr, docs);
        for (const Answer& answer : answers) {
            if (answer.save)
                dialogs.GetSavePath("page", "html", "All Files (*)");
            else
                dialogs.GetOpenPath("All Files (*)");
        }
        return folders;
    }

    QTemporaryDir root;
    QString previousDir;
};

TEST_F(DialogsStartFolder, FirstInTheDocumentsFolderThenWhereTheLastFileWasChosen)
{
    // Trace: the cancelled save and load both open in Documents, and so does the save that chooses
    // pages/a.html. The load then opens in pages and chooses more/b.html, so the last save and
    // load both open in more.
    FakeDocsFolder docs;
    docs.folder = FolderPath("Documents");
    const QString page = QDir(Folder("pages")).filePath("a.html");
    const QString more = QDir(Folder("more")).filePath("b.html");
    // A cancelled dialog chooses nothing; the save's folder serves the load and back.
    // clang-format off
    const std::vector<Answer> answers = {
        {true, std::nullopt}, {false, std::nullopt}, {true, page}, {false, more}, {true, std::nullopt},
        {false, std::nullopt},
    };
    // clang-format on
    EXPECT_EQ(StartFolders(&docs, answers),
              (std::vector<std::string>{FolderPath("Documents"), FolderPath("Documents"), FolderPath("Documents"),
                                        FolderPath("pages"), FolderPath("more"), FolderPath("more")}));
}

TEST_F(DialogsStartFolder, WithoutADocumentsFolderTheWorkingFolder)
{
    // A FakeDocsFolder with no folder set must act like no documents folder at all. Both calls
    // expect the working folder, work, until a save has chosen a file in pages.
    const FakeDocsFolder none;
    const std::vector<Answer> answers = {
        {false, std::nullopt}, {true, QDir(Folder("pages")).filePath("a.html")}, {false, std::nullopt}};
    const std::vector<std::string> expected = {FolderPath("work"), FolderPath("work"), FolderPath("pages")};
    EXPECT_EQ(StartFolders(&none, answers), expected);
    EXPECT_EQ(StartFolders(nullptr, answers), expected);
}

// Qt's own dialog offers Delete, Rename and New Folder on any folder it
// shows unless it is read-only: choosing a page to load must not be a way to
// delete the user's files. The save dialog may make a folder.
TEST(QtFileDialogs, OnlyTheLoadDialogIsReadOnly)
{
    // One row per dialog, compared field by field through the defaulted ==.
    struct Offered {
        bool readOnly = false;
        bool modelReadOnly = false;  // the context menu's Rename and Delete go by it
        bool newFolder = false;
        bool operator==(const Offered&) const = default;
    };
    std::vector<Offered> offered;
    FileDialogRunner runner([&](QFileDialog& d) {
        // If either child is not found, its field stays false.
        const auto* model = d.findChild<QFileSystemModel*>();
        const auto* newFolder = d.findChild<QToolButton*>(QStringLiteral("newFolderButton"));
        offered.push_back(
            {d.testOption(QFileDialog::ReadOnly), model && model->isReadOnly(), newFolder && newFolder->isEnabled()});
        return int(QDialog::Rejected);
    });
    const platform::ScopedDialogRunner scoped(runner);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FakeDocsFolder docs;
    docs.folder = dir.path().toStdString();
    QtFileDialogs dialogs(nullptr, &docs);
    dialogs.GetOpenPath("All Files (*)");
    dialogs.GetSavePath("page", "html", "All Files (*)");
    // The load dialog comes first: read-only in its option and its model, with no New Folder. The
    // save dialog is the opposite on all three.
    EXPECT_EQ(offered, (std::vector<Offered>{{true, true, false}, {false, false, true}}));
}

}  // namespace
