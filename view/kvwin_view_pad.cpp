// Scratch Pad editing on the marked block.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "document/kvwin_doc.h"
#include "document/pad_attributes_dialog_port.h"
#include "document/persistent_settings.h"
#include "document/text_decoding.h"
#include "view/hit_test.h"
#include "view/kvwin_view.h"
#include "view/rect_helpers.h"
#include "view/view_geometry.h"

namespace {

constexpr const char* kMarkWholeChordText = "To copy chord to Scratch Pad\nyou must mark the whole chord.\n";
constexpr const char* kPadFullText =
    "Scratch Pad full.\nTo free up space go into Scratch Pad\nand select View -> Clear\n"
    "or mark unwanted chords and cut.\n";
constexpr const char* kMarkChordToEditText =
    "To edit the attribute of the chord\nyou must mark the whole chord.\n"
    "Shortcut: Left mouse button double click just above chord frame.";
constexpr std::size_t kCopiedNameLength = 14;

}  // namespace

CKvwinView::PadOperationResult CKvwinView::ScratchPadOperation(PadOperation type)
{
    // Refusals come first, so an empty or full Scratch Pad is reported without reading the mark.
    if (const std::optional<PadOutcome> refused = RefusePadOperation(type))
        return {*refused};
    const std::vector<int> cells = WhollyMarkedChords(type);
    // Nothing wholly marked gives NoWholeChordMarked for every operation, the drag list included.
    if (cells.empty())
        return {PadOutcome::NoWholeChordMarked};
    switch (type) {
    case PadOperation::Copy: CopyCellsToScratchPad(cells); break;
    case PadOperation::Cut: CutCellsFromScratchPad(cells); break;
    // Finding a chord changes nothing; the caller takes firstCell from the result.
    case PadOperation::FindChordToEdit: break;
    case PadOperation::BuildDragList: AppendRunToDragList(cells); break;
    }
    return {PadOutcome::Done, cells.front()};
}

std::optional<CKvwinView::PadOutcome> CKvwinView::RefusePadOperation(PadOperation type) const
{
    // Copy reads chords from the chord page, so it needs voicings and room in the pad; every other
    // operation works on pad chords and needs at least one.
    if (type == PadOperation::Copy) {
        if (m_doc.m_nVoicingCount <= 0)
            return PadOutcome::NoWholeChordMarked;
        if (m_doc.m_nPadCount >= pad::kMaxChords)
            return PadOutcome::ScratchPadFull;
    } else if (m_doc.m_nPadCount <= 0) {
        return PadOutcome::NoWholeChordMarked;
    }
    return std::nullopt;
}

