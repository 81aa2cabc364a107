/*
 * Tests the geometry the view uses for mouse input: which chord cell and which pick-strip start
 * string a point hits, which cells a rubber-band mark covers wholly, and where the chord-id menu
 * applies. Points are built from layout units times the unit, with y negative going down. Cells
 * are 44 units wide, and rows are 52 units high, or 60 on the scratch pad.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/chord_names.h"
#include "view/hit_test.h"

namespace {

using view::HitLayout;
using view::kDropMarker;

// A point u, v units into cell (c, r) of a grid with unit s and row height h.
Point InCell(int c, int r, double u, double v, int s, int h = 52)
{
    // Traced: InCell(1, 1, 21, 40, 50) gives ((44 + 21) * 50, -(52 + 40) * 50) = (3250, -4600).
    return {static_cast<int>((44 * c + u) * s), -static_cast<int>((h * r + v) * s)};
}

TEST(HitTest, ChordAndStartStringUnderAPoint)
{
    const HitLayout five{50, 5, false, 0, 0};
    const HitLayout fivePage2{50, 5, false, 1, 0};
    const HitLayout six{40, 6, false, 0, 0};
    // On the pad, a last value of 7 lets index 7, the free place, hit but not index 8; with
    // padThree, 36 lets the twelfth row hit.
    const HitLayout padFive{50, 5, true, 0, 7};
    const HitLayout padThree{80, 3, true, 0, 36};
    struct Case {
        const char* what;
        HitLayout layout;
        Point p;
        std::uint8_t startIn;
        bool aboveFrame;
        int leftIndex;
        int leftStart;
        int rightStart;  // the right button hits the same chord
    };
    // clang-format off
    const Case cases[] = {
        {"frame of the second diagram", five, InCell(1, 0, 21, 40, 50), 0, false, 1, 0, 0},
        {"pick strip between the 2nd and the 1st string", five, InCell(1, 0, 33, 24, 50), 0, false, 1, 5, 1},
        {"pick strip between the 4th and the 3rd string", five, InCell(1, 0, 21, 24, 50), 0, false, 1, 3, 3},
        {"pick strip between the 6th and the 5th string", five, InCell(1, 0, 9, 24, 50), 0, false, 1, 1, 5},
        {"pick strip within 6 units of the cell's edge", five, InCell(1, 0, 5.5, 24, 50), 0, false, -1, 0, 0},
        {"left margin of a cell", five, InCell(1, 0, 4, 40, 50), 0, false, -1, 0, 0},
        {"gap between two cells", five, InCell(0, 0, 40, 40, 50), 0, false, -1, 0, 0},
        {"between rows, above the band top", five, InCell(1, 1, 21, 10, 50), 0, false, -1, 0, 0},
        {"second row", five, InCell(1, 1, 21, 40, 50), 0, false, 6, 0, 0},
        {"second page", fivePage2, InCell(1, 0, 21, 40, 50), 0, false, 26, 0, 0},
        {"row past the grid", five, InCell(1, 5, 21, 40, 50), 0, false, -1, 0, 0},
        {"column past the grid", five, InCell(5, 0, 20, 40, 50), 0, false, -1, 0, 0},
        {"sixth column", six, InCell(5, 0, 20, 40, 40), 0, false, 5, 0, 0},
        {"right of the sixth column", six, InCell(5, 0, 40, 40, 40), 0, false, -1, 0, 0},
        {"far right of the sixth column", six, InCell(9, 0, 20, 40, 40), 0, false, -1, 0, 0},
        {"pad: the free place after the last chord", padFive, InCell(2, 1, 21, 40, 50, 60), 0, false, 7, 0, 0},
        {"pad: past the free place", padFive, InCell(3, 1, 21, 40, 50, 60), 0, false, -1, 0, 0},
        {"pad: a row with no chords", padFive, InCell(0, 2, 21, 40, 50, 60), 0, false, -1, 0, 0},
        {"pad: twelfth row", padThree, InCell(1, 11, 21, 40, 80, 60), 0, false, 34, 0, 0},
        {"pad: below the twelfth row", padThree, InCell(1, 11, 21, 69, 80, 60), 0, false, -1, 0, 0},
        {"pad: just above the frame", padFive, InCell(1, 0, 21, 17, 50, 60), 0, true, 1, 0, 0},
        {"pad: the frame is not above it", padFive, InCell(1, 0, 21, 40, 50, 60), 0, true, -1, 0, 0},
        {"drop onto a margin", padFive, InCell(1, 0, 2, 40, 50, 60), kDropMarker, false, 1, kDropMarker,
         kDropMarker},
        {"drop onto a pick strip", padFive, InCell(1, 0, 33, 24, 50, 60), kDropMarker, false, 1, kDropMarker,
         kDropMarker},
        {"drop below the twelfth row", padThree, InCell(1, 11, 21, 69, 80, 60), kDropMarker, false, 34,
         kDropMarker, kDropMarker},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint8_t start = c.startIn;
        // With the left button, the start string counts from the 6th: the strip between the 6th
        // and 5th strings gives 1, and the one between the 2nd and 1st gives 5.
        EXPECT_EQ(view::HitTestChord(c.layout, c.p, start, c.aboveFrame, true), c.leftIndex);
        if (c.leftIndex >= 0) {
            // The start is only compared on a hit, since a miss leaves nothing to check.
            EXPECT_EQ(start, c.leftStart);
        }
        start = c.startIn;
        // The right button hits the same chord but counts the other way, 6 minus the left value. A
        // start of kDropMarker comes back unchanged with either button, and lets margins, pick
        // strips and the place below the twelfth pad row still hit.
        EXPECT_EQ(view::HitTestChord(c.layout, c.p, start, c.aboveFrame, false), c.leftIndex);
        if (c.leftIndex >= 0) {
            EXPECT_EQ(start, c.rightStart);
        }
    }
}

TEST(HitTest, CellsWhollyInsideAMark)
{
    // Five a row at unit 50; the mark in layout units, y up.
    const auto mark = [](double left, double top, double right, double bottom) {
        // Converts layout units to logical coordinates at unit 50, with y negative going down.
        return Rect{static_cast<int>(left * 50), -static_cast<int>(top * 50), static_cast<int>(right * 50),
                    -static_cast<int>(bottom * 50)};
    };
    struct Case {
        const char* what;
        Rect mark;
        int chordsOnPage;
        std::vector<int> cells;
    };
    const Case cases[] = {
        {"one frame from the 6th string to the 1st, top to band bottom", mark(5, 19, 37, 60), 25, {0}},
        {"the band bottom is not covered", mark(5, 19, 37, 58), 25, {}},
        {"the 1st string is not covered", mark(5, 19, 35, 60), 25, {}},
        {"two by two", mark(49, 19, 125, 112), 25, {1, 2, 6, 7}},
        {"cells past the page's chords", mark(0, 0, 220, 112), 7, {0, 1, 2, 3, 4, 5, 6}},
        {"a mark between the frames", mark(37, 0, 49, 300), 25, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A frame spans 5..37 units across and 19..60 down in its cell, and a cell counts only
        // when the mark covers all of it. For example, 49..125 by 19..112 takes columns 1 and 2 of
        // rows 0 and 1. Cells past chordsOnPage are left out.
        EXPECT_EQ(view::WhollyMarkedCells(c.mark, 50, 5, 5, 52, c.chordsOnPage), c.cells);
    }
}

TEST(HitTest, ChordIdMenuOnlyOverTheHeaderOfAnUnnamedChord)
{
    // The title must equal kNoChordIdFound exactly; a title merely reading "no chord id found"
    // does not bring up the menu.
    const std::string unnamed(kNoChordIdFound);
    struct Case {
        std::string title;
        Point p;
        bool shows;
    };
    // clang-format off
    const Case cases[] = {
        {unnamed, {1000, -100}, true},       {unnamed, {1000, -499}, true},  {unnamed, {1000, -500}, false},
        {unnamed, {4399, -100}, true},       {unnamed, {4400, -100}, false}, {"C major", {1000, -100}, false},
        {"no chord id found", {1000, -100}, false},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(view::ShowsChordIdMenu(c.title, c.p, 50), c.shows) << c.title << " " << c.p.x << "," << c.p.y;
}

}  // namespace
