/*
 * Implements the document's size and language dialog port with Qt dialogs. The adapter keeps the
 * parent widget each dialog is created over.
 */
#pragma once
#include "document/size_language_dialog_port.h"

class QWidget;

namespace dialogs {

// The two dialogs, run modally over parent.
class SizeLanguageDialogPortAdapter : public ports::SizeLanguageDialogPort {
public:
    explicit SizeLanguageDialogPortAdapter(QWidget* parent = nullptr) : m_parent(parent) {}

    ports::SizeDialogResult RunSizeDialog(int sizeIndex) override;
    ports::LanguageDialogResult RunLanguageDialog(int german) override;

private:
    // Not owned, and may be null.
    QWidget* m_parent;
};

}  // namespace dialogs
