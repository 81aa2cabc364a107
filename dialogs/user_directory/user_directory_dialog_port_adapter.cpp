/*
 * Runs the User Directory's two modal dialogs over the stored parent and turns what they return
 * into the port's result structs. The list dialog edits the document's list in place. The add
 * dialog is filled from the preset and, on OK, gives back its name as UTF-8 with its flags and
 * mask.
 */
#include "dialogs/user_directory/user_directory_dialog_port_adapter.h"

#include "dialogs/user_directory/add_user_chord_dialog.h"
#include "dialogs/user_directory/user_directory_dialog.h"
#include "platform/qt_text.h"

namespace dialogs {

ports::UserDirectoryResult UserDirectoryDialogPortAdapter::RunUserDirectory(UserDirList& userDir)
{
    UserDirectoryDialog dialog(userDir, m_parent);
    const bool ok = dialog.DoModal() == QDialog::Accepted;
    // Edits made to the list stay whether or not OK closed the dialog, because the model works on
    // the document's list itself.
    return {ok, dialog.Model().ChosenMask(), dialog.Model().ChosenFlags()};
}

ports::UserChordResult UserDirectoryDialogPortAdapter::RunAddUserChord(const ports::UserChordPreset& preset)
{
    AddUserChordDialog dialog(m_parent);
    dialog.modifyMode = preset.modifyMode;
    dialog.lock = preset.lock;
    dialog.checks = preset.checks;
    dialog.name = platform::ToQString(preset.name);
    if (dialog.DoModal() != QDialog::Accepted)
        return {};
    return {true, platform::ToUtf8(dialog.name), dialog.resultFlags, dialog.resultMask};
}

}  // namespace dialogs
