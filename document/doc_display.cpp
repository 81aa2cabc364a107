// Display size, paging, the status line and the update rules of the commands
// that depend on them.
#include <cstdio>

#include "document/display_sizes.h"
#include "document/kvwin_doc.h"
#include "engine/muldiv.h"

namespace {

// Formats up to two ints into a 64-byte buffer; snprintf cuts off longer output, and a pattern
// with a single %i ignores b.
std::string format(const char* pattern, int a, int b = 0)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

}  // namespace

void CKvwinDoc::SetSizeIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(document::kDisplaySizes.size()))
        return;
    const document::DisplaySize& size = document::kDisplaySizes[static_cast<std::size_t>(index)];
    m_nScale = size.scale;
    m_nScrollRowChords = size.scrollRowChords;
    m_nChordsPerPage = size.chordsPerPage;
}

// Replaces only the two size bits of the display word. For example, scale 50 has bits 2, so a word
// 0x0007 becomes 0x0003. When the change came from the toolbar box, the box already shows it, so
// only the other path sets the box.
void CKvwinDoc::StoreSizeChoice(bool fromBox)
{
    const document::DisplaySize& size = document::LayoutSizeOf(m_nScale);
    SetExp(static_cast<std::uint16_t>((Exp() & ~document::kSizeBitsMask) | size.sizeBits));
    if (!fromBox)
        SetSizeCombo(size.perRow);
    m_ports.ui->UpdateAllViews();
}

void CKvwinDoc::SetSizeCombo(int chordsPerRow)
{
    m_ports.ui->SetSizeCombo(chordsPerRow);
}

// Stores the choice and repaginates only if the scale actually changed; picking the shown size or
// an invalid index does nothing.
void CKvwinDoc::OnSelchangeSize(int selection)
{
    const int before = m_nScale;
    SetSizeIndex(selection);
    if (m_nScale != before) {
        StoreSizeChoice(true);
        RecountPages();
    }
}

// Bit 0 of the display word chooses the span. The voicing search is run again with the current
// chord mask, so the status line counts the new list.
void CKvwinDoc::ToggleReducedSpan(bool noRedraw)
{
    SetExp(Exp() ^ 1);
    FindVoicings(m_wChordMask);
    if (!noRedraw)
        m_ports.ui->UpdateAllViews();
    UpdateStatusLine();
}

bool CKvwinDoc::IsReducedSpan() const
{
    return (Exp() & 1) == 0;
}

// Rounds up: 17 voicings at 16 a page give 1 + 1 = 2 pages, and zero voicings give zero pages.
// Paging restarts at the first page.
void CKvwinDoc::RecountPages()
{
    const int perPage = document::ChordsPerPageOf(m_nScale);
    m_nPageCount = m_nVoicingCount / perPage + (m_nVoicingCount % perPage != 0 ? 1 : 0);
    m_nPage = 0;
    UpdateStatusLine();
}

// The last page shows the remainder, except that an exact multiple fills it. For example, 32
// voicings at 16 a page on page index 1 give rest 0 and 32 == 2 * 16, so the page shows 16.
int CKvwinDoc::GetChordsOnPage() const
{
    if (m_bScratchPadMode)
        return m_nPadCount;
    if (m_nPage + 1 != m_nPageCount)
        return m_nChordsPerPage;
    const int rest = m_nVoicingCount % m_nChordsPerPage;
    if (rest == 0 && m_nVoicingCount == (m_nPage + 1) * m_nChordsPerPage)
        return m_nChordsPerPage;
    return rest;
}

