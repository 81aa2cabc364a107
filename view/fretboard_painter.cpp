/*
 * Draws the fretboard view: six strings from the nut across the fret lines, a thick nut, note
 * names at every fret, fret numbers, string labels, the chord title and, on a printed page, the
 * tuning. DrawFretboard runs the steps in a fixed order on one BoardPainter. It selects the note
 * font before the text steps and restores the old font at the end. The title and tuning steps
 * select their own fonts, so they run last. Points are board units times the scale unit, with y
 * negated and then DPI-scaled.
 */
#include "view/fretboard_painter.h"

#include <string>

#include "document/display_sizes.h"
#include "document/kvwin_doc.h"
#include "engine/muldiv.h"
#include "view/view_fonts.h"
#include "view/view_geometry.h"

namespace view {

namespace {

using engine::MulDiv;
using platform::kBlack;
using platform::LogFont;
using platform::Pen;

// The six strings lie 8 units apart from v 28 to v 68. Fret lines start one kFretWidth right of
// the nut at u 26.
constexpr int kBoardTop = 28;
constexpr int kBoardBottom = 68;
constexpr int kNut = 26;
constexpr int kFretWidth = 12;

// One pass over the board: where each unit lands and how text is put there.
class BoardPainter {
public:
    // Scaling is set here, so every later At call follows screen or print mode.
    BoardPainter(platform::Surface& dc, const PaintContext& context)
        : m_dc(dc), m_context(context), m_doc(context.doc), m_dpi(context.dpi), m_s(context.doc.m_nScale),
          // The largest size has no room for the last fret.
          m_bShortBoard(context.doc.m_nScale == document::kThreeARow.scale)
    {
        m_dpi.SetScaling(!m_doc.m_bPrinting);
    }

    void DrawStringsAndFrets();
    void DrawNut();
    void DrawNotesAndFretNumbers();
    void DrawStringNames();
    void DrawChordTitle();
    void DrawTuningLine();

private:
    // Page-level point, with no cell origin, unlike the chord page.
    Point At(int u, int v) const
    {
        Point p{u * m_s, -(v * m_s)};
        m_dpi.ScalePoint(p);
        return p;
    }
    void Line(Point from, Point to)
    {
        m_dc.moveTo(from);
        m_dc.lineTo(to);
    }
    void Text(Point p, const std::string& t)
    {
        if (!t.empty() && !m_dc.textOut(p, t))
            document::ErrorMB(0, "", "");
    }
    // True once a voicing has been found. Only then is the chord title drawn and the note names
    // filtered to the chord.
    bool Found() const { return m_doc.m_nVoicingCount != 0; }

    platform::Surface& m_dc;
    const PaintContext& m_context;
    const CKvwinDoc& m_doc;
    CDpiHelper& m_dpi;
    const int m_s;
    const bool m_bShortBoard;
};

void BoardPainter::DrawStringsAndFrets()
{
    // The short board ends its strings at 198 and has no fret line at 206.
    const int stringEnd = m_bShortBoard ? 198 : 210;
    for (int k = 0; k < kStringCount; ++k)
        Line(At(kNut, kBoardTop + 8 * k), At(stringEnd, kBoardTop + 8 * k));
    // Fret lines at 38, 50 and so on up to 194: fourteen lines after the nut.
    for (int u = kNut + kFretWidth; u <= 194; u += kFretWidth)
        Line(At(u, kBoardTop), At(u, kBoardBottom));
    if (!m_bShortBoard)
        Line(At(206, kBoardTop), At(206, kBoardBottom));
}

void BoardPainter::DrawNut()
{
    // On screen the nut width follows the mean DPI: 20 at 96 by 96, 30 at 144 by 144.
    const int nutWidth = m_doc.m_bPrinting ? 20 : MulDiv(20, m_dpi.GetDpiX() + m_dpi.GetDpiY(), 192);
    const Pen oldPen = m_dc.selectPen(Pen{nutWidth, kBlack});
    Line(At(kNut, kBoardTop), At(kNut, kBoardBottom));
    m_dc.selectPen(oldPen);
}

void BoardPainter::DrawNotesAndFretNumbers()
{
    const int lastFret = m_bShortBoard ? 14 : 15;
    for (int k = 0; k < kStringCount; ++k) {
        // Fret j is written at u = 18 + 12j, so the open-string name (j = 0) lands left of the
        // nut.
        for (int j = 0; j <= lastFret; ++j) {
            const PitchClassMask note = m_doc.noteAt(k, j);
            // Before a voicing is found every name shows; after that, only pitch classes in the
            // chord mask.
            if (!Found() || (note & m_doc.m_wChordMask) != 0) {
                std::string name;
                COLORREF colour = 0;
                m_doc.GetNoteName(note, name, colour, kUseCurrentSpelling, false);
                m_dc.setTextColour(colour);
                // Opaque: each name sits on its own white box over the string.
                Text(At(18 + kFretWidth * j, 26 + 8 * k), name);
            }
            // Fret numbers are written once, during the first string's pass, in black, because
            // each note name may have changed the text colour.
            if (k == 0 && j >= 1) {
                m_dc.setTextColour(kBlack);
                Text(At(18 + kFretWidth * j, 18), std::to_string(j) + ".");
            }
        }
    }
}

void BoardPainter::DrawStringNames()
{
    m_dc.setTextColour(kBlack);
    static const char* const kStringNames[kStringCount] = {"1st", "2nd", "3rd", "4th", "5th", "6th"};
    bool namesOk = true;
    for (int k = 0; k < kStringCount; ++k)
        namesOk = m_dc.textOut(At(6, 26 + 8 * k), kStringNames[k]) && namesOk;
    if (!namesOk)
        document::ErrorMB(0, "", "");
}

void BoardPainter::DrawChordTitle()
{
    if (!Found())
        return;
    const int n = GridDimension(m_doc);
    // The title size follows the grid dimension, as on the chord page: 180*6/n.
    m_dc.selectFont(ViewFont(m_dc, MulDiv(180, 6, n), m_context.faces.header, 550, 0x30));
    Point p{kTitleX, -m_s};
    m_dpi.ScalePoint(p);
    Text(p, m_doc.m_strChordTitle);
}

void BoardPainter::DrawTuningLine()
{
    // Only printed pages get the tuning line, and only when the tuning is not standard.
    if (!m_context.IsPrintingPage())
        return;
    m_dc.selectFont(ViewFont(m_dc, 100, m_context.faces.header, 550, 0x30));
    if (m_doc.m_bStandardTuning)
        return;
    std::string tuning = "Tuning: ";
    for (int k = kStringCount - 1; k >= 0; --k) {
        std::string name;
        COLORREF colour = 0;
        m_doc.GetNoteName(m_doc.noteAt(k, 0), name, colour, 1, false);
        tuning += name + "(" + std::to_string(k + 1) + ")";
    }
    Text({6 * m_s + 1200, -(5 * m_s)}, tuning);
}

}  // namespace

// Steps run in this order: board lines, nut, then the text that shares the note font, then the
// title and tuning with their own fonts, before the old font is restored.
void DrawFretboard(platform::Surface& dc, const PaintContext& context)
{
    BoardPainter board(dc, context);
    board.DrawStringsAndFrets();
    board.DrawNut();
    const int n = GridDimension(context.doc);
    const LogFont oldFont = dc.selectFont(ViewFont(dc, MulDiv(110, 6, n), context.faces.note, 550, 0x30));
    board.DrawNotesAndFretNumbers();
    board.DrawStringNames();
    board.DrawChordTitle();
    board.DrawTuningLine();
    dc.selectFont(oldFont);
}

}  // namespace view
