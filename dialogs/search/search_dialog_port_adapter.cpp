/*
 * Runs the search sheet and the Chord Directory modally over the stored parent. Presets are copied
 * in, and the dialogs' final state is copied out into the port's result types.
 */
#include "dialogs/search/search_dialog_port_adapter.h"

#include "dialogs/search/chord_directory_dialog.h"
#include "dialogs/search/search_sheet.h"

namespace dialogs {

ports::SearchSheetResult SearchDialogPortAdapter::RunSearchSheet(const ports::SearchSheetPreset& preset,
                                                                 UserDirList& userDir)
{
    SearchSheet sheet(preset, userDir, m_parent);
    const int result = sheet.DoModal();
    // The sheet builds its own result from the modal return code.
    return sheet.Result(result);
}

ports::ChordDirectoryResult SearchDialogPortAdapter::RunChordDirectory(const ports::ChordDirectoryPreset& preset)
{
    ChordDirectoryDialog dialog(m_parent);
    dialog.rootPage = preset.rootPage;
    dialog.chosenType = preset.chordType;
    dialog.shortNames = preset.shortNames;
    const int result = dialog.DoModal();
    // Root page, type and short-names choice are returned even on cancel. Only the first field
    // tells whether to use them.
    return {result == QDialog::Accepted, dialog.rootPage, dialog.chosenType, dialog.shortNames};
}

}  // namespace dialogs
