/*
 * Checks that moving a run of scratch-pad chords carries each chord's word row and both names to
 * its new place, and leaves the two pad titles as they were. Requests whose run or place is out of
 * range return false and leave the pad unchanged. Each table row starts a new document, fills the
 * pad, keeps a copy of every row, moves the run, and compares each place with the chord whose old
 * index the expected order names.
 */
#include <climits>
#include <string>
#include <vector>

#include "tests/document/doc_fixture.h"
#include "tests/support/pad_chords.h"

namespace {

struct ScratchPadMove : DocFixture {
    // Chord i is named "i" and differs from the others in every word.
    void FillPad(int count)
    {
        // Word w of chord i is 100 * i + w, so chord 3's word 2 is 302; with the names "i" and
        // "second i", every chord can be traced after the move.
        for (int i = 0; i < count; ++i) {
            ScratchPadChordRow row;
            for (std::size_t w = 0; w < row.w.size(); ++w)
                row.w[w] = static_cast<std::uint16_t>(100 * i + static_cast<int>(w));
            testsupport::AppendPadChord(*doc, row, std::to_string(i), "second " + std::to_string(i));
        }
    }
};

TEST_F(ScratchPadMove, ARunMovesWithItsWordsAndNamesAndTheTitlesStay)
{
    struct Row {
        const char* what;
        int chords;
        // The run starts at old index first, spans count chords and goes before the chord at old
        // index before, which may equal chords to mean the end: six chords with 4, 2, 1 put chords
        // 4 and 5 before chord 1, giving 0 4 5 1 2 3.
        int first, count, before;
        bool moved;
        std::vector<int> order;  // the old index of each chord from the front; the rest follow from 0 up
    };
    // clang-format off
    const Row rows[] = {
        {"back to the front", 6, 2, 2, 0, true, {2, 3, 0, 1, 4, 5}},
        {"back by one place", 6, 4, 2, 1, true, {0, 4, 5, 1, 2, 3}},
        {"on by several places", 6, 0, 1, 5, true, {1, 2, 3, 4, 0, 5}},
        {"to the end", 6, 2, 2, 6, true, {0, 1, 4, 5, 2, 3}},
        {"onto its own first chord", 6, 2, 2, 2, true, {}},
        {"onto its own last chord", 6, 2, 2, 3, true, {}},
        {"just after itself", 6, 2, 2, 4, true, {}},
        {"the only chord to the end", 1, 0, 1, 1, true, {0}},
        {"a full pad's last chord to the front", 36, 35, 1, 0, true, {35}},
        {"a whole full pad onto itself", 36, 0, 36, 36, true, {}},
        {"a run starting before the pad", 6, -1, 2, 0, false, {}},
        {"a run starting past the last chord", 6, 6, 1, 0, false, {}},
        {"an empty run", 6, 2, 0, 0, false, {}},
        {"a run longer than the pad", 6, 4, 3, 0, false, {}},
        {"a run of the largest count", 6, 1, INT_MAX, 0, false, {}},
        {"a place before the pad", 6, 2, 2, -1, false, {}},
        {"a place past the end", 6, 2, 2, 7, false, {}},
        {"an empty pad", 0, 0, 1, 0, false, {}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        startDoc();
        FillPad(row.chords);
        std::vector<ScratchPadChordRow> before;
        for (int i = 0; i < row.chords; ++i)
            before.push_back(doc->GetPadRow(i));
        doc->m_strPadTitle = "Riffs";
        doc->m_strPadTitle2 = "Verse";

        EXPECT_EQ(doc->MoveScratchPadChords(row.first, row.count, row.before), row.moved);
        std::vector<int> order = row.order;
        // A short order is completed with 0, 1, 2 and so on, so {35} on a 36-chord pad means 35
        // then 0 to 34, and an empty order means nothing moved.
        for (int i = 0; order.size() < static_cast<std::size_t>(row.chords); ++i)
            order.push_back(i);
        ASSERT_EQ(doc->m_nPadCount, row.chords);
        for (int k = 0; k < row.chords; ++k) {
            const int old = order[static_cast<std::size_t>(k)];
            const auto at = static_cast<std::size_t>(k);
            EXPECT_EQ(doc->m_astrPadNames[at], std::to_string(old)) << "place " << k;
            EXPECT_EQ(doc->m_astrPadNames2[at], "second " + std::to_string(old)) << "place " << k;
            EXPECT_EQ(doc->GetPadRow(k).w, before[static_cast<std::size_t>(old)].w) << "place " << k;
        }
        EXPECT_EQ(doc->m_strPadTitle, "Riffs");
        EXPECT_EQ(doc->m_strPadTitle2, "Verse");
        TearDown();
    }
}

}  // namespace