std::vector<int> CKvwinView::WhollyMarkedChords(PadOperation type)
{
    // The marked block as it was painted: the view's size unit, 96-dpi layout units.
    const int n = view::GridDimension(m_nScale);
    // In the Scratch Pad only filled rows count, rounded up: with n = 5 and 7 pad chords, (7 + 4)
    // / 5 = 2 rows; a chord page always has n rows.
    const int rows = m_doc.m_bScratchPadMode ? (m_doc.m_nPadCount + n - 1) / n : n;
    // Copy is marked on a chord page, whose rows have another height than the pad's.
    const int rowHeight = type == PadOperation::Copy ? view::kChordRowHeight : view::kPadRowHeight;
    const Rect hit = m_doc.m_mark.hit.normalized();
    // The hit rectangle already includes the scroll taken when the band ended, so no further
    // scroll is added here.
    const Point topLeft = ToLayout(hit.topLeft(), {});
    const Point bottomRight = ToLayout(hit.bottomRight(), {});
    return view::WhollyMarkedCells({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, m_nScale, n, rows, rowHeight,
                                   m_doc.GetChordsOnPage());
}

void CKvwinView::CopyCellsToScratchPad(const std::vector<int>& cells)
{
    const PersistentSettings* settings = m_doc.StoredSettings();
    // With no stored settings the name-shown flag defaults to 1.
    const auto nameShown = static_cast<std::uint16_t>(settings != nullptr ? settings->m_nChdtitle : 1);
    const std::string title = document::utf8Prefix(m_doc.m_strChordTitle, kCopiedNameLength);
    const int n = view::GridDimension(m_nScale);
    // Cells are indices on the shown page; adding page * n * n gives the voicing index, so with n
    // = 5 cell 3 on page 2 reads voicing 53.
    const int pageStart = m_doc.m_nPage * n * n;
    int copied = 0;
    for (const int cell : cells) {
        // A copy that fills the pad stops here, keeps the chords that fit and still reports Done.
        if (m_doc.m_nPadCount >= pad::kMaxChords)
            break;
        const VoicingRow voicing = m_doc.GetVoicing(cell + pageStart);
        // A new chord has no fingers, no X marks and no second name, whatever
        // a cut left in the row.
        ScratchPadChordRow row;
        std::copy(voicing.begin(), voicing.end(), row.w.begin());
        row.w[pad::FlatFlags] = m_doc.m_wFlatFlags;
        row.w[pad::NameShown] = nameShown;
        const int i = m_doc.m_nPadCount;
        m_doc.SetPadRow(i, row);
        // Names are numbered from 1 within one copy: title "C7" copied from two cells gives "C7_1"
        // and "C7_2".
        m_doc.m_astrPadNames[static_cast<std::size_t>(i)] = title + "_" + std::to_string(++copied);
        m_doc.m_astrPadNames2[static_cast<std::size_t>(i)].clear();
        ++m_doc.m_nPadCount;
    }
}

void CKvwinView::CutCellsFromScratchPad(const std::vector<int>& cells)
{
    const auto listed = [&cells](int i) { return std::find(cells.begin(), cells.end(), i) != cells.end(); };
    int removed = 0;
    // Rows are compacted in place from the first listed cell, each kept row moving down by the
    // number of cut rows before it: cutting {1, 3} from 5 chords moves row 2 to 1 and row 4 to 2,
    // leaving 3.
    for (int i = cells.front(); i < m_doc.m_nPadCount && i < pad::kMaxChords; ++i) {
        if (listed(i)) {
            ++removed;
        } else if (removed != 0) {
            const auto to = static_cast<std::size_t>(i - removed);
            const auto from = static_cast<std::size_t>(i);
            m_doc.SetPadRow(i - removed, m_doc.GetPadRow(i));
            m_doc.m_astrPadNames[to] = m_doc.m_astrPadNames[from];
            m_doc.m_astrPadNames2[to] = m_doc.m_astrPadNames2[from];
        }
    }
    // Rows past the new count keep their old contents; a later copy overwrites a reused row whole.
    m_doc.m_nPadCount -= removed;
}

void CKvwinView::AppendRunToDragList(const std::vector<int>& cells)
{
    // One unbroken run from the first marked chord: a drop moves it as a block.
    int next = cells.front();
    // The run ends at the first gap or at the pad's end: cells {2, 3, 5} add only 2 and 3. The
    // list is appended to, and DropDraggedChords clears it after the drop.
    for (const int cell : cells) {
        if (cell != next || cell >= m_doc.m_nPadCount || cell >= pad::kMaxChords)
            break;
        m_abDragList.push_back(static_cast<std::uint8_t>(cell));
        ++next;
    }
}

void CKvwinView::OnEditCopyToScratchPad()
{
    const PadOutcome outcome = ScratchPadOperation(PadOperation::Copy).outcome;
    auto* ui = m_doc.GetPorts().ui;
    if (ui == nullptr)
        return;
    // The copy has already happened; without a ui port its messages are just skipped, and Done
    // shows none.
    if (outcome == PadOutcome::NoWholeChordMarked)
        ui->MessageBox(kMarkWholeChordText);
    else if (outcome == PadOutcome::ScratchPadFull)
        ui->MessageBox(kPadFullText);
}

void CKvwinView::OnEditCutFromScratchPad()
{
    // Only a cut that removed chords repaints the views and updates the status line.
    if (ScratchPadOperation(PadOperation::Cut).outcome != PadOutcome::Done)
        return;
    UpdateAllViews();
    m_doc.UpdateStatusLine();
}

void CKvwinView::OnEditAttributesOfScratchPadChord()
{
    const PadOperationResult found = ScratchPadOperation(PadOperation::FindChordToEdit);
    // Every refusal, an empty Scratch Pad included, shows the same message.
    if (found.outcome != PadOutcome::Done) {
        if (auto* ui = m_doc.GetPorts().ui)
            ui->MessageBox(kMarkChordToEditText);
        return;
    }
    EditScratchPadChordAttributes(found.firstCell);
}

void CKvwinView::EditScratchPadChordAttributes(int index)
{
    ports::PadAttributesDialogPort* dialogs = m_doc.GetPorts().padAttributes;
    // A missing dialog port or an index outside the pad does nothing.
    if (dialogs == nullptr || index < 0 || index >= m_doc.m_nPadCount)
        return;
    const ports::PadAttributesResult result = dialogs->RunPadChordAttributes(m_doc.MakePadAttributesPreset(index));
    if (!result.ok)
        return;
    const bool titleChanged = m_doc.StorePadAttributes(index, result.values);

    const PersistentSettings* settings = m_doc.StoredSettings();
    // Without stored settings the title counts as on top, which places the cell rectangle.
    const bool titleTop = settings == nullptr || settings->m_nChtitleTop != 0;
    const int n = view::GridDimension(m_doc);
    // Only the edited cell is repainted, mapped from layout units to viewport pixels.
    viewport()->update(view::ToQRect(LayoutToDevice(view::PadChordCell(index, n, m_doc.m_nScale, titleTop))));
    if (titleChanged)
        viewport()->update(view::ToQRect(LayoutToDevice(view::PadTitleArea(m_doc.m_nScale, m_doc.m_nPageWidth))));
}
