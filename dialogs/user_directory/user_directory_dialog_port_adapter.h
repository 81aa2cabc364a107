/*
 * Connects the document's User Directory dialog port to the Qt dialogs, keeping only the parent
 * widget that each dialog is shown over.
 */
#pragma once
#include "document/user_directory_dialog_port.h"

class QWidget;

namespace dialogs {

// The User Directory's dialogs, run modally over parent.
class UserDirectoryDialogPortAdapter : public ports::UserDirectoryDialogPort {
public:
    explicit UserDirectoryDialogPortAdapter(QWidget* parent = nullptr) : m_parent(parent) {}

    ports::UserDirectoryResult RunUserDirectory(UserDirList& userDir) override;
    ports::UserChordResult RunAddUserChord(const ports::UserChordPreset& preset) override;

private:
    QWidget* m_parent;
};

}  // namespace dialogs