std::string CKvwinDoc::ComposeTuningText() const
{
    std::string text = "Tuning: ";
    int k = 0;
    // With no screen port or no metrics, the long label stays and k stays 0.
    if (const auto metrics = m_ports.screen ? m_ports.screen->ViewDisplayMetrics() : std::nullopt) {
        // The rounded mean of the two DPIs picks a column: up to 96, up to 120, or above 120.
        const int d = engine::MulDiv(metrics->dpiX + metrics->dpiY, 1, 2);
        const int band = d <= 96 ? 0 : d <= 120 ? 1 : 2;
        const bool large = metrics->desktopWidth >= 1280 && metrics->desktopHeight >= 1024;
        const bool medium = metrics->desktopWidth >= 1024 && metrics->desktopHeight >= 768;
        struct Choice {
            const char* text;
            int k;
        };
        static constexpr Choice kChoices[3][3] = {
            {{"Tuning: ", 0}, {"Tuning: ", 0}, {"Tng: ", 0}},
            {{"Tuning: ", 0}, {"Tng: ", 0}, {"Tng:", 5}},
            {{"Tng: ", 0}, {"Tng:", 6}, {"Tng:", 10}},
        };
        // The row comes from the desktop size, largest first. A 1024x768 desktop at 120 DPI picks
        // row 1, column 1: "Tng: " with k 0. Smaller desktops and higher DPI give shorter text and
        // a larger k.
        const Choice& c = kChoices[large ? 0 : medium ? 1 : 2][band];
        text = c.text;
        k = c.k;
    }

    std::string name;
    COLORREF colour = 0;
    // Adds the open-string note of each string, from index 5 down to 0.
    for (int s = 5; s >= 0; --s) {
        // Padded to two characters, so "E" reads "E " and "C#" fills its column.
        text +=
            GetNoteName(*m_aFretNotes.At(static_cast<std::uint16_t>(s), 0), name, colour, kUseCurrentSpelling, true);
    }

    if (m_bScratchPadMode) {
        if (m_nPadCount != 0)
            text += format("  No.: %i", m_nPadCount);
    } else if (m_nVoicingCount != 0) {
        // A k above 0 shortens the counts. After the decrement, a k of 10 becomes 9, which writes
        // " I:" and leaves k at 6. A smaller k writes " Inv: ". Any k still above 0 then picks "Pg
        // n/m" instead of "Page n of m".
        if (k > 0 && m_bChordDisplay) {
            --k;
            if (k > 6) {
                text += format(" I:%i", m_nVoicingCount);
                k -= 3;
            } else {
                text += format(" Inv: %i", m_nVoicingCount);
            }
        } else {
            text += format("  Inv: %i", m_nVoicingCount);
        }
        if (m_bChordDisplay)
            text += format(k == 0 ? "   Page %i of %i" : "  Pg %i/%i", m_nPage + 1, m_nPageCount);
    }
    return text;
}

std::string CKvwinDoc::WindowTitle() const
{
    return m_bScratchPadMode ? std::string("Scratch Pad") : m_strChordTitle;
}

// Selection rectangles are cleared and command states refreshed even without a status bar; the
// return value only says whether the panes and title were set.
bool CKvwinDoc::UpdateStatusLine()
{
    const std::string tuning = ComposeTuningText();
    ClearSelectionRects();
    const std::string title = WindowTitle();
    m_ports.ui->RefreshCommandStates();
    if (!m_ports.ui->HasStatusBar())
        return false;
    m_ports.ui->SetStatusPane(1, title);
    m_ports.ui->SetTitle(title);
    m_ports.ui->SetStatusPane(2, tuning);
    return true;
}

void CKvwinDoc::OnUpdateViewFirstPage(CCmdUI& ui) const
{
    ui.Enable(!m_bScratchPadMode && m_nPage != 0 && m_bChordDisplay);
}

void CKvwinDoc::OnUpdateViewPreviousPage(CCmdUI& ui) const
{
    ui.Enable(!m_bScratchPadMode && m_nPageCount >= 2 && m_nPage != 0 && m_bChordDisplay);
}

void CKvwinDoc::OnUpdateViewNextPage(CCmdUI& ui) const
{
    // Next needs a later page: with 3 pages, it is off on page index 2.
    ui.Enable(!m_bScratchPadMode && m_nPage + 1 != m_nPageCount && m_nPageCount >= 2 && m_bChordDisplay);
}

void CKvwinDoc::OnUpdateEditCopy(CCmdUI& ui) const
{
    ui.Enable(m_mark.marked);
}

void CKvwinDoc::OnUpdateViewScratchPad(CCmdUI& ui) const
{
    ui.SetCheck(m_bScratchPadMode);
}

void CKvwinDoc::OnUpdateSearch(CCmdUI& ui) const
{
    ui.Enable(!m_bScratchPadMode);
}

void CKvwinDoc::OnUpdateEditCopyToScratchPad(CCmdUI& ui) const
{
    ui.Enable(m_mark.marked && m_bChordDisplay && !m_bScratchPadMode);
}

void CKvwinDoc::OnUpdateEditCutFromScratchPad(CCmdUI& ui) const
{
    ui.Enable(m_mark.marked && m_bScratchPadMode);
}

void CKvwinDoc::OnUpdateEditAttributesOfScratchPadChord(CCmdUI& ui) const
{
    ui.Enable(m_mark.marked && m_bScratchPadMode && m_nPadCount != 0);
}

void CKvwinDoc::OnUpdateFileLoadHtmlToScratchPad(CCmdUI& ui) const
{
    ui.Enable(m_bScratchPadMode);
}

void CKvwinDoc::OnUpdateReducedSpan(CCmdUI& ui) const
{
    ui.SetCheck(IsReducedSpan());
    ui.Enable(!m_bScratchPadMode);
}
