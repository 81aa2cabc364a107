/*
 * Runs dialogs modally without an event loop: each dialog is built, shown and handed to the next
 * queued script, while message boxes and standard dialogs are recorded and answered from settings
 * the test makes. The stack of running dialogs lets each message record the innermost dialog it
 * appeared over.
 */
#include "tests/support/scripted_dialog_runner.h"

#include <QAbstractButton>

#include "platform/dialog.h"
#include "platform/template_builder.h"

namespace platform {

int ScriptedDialogRunner::RunModal(Dialog& dialog)
{
    ++dialogsRun;
    // Preset to Rejected, so a dialog that is closed without being accepted, or never touched,
    // reports a cancel.
    dialog.setResult(QDialog::Rejected);
    dialog.Create();
    // Pushed before the script runs, so messages it raises record this dialog, and nested RunModal
    // calls stack above it.
    m_running.push_back(&dialog);
    dialog.show();
    const bool scripted = !m_scripts.empty();
    if (scripted) {
        Script script = std::move(m_scripts.front());
        m_scripts.pop_front();
        script(dialog);
    } else {
        ++unexpectedDialogs;
    }
    // Counted as left open only when a script ran, as an unscripted dialog is already counted as
    // unexpected.
    if (dialog.isVisible()) {
        if (scripted)
            ++dialogsLeftOpen;
        dialog.reject();
        dialog.hide();
    }
    m_running.pop_back();
    return dialog.result();
}

int ScriptedDialogRunner::RunStandardDialog(QDialog& dialog)
{
    standardDialogs.push_back(QString::fromLatin1(dialog.metaObject()->className()));
    return onStandardDialog ? onStandardDialog(dialog) : standardAnswer;
}

void ScriptedDialogRunner::ShowMessage(QWidget*, const QString& caption, const QString& text, MessageIcon icon)
{
    messages.push_back({caption, text, icon, Current(), {}});
    if (onMessage)
        onMessage(messages.back());
}

int ScriptedDialogRunner::AskMessage(QWidget*, const QString& caption, const QString& text, MessageIcon icon,
                                     const QStringList& buttons, int escape)
{
    messages.push_back({caption, text, icon, Current(), buttons});
    // A copy, which stays valid even if a handler adds messages and the vector grows.
    const Message message = messages.back();
    if (onMessage)
        onMessage(message);
    if (onChoice)
        return onChoice(message);
    if (choices.empty())
        return escape;
    const int choice = choices.front();
    choices.pop_front();
    return choice;
}

void PressOk(Dialog& dialog)
{
    if (QAbstractButton* ok = dialog.OkButton())
        ok->click();
}

void PressCancel(Dialog& dialog)
{
    if (QAbstractButton* cancel = dialog.CancelButton())
        cancel->click();
}

void ClickControl(QWidget& host, int id)
{
    if (auto* button = Control<QAbstractButton>(host, id))
        button->click();
}

}  // namespace platform
