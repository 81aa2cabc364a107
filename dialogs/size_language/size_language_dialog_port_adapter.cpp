/*
 * Runs the Size and Language dialogs modally over the stored parent. Each is seeded with the
 * current value, and the result is whether OK was pressed together with the value after the run.
 */
#include "dialogs/size_language/size_language_dialog_port_adapter.h"

#include "dialogs/size_language/size_language_dialogs.h"

namespace dialogs {

ports::SizeDialogResult SizeLanguageDialogPortAdapter::RunSizeDialog(int sizeIndex)
{
    SizeDialog dialog(m_parent);
    dialog.m_nChordsPerRow = sizeIndex;
    const int result = dialog.DoModal();
    // The value is returned even on cancel, so callers must check the flag.
    return {result == QDialog::Accepted, dialog.m_nChordsPerRow};
}

ports::LanguageDialogResult SizeLanguageDialogPortAdapter::RunLanguageDialog(int german)
{
    LanguageDialog dialog(m_parent);
    // An int flag rather than bool, as the check box exchange takes it.
    dialog.m_bGerman = german;
    const int result = dialog.DoModal();
    return {result == QDialog::Accepted, dialog.m_bGerman};
}

}  // namespace dialogs
