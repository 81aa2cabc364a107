/*
 * Runs the options request as a modal OptionsSheet on the stored parent and turns the dialog's
 * return code into the port's result.
 */
#include "dialogs/options/options_dialog_port_adapter.h"

#include "dialogs/options/options_sheet.h"

namespace dialogs {

ports::OptionsResult OptionsDialogPortAdapter::RunOptionsSheet(
    const ports::OptionsPreset& preset, const std::function<void(const ports::OptionsValues&)>& applyNow)
{
    OptionsSheet sheet(preset, applyNow, m_parent);
    const int result = sheet.DoModal();
    return sheet.Result(result);
}

}  // namespace dialogs
