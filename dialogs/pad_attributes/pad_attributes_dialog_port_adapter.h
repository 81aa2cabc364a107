/*
 * Adapts the document's pad attributes port to the Qt dialog. It keeps only the parent widget,
 * which each run passes to the dialog it creates.
 */
#pragma once
#include "document/pad_attributes_dialog_port.h"

class QWidget;

namespace dialogs {

// The view's way to the dialog.
class PadAttributesDialogPortAdapter : public ports::PadAttributesDialogPort {
public:
    explicit PadAttributesDialogPortAdapter(QWidget* parent = nullptr) : m_parent(parent) {}
    ports::PadAttributesResult RunPadChordAttributes(const ports::PadAttributesPreset& preset) override;

private:
    // Not owned, and may be null.
    QWidget* m_parent;
};

}  // namespace dialogs
