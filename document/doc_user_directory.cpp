// Where the document keeps its User Directory file.
#include "document/docs_folder.h"
#include "document/file_dialog_port.h"
#include "document/kvwin_doc.h"
#include "document/user_directory_file.h"

namespace {

// Reports no documents folder, for loading when the document has no docs port.
struct NoDocsFolder : DocsFolder {
    std::optional<std::string> DocumentsFolder() const override { return std::nullopt; }
};

// The buttons of the box at close, in the order of kUserDirGoBack and the rest.
enum CloseChoice { kGoBack, kSaveElsewhere, kCloseWithoutSaving };

}  // namespace

void CKvwinDoc::ReadUserDirectory()
{
    static const NoDocsFolder kNone;
    if (document::LoadUserDirectory(*this, m_ports.docs ? *m_ports.docs : kNone) == UserDirResult::FileError)
        m_ports.ui->MessageBox(std::string(kUserDirFileError), ports::MessageIcon::Warning);
}

bool CKvwinDoc::WriteUserDirectory()
{
    files::FileFailure why;
    if (document::SaveUserDirectory(*this, &why) == UserDirResult::Ok)
        return true;
    m_ports.ui->MessageBox(document::UserDirNotSavedText(m_strUserDirFile, why), ports::MessageIcon::Warning);
    return false;
}

// Tries to save first and asks only on failure. Going back returns false and keeps the list.
// Closing without saving, or a successful save elsewhere, clears the list in memory and returns
// true.
bool CKvwinDoc::CloseUserDirectory()
{
    files::FileFailure why;
    if (document::SaveUserDirectory(*this, &why) == UserDirResult::Ok)
        return true;
    const std::vector<std::string> choices = {std::string(kUserDirGoBack), std::string(kUserDirSaveElsewhere),
                                              std::string(kUserDirCloseWithoutSaving)};
    std::string where = m_strUserDirFile;
    // Repeats until a choice ends it; a failed save elsewhere asks again, naming the new path and
    // its failure.
    for (;;) {
        const int choice = m_ports.ui->ChoiceBox(document::UserDirNotSavedText(where, why), ports::MessageIcon::Warning,
                                                 choices, kGoBack);
        if (choice == kCloseWithoutSaving) {
            m_listUserDir.clear();
            return true;
        }
        // Any value other than the three choices, such as a closed box, counts as going back.
        if (choice != kSaveElsewhere)
            return false;
        const std::optional<std::string> path =
            m_ports.fileDialogs ? m_ports.fileDialogs->GetSavePath(
                std::string(kUserDirFileName), std::string(kUserDirFileSuffix), std::string(kUserDirFileFilter))
                                : std::nullopt;
        // Cancelled: the same question again.
        if (!path)
            continue;
        if (document::SaveUserDirectoryAs(m_listUserDir, *path, &why) == UserDirResult::Ok) {
            m_listUserDir.clear();
            return true;
        }
        where = *path;
    }
}
