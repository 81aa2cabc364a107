/*
 * Maps a point or a marked rectangle in page units to chord indices. HitTestChord steps down rows
 * until the point is above the row's band bottom, then steps right across columns. It rejects
 * points outside the band, the frame or the grid, and reads the pick strip to set the start slot.
 * WhollyMarkedCells finds the first and last rows and columns whose frame edges the rectangle
 * covers. ShowsChordIdMenu tests the header band. All three compare against units times the scale,
 * with y negative down the page.
 */
#include "view/hit_test.h"

#include "engine/chord_names.h"
#include "view/view_geometry.h"

namespace view {

namespace {

// The left button's first slot for a point in the pick strip, by its distance
// from the cell's left edge: 1 past the 6th string up to 5 past the 2nd.
int PickSlot(int fromCellLeft, int s)
{
    // Returns the largest slot whose slot string spaces the point has passed. Within one string
    // space of the cell's left edge, it returns -1.
    for (int slot = 5; slot >= 1; --slot)
        if (fromCellLeft > kStringSpace * slot * s)
            return slot;
    return -1;
}

}  // namespace

int HitTestChord(const HitLayout& layout, Point p, std::uint8_t& start, bool aboveFrame, bool leftButton)
{
    const int s = layout.scale;
    int rowHeight = kChordRowHeight;
    int bandTop = kFrameTop;
    int bandBottom = kFrameBottom;
    if (layout.scratchPad) {
        rowHeight = kPadRowHeight;
        if (aboveFrame) {
            // In the pad, the band above the frame runs from v 8 to v 19.
            bandTop = 8;
            bandBottom = 19;
        }
    }
    // A drop only needs the place, so the out-of-range and pick checks below are skipped for it.
    const bool drop = start == kDropMarker;

    int r = 0;
    int offset = 0;
    // Each step moves one row height down. After at most 11 steps, r lies between 0 and 11.
    for (int tries = 0; tries < 11 && p.y < -(bandBottom * s + offset); ++tries) {
        offset += rowHeight * s;
        ++r;
    }
    // Below the twelfth row is no chord, whatever the row count says.
    if (!drop && p.y < -(bandBottom * s + offset))
        return -1;
    // A point above the band of its row, such as in the gap between rows, hits nothing.
    if (p.y > -(bandTop * s + offset))
        return -1;
    // The pad has as many rows as its chords fill: 12 chords at n = 5 give 3 rows.
    const int rows = layout.scratchPad ? (layout.padCount + layout.n - 1) / layout.n : layout.n;
    if (r >= rows)
        return -1;
    // The pick strip is the first fret space below the frame top.
    const bool pick = p.y < -(bandTop * s + offset) && p.y > -((bandTop + kFretSpace) * s + offset);

    int c = 0;
    int left = 0;
    // The column search stops after 5 steps, so c lies between 0 and 5.
    while (p.x > kFrameRight * s + left && c < 5) {
        left += kCellWidth * s;
        ++c;
    }
    if (!drop) {
        // Right of the sixth column: the loop stops there, the chord does not.
        if (p.x > kFrameRight * s + left)
            return -1;
        // A point within 5 units of the cell's left edge, or in a column beyond the grid, misses.
        if (p.x < left + 5 * s || c >= layout.n)
            return -1;
        if (pick) {
            const int slot = PickSlot(p.x - left, s);
            if (slot < 0)
                return -1;
            // The right button counts from the other end: slot 2 becomes 4.
            start = static_cast<std::uint8_t>(leftButton ? slot : 6 - slot);
        }
    }

    const int page = layout.scratchPad ? 0 : layout.page;
    // Row-major index across pages: n = 5, page 1, row 2, column 3 gives 5*(5 + 2) + 3 = 38.
    const int index = layout.n * (layout.n * page + r) + c;
    // Index equal to padCount is allowed, because that is the free place after the last chord.
    if (layout.scratchPad && index > layout.padCount)
        return -1;
    return index;
}

std::vector<int> WhollyMarkedCells(const Rect& mark, int scale, int n, int rows, int rowHeight, int chordsOnPage)
{
    const auto firstRow = [&](auto inside) {
        for (int r = 0; r < rows; ++r)
            if (inside(r))
                return r;
        return rows;
    };
    const auto firstColumn = [&](auto inside) {
        for (int c = 0; c < n; ++c)
            if (inside(c))
                return c;
        return n;
    };
    const int s = scale;
    // i is the first row whose frame top is at or below the mark's top; j is the first row whose
    // frame bottom is at or below the mark's bottom. Rows i to j-1 therefore lie wholly inside the
    // mark vertically.
    const int i = firstRow([&](int r) { return mark.top >= -(r * rowHeight + kFrameTop) * s; });
    const int j = firstRow([&](int r) { return mark.bottom >= -(r * rowHeight + kFrameBottom) * s; });
    // Likewise, columns k to l-1 have both frame edges between the mark's left and right. When no
    // row or column qualifies, the search returns rows or n, which leaves the range empty.
    const int k = firstColumn([&](int c) { return (kCellWidth * c + kFrameLeft) * s >= mark.left; });
    const int l = firstColumn([&](int c) { return (kCellWidth * c + kFrameRight) * s >= mark.right; });

    std::vector<int> cells;
    for (int r = i; r < j; ++r)
        for (int c = k; c < l; ++c)
            if (r * n + c < chordsOnPage)
                cells.push_back(r * n + c);
    return cells;
}

bool ShowsChordIdMenu(std::string_view chordTitle, Point p, int scale)
{
    // The x limit is compared unscaled, while the y limit scales with the scale unit.
    return chordTitle == kNoChordIdFound && p.y > -10 * scale && p.x < 4400;
}

}  // namespace view
