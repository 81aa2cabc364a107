/*
 * Runs the pad attributes dialog modally over the stored parent and turns its outcome into a port
 * result that carries the edited values only when the user accepted.
 */
#include "dialogs/pad_attributes/pad_attributes_dialog_port_adapter.h"

#include "dialogs/pad_attributes/pad_attributes_dialog.h"

namespace dialogs {

ports::PadAttributesResult PadAttributesDialogPortAdapter::RunPadChordAttributes(
    const ports::PadAttributesPreset& preset)
{
    PadAttributesDialog dialog(preset, m_parent);
    ports::PadAttributesResult result;
    // On cancel, ok is false and result.values keeps its default state.
    result.ok = dialog.DoModal() == QDialog::Accepted;
    if (result.ok)
        result.values = dialog.Values();
    return result;
}

}  // namespace dialogs
