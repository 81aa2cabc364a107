/*
 * Binds each dialog's single value to its template controls through data exchange: the size as a
 * radio group index and the language as a check box.
 */
#include "dialogs/size_language/size_language_dialogs.h"

#include "dialogs/size_language/size_language_templates.h"

namespace dialogs {

SizeDialog::SizeDialog(QWidget* parent) : TemplateDialog(kSizeTemplate, parent) {}

void SizeDialog::DoDataExchange(platform::DataExchange& dx)
{
    // The group is named by its first radio, kThreePerRow. The value is the index within the
    // group, so 0 means that first radio.
    dx.Radio(id::kThreePerRow, m_nChordsPerRow);
}

LanguageDialog::LanguageDialog(QWidget* parent) : TemplateDialog(kLanguageTemplate, parent) {}

void LanguageDialog::DoDataExchange(platform::DataExchange& dx)
{
    dx.Check(id::kGermanNotes, m_bGerman);
}

}  // namespace dialogs
