#pragma once
#include "platform/template_dialog.h"

class QWidget;

namespace dialogs {

// How many chord diagrams stand in a row.
class SizeDialog : public platform::TemplateDialog {
    Q_OBJECT
public:
    explicit SizeDialog(QWidget* parent = nullptr);

    // The radio chosen, a display size's index (-1 none); named for its
    // group box, "Chords per row", it holds no count of chords.
    int m_nChordsPerRow = -1;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};

// English or German note names.
class LanguageDialog : public platform::TemplateDialog {
    Q_OBJECT
public:
    explicit LanguageDialog(QWidget* parent = nullptr);

    int m_bGerman = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};

}  // namespace dialogs
