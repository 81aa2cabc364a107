#pragma once
#include <functional>

#include "document/options_dialog_port.h"

class QWidget;

namespace dialogs {

// The document's way to the Options sheet, run modally over parent.
class OptionsDialogPortAdapter : public ports::OptionsDialogPort {
public:
    explicit OptionsDialogPortAdapter(QWidget* parent = nullptr) : m_parent(parent) {}

    ports::OptionsResult RunOptionsSheet(const ports::OptionsPreset& preset,
                                         const std::function<void(const ports::OptionsValues&)>& applyNow) override;

private:
    QWidget* m_parent;
};

}  // namespace dialogs
