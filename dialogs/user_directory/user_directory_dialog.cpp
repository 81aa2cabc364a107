/*
 * Lists the User Directory's chords by name and lets the user add, modify and delete them, while
 * the model holds the entries and the chosen one. Each list line stores its entry's index in
 * kEntryRole, so a selection maps to the right entry even when names repeat. After a delete, the
 * stored indexes above the removed one are shifted down to stay in step. List rebuilds run under a
 * QSignalBlocker so OnSelchangeList never sees intermediate states. OK is refused with a message
 * while the model reports a reason.
 */
#include "dialogs/user_directory/user_directory_dialog.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "dialogs/user_directory/add_user_chord_dialog.h"
#include "dialogs/user_directory/user_directory_templates.h"
#include "platform/dialog_runner.h"
#include "platform/list_boxes.h"
#include "platform/qt_text.h"

namespace dialogs {

UserDirectoryDialog::UserDirectoryDialog(UserDirList& userDir, QWidget* parent)
    : TemplateDialog(kUserDirectoryTemplate, parent), m_model(userDir)
{
}

void UserDirectoryDialog::BindControls()
{
    // m_list must be set here, since OnInitDialog and every handler use it.
    m_list = Control<QListWidget>(id::kUserDirList);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &UserDirectoryDialog::OnSelchangeList);
    // A double click goes through OnOK, so the model's refusal check still applies.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
    connect(Control<QPushButton>(id::kUserDirAdd), &QPushButton::clicked, this, &UserDirectoryDialog::OnAdd);
    connect(Control<QPushButton>(id::kUserDirModify), &QPushButton::clicked, this, &UserDirectoryDialog::OnModify);
    connect(Control<QPushButton>(id::kUserDirDelete), &QPushButton::clicked, this, &UserDirectoryDialog::OnDelete);
}

namespace {

// A line's entry by its index in the list: names alone may repeat.
constexpr int kEntryRole = Qt::UserRole;

int EntryOf(const QListWidgetItem& line)
{
    bool ok = false;
    const int index = line.data(kEntryRole).toInt(&ok);
    // -1 when the line holds no integer index.
    return ok ? index : -1;
}

}  // namespace

bool UserDirectoryDialog::OnInitDialog()
{
    TemplateDialog::OnInitDialog();
    {
        // Blocked while filling so no selection reaches the model. The selection is cleared before
        // the blocker ends.
        const QSignalBlocker blocker(m_list);
        for (int i = 0; i < static_cast<int>(m_model.List().size()); ++i)
            AddLine(i);
        platform::SetCurSel(*m_list, -1);
    }
    EnableEditing();
    m_list->setFocus();
    return true;
}

QListWidgetItem* UserDirectoryDialog::SelectedLine() const
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    // Only the first selected line is used.
    return selected.isEmpty() ? nullptr : selected.front();
}

QListWidgetItem* UserDirectoryDialog::RequireSelectedLine() const
{
    QListWidgetItem* line = SelectedLine();
    // Shows the no-selection message, and callers must still check for null.
    if (!line)
        platform::MessageBox(QString::fromLatin1(kNoSelection));
    return line;
}

void UserDirectoryDialog::EnableEditing()
{
    // Modify and Delete need at least one entry. Add is never disabled here.
    EnableControl(id::kUserDirModify, !m_model.Empty());
    EnableControl(id::kUserDirDelete, !m_model.Empty());
}

void UserDirectoryDialog::ShowNotes()
{
    platform::SetControlText(Control(id::kUserChordNotes), platform::ToQString(m_model.ChosenNotes()));
}

int UserDirectoryDialog::AddLine(int index)
{
    // Uses the row AddString reports for the new line, then tags that line with the entry index.
    const int at = platform::AddString(*m_list, platform::ToQString(m_model.Entry(index)->GetName()));
    m_list->item(at)->setData(kEntryRole, index);
    return at;
}

void UserDirectoryDialog::OnSelchangeList()
{
    const QListWidgetItem* line = SelectedLine();
    // No selection is passed as -1.
    m_model.Select(line ? EntryOf(*line) : -1);
    ShowNotes();
}

void UserDirectoryDialog::OnAdd()
{
    AddUserChordDialog add(this);
    if (add.DoModal() != QDialog::Accepted)
        return;
    // The model returns the new entry's index, which the new line is tagged with and then
    // selected.
    const int index = m_model.Add(platform::ToUtf8(add.name), add.Value());
    platform::SetCurSel(*m_list, AddLine(index));
    EnableEditing();
    ShowNotes();
}

void UserDirectoryDialog::OnModify()
{
    const QListWidgetItem* line = RequireSelectedLine();
    if (!line)
        return;
    const int row = m_list->row(line);
    const int index = EntryOf(*line);
    const CUdir* entry = m_model.Entry(index);
    if (!entry)
        return;
    // Chosen before the dialog runs, so the model's current entry is the one being edited.
    m_model.Select(index);
    AddUserChordDialog modify(this);
    modify.modifyMode = true;
    modify.name = platform::ToQString(entry->GetName());
    // The dialog's boxes start from the entry's mask and flags.
    modify.checks = notes::NoteChecksFromChord(entry->Mask(), entry->Flags());
    if (modify.DoModal() != QDialog::Accepted)
        return;
    // If the model rejects the change, the list stays untouched.
    if (!m_model.Modify(index, platform::ToUtf8(modify.name), modify.Value()))
        return;
    {
        const QSignalBlocker blocker(m_list);
        // The old line is replaced by a fresh one for the same index with signals blocked.
        // ShowNotes below then refreshes the notes that the blocked handler would have shown.
        delete m_list->takeItem(row);
        platform::SetCurSel(*m_list, AddLine(index));
    }
    ShowNotes();
}

void UserDirectoryDialog::OnDelete()
{
    const QListWidgetItem* line = RequireSelectedLine();
    if (!line)
        return;
    if (m_model.Empty())
        return;
    // Index and row are read before Delete, because the line is removed afterwards.
    const int index = EntryOf(*line);
    const int row = m_list->row(line);
    if (!m_model.Delete(index))
        return;
    {
        // Qt would move the selection to a neighbour; nothing is chosen now.
        const QSignalBlocker blocker(m_list);
        delete m_list->takeItem(row);
        // Renumbers lines above the removed entry to follow the model's closed gap. For example,
        // deleting 2 turns stored 3 and 4 into 2 and 3.
        for (int i = 0; i < m_list->count(); ++i) {
            QListWidgetItem* other = m_list->item(i);
            const int entry = EntryOf(*other);
            if (entry > index)
                other->setData(kEntryRole, entry - 1);
        }
        platform::SetCurSel(*m_list, -1);
    }
    // Nothing is chosen now, so the notes text is emptied.
    platform::SetControlText(Control(id::kUserChordNotes), QString());
    EnableEditing();
}

void UserDirectoryDialog::OnOK()
{
    // A non-null text is the reason to stay open, and it is shown as given.
    if (const char* refusal = m_model.OkRefusal()) {
        platform::MessageBox(QString::fromLatin1(refusal));
        return;
    }
    TemplateDialog::OnOK();
}

}  // namespace dialogs
