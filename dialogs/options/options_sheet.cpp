/*
 * Builds the Options sheet over its own copy of the preset's values and gives each page a
 * reference into that copy. Result reports that copy with the last page shown and whether the
 * sheet was accepted. Apply Now pulls the active page's controls into the copy, lets each created
 * page run its apply step, hands the copy to the callback and clears every page's modified flag.
 */
#include "dialogs/options/options_sheet.h"

#include "dialogs/options/display_page.h"
#include "dialogs/options/general_page.h"
#include "dialogs/options/html_applet_page.h"
#include "dialogs/options/midi_out_page.h"
#include "dialogs/options/scratch_pad_page.h"
#include "dialogs/options/sound_page.h"
#include "dialogs/options/tuning_page.h"

namespace dialogs {

OptionsSheet::OptionsSheet(const ports::OptionsPreset& preset, ApplyNow applyNow, QWidget* parent)
    : PropertySheet(QStringLiteral("Options"), preset.startPage, false, parent), m_values(preset.values),
      m_applyNow(std::move(applyNow))
{
    // Page order sets the indexes. Only with allPages do they match OptionsPage; without Tuning
    // and General, Sound drops from 5 to 3 and MIDI Out from 6 to 4.
    AddPage(new ScratchPadPage(m_values.pad));
    if (preset.allPages)
        AddPage(new TuningPage(m_values.tuning, preset.midi));
    AddPage(new HtmlAppletPage(m_values.html));
    AddPage(new DisplayPage(m_values.display));
    if (preset.allPages)
        AddPage(new GeneralPage(m_values.general));
    AddPage(new SoundPage(m_values.sound, preset.midi));
    AddPage(new MidiOutPage(m_values.midiOut, preset.midi));
}

ports::OptionsResult OptionsSheet::Result(int dialogResult) const
{
    return {dialogResult == QDialog::Accepted, m_nLastPage, m_values};
}

void OptionsSheet::done(int result)
{
    PropertySheet::done(result);
    // A negative or out-of-range index leaves m_nLastPage as it was, so the next preset's start
    // page stays a real page.
    if (LastActiveIndex() >= 0 && LastActiveIndex() < GetPageCount())
        m_nLastPage = LastActiveIndex();
}

bool OptionsSheet::OnApplyNow()
{
    // The framework has shown why the values were refused; the pages stay modified.
    if (platform::PropertyPage* active = GetActivePage(); active && !active->UpdateData(true))
        return false;
    // The Sound page sets the output to what is about to be applied.
    for (int i = 0; i < GetPageCount(); ++i) {
        if (GetPage(i)->IsCreated())
            GetPage(i)->OnApply();
    }
    // An empty callback is allowed. The values are still taken and the pages are still marked
    // unmodified.
    if (m_applyNow)
        m_applyNow(m_values);
    for (int i = 0; i < GetPageCount(); ++i)
        GetPage(i)->SetModified(false);
    return true;
}

}  // namespace dialogs
