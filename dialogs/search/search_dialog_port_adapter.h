/*
 * Implements the document's search dialog port with Qt dialogs. The adapter holds only the parent
 * widget, which each run hands to the dialog it creates.
 */
#pragma once
#include "document/search_dialog_port.h"

class QWidget;

namespace dialogs {

// The search commands' dialogs, run modally over parent.
class SearchDialogPortAdapter : public ports::SearchDialogPort {
public:
    explicit SearchDialogPortAdapter(QWidget* parent = nullptr) : m_parent(parent) {}

    ports::SearchSheetResult RunSearchSheet(const ports::SearchSheetPreset& preset, UserDirList& userDir) override;
    ports::ChordDirectoryResult RunChordDirectory(const ports::ChordDirectoryPreset& preset) override;

private:
    // Not owned, and may be null.
    QWidget* m_parent;
};

}  // namespace dialogs
