/*
 * Runs dialogs and message boxes through the runner in force: g_runner when a ScopedDialogRunner
 * has set one, otherwise a function-local ExecDialogRunner made on first use. Each scoped runner
 * restores the one it replaced, so nested scopes unwind in turn. Dialog::DoModal goes through this
 * runner, and RunModal builds the dialog with Create before exec.
 */
#include "platform/dialog_runner.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/dialog.h"
#include "platform/dialog_fit.h"

namespace platform {

namespace {

IDialogRunner* g_runner = nullptr;

ExecDialogRunner& DefaultRunner()
{
    static ExecDialogRunner runner;
    return runner;
}

}  // namespace

int ExecDialogRunner::RunModal(Dialog& dialog)
{
    // Create runs OnCreate only once, so a dialog shown again keeps the controls it built.
    dialog.Create();
    return dialog.exec();
}

int ExecDialogRunner::RunStandardDialog(QDialog& dialog)
{
    return dialog.exec();
}

void ExecDialogRunner::ShowMessage(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon, caption, text,
                    QMessageBox::Ok, parent);
    box.exec();
}

int ExecDialogRunner::AskMessage(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon,
                                 const QStringList& buttons, int escape)
{
    QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon, caption, text,
                    QMessageBox::NoButton, parent);
    QList<QPushButton*> pushButtons;
    for (const QString& label : buttons)
        pushButtons.append(box.addButton(label, QMessageBox::ActionRole));
    if (!pushButtons.isEmpty())
        box.setDefaultButton(pushButtons.first());
    // An out-of-range escape, such as -1, sets no Escape button.
    if (escape >= 0 && escape < pushButtons.size())
        box.setEscapeButton(pushButtons[escape]);
    box.exec();
    const int pressed = pushButtons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    // With the buttons "Save", "Discard" and "Cancel" and escape 2, pressing Discard returns 1,
    // and any close that is not a click on one of these buttons returns 2.
    return pressed >= 0 ? pressed : escape;
}

IDialogRunner& dialogRunner()
{
    return g_runner ? *g_runner : DefaultRunner();
}

ScopedDialogRunner::ScopedDialogRunner(IDialogRunner& runner) : m_previous(g_runner)
{
    g_runner = &runner;
}

ScopedDialogRunner::~ScopedDialogRunner()
{
    g_runner = m_previous;
}

void MessageBox(const QString& text, MessageIcon icon, const QString& caption)
{
    // The box sits over the active modal dialog, or else the active window; with neither, the
    // parent is null.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    dialogRunner().ShowMessage(parent, caption, text, icon);
}

Dialog::Dialog(QWidget* parent) : QDialog(parent) {}

int Dialog::DoModal()
{
    return dialogRunner().RunModal(*this);
}

void Dialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    KeepOnScreen(*this);
}

void Dialog::Create()
{
    if (m_created)
        return;
    m_created = true;
    OnCreate();
}

}  // namespace platform
