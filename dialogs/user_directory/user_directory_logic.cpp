/*
 * Holds the widget-free part of the User Directory dialogs: the note text of a stored chord value,
 * the check the add dialog makes at OK, and the list model. The model edits the document's list
 * through the engine's functions and keeps track of the chosen value that OK hands back. Each
 * model operation first resolves its index with Entry, so an index out of range leaves the list
 * unchanged.
 */
#include "dialogs/user_directory/user_directory_logic.h"

#include "dialogs/common/name_validator.h"

namespace dialogs {

std::string UserChordNotes(UdirChordValue value)
{
    // The boxes run from A up with each flat after its sharp.
    const notes::NoteChecks checks = notes::NoteChecksFromChord(UdirMask(value), UdirFlags(value));
    std::string text;
    for (int i = 0; i < notes::kNoteBoxCount; ++i) {
        if (checks[static_cast<std::size_t>(i)])
            text += notes::kNoteBoxes[static_cast<std::size_t>(i)].caption;
    }
    return text;
}

UserChordOk CheckUserChord(std::string_view name, const NoteBoxLogic& boxes, int lock)
{
    UserChordOk ok;
    // A name that is empty once filtered is refused before the notes are looked at.
    ok.name = AllowedName(name);
    if (ok.name.empty()) {
        ok.refusal = kNoChordName;
        return ok;
    }
    // When the caller has fixed the notes, an empty set is not refused and goes on to the mask and
    // flags.
    if (boxes.Count() == 0 && !(lock & notes::kNotesFixed)) {
        ok.refusal = kNoNotesSelected;
        return ok;
    }
    ok.mask = notes::MaskFromNoteChecks(boxes.Checks());
    ok.flags = notes::FlatFlagsFromNoteChecks(boxes.Checks());
    return ok;
}

const CUdir* UserDirectoryModel::Entry(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_list.size())
        return nullptr;
    return &m_list[static_cast<std::size_t>(index)];
}

void UserDirectoryModel::Select(int index)
{
    const CUdir* entry = Entry(index);
    m_chosen = entry ? entry->m_nValue : 0;
}

int UserDirectoryModel::Add(const std::string& name, UdirChordValue value)
{
    engine::AddUserChord(m_list, name, value);
    m_chosen = value;
    return static_cast<int>(m_list.size()) - 1;
}

bool UserDirectoryModel::Modify(int index, const std::string& name, UdirChordValue value)
{
    const CUdir* entry = Entry(index);
    if (!entry)
        return false;
    const bool changed = entry->m_strName != name || entry->m_nValue != value;
    if (changed)
        engine::ModifyUserChord(m_list, static_cast<std::size_t>(index), name, value);
    // Read through the entry after the change, so the chosen value is the entry's current value,
    // new or unchanged.
    m_chosen = entry->m_nValue;
    return changed;
}

bool UserDirectoryModel::Delete(int index)
{
    // Cleared first, so even an index with no entry leaves nothing chosen and makes OkRefusal
    // refuse OK.
    m_chosen = 0;
    if (!Entry(index))
        return false;
    engine::DeleteUserChord(m_list, static_cast<std::size_t>(index));
    return true;
}

}  // namespace dialogs
