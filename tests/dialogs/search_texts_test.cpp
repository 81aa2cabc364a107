/*
 * Checks the chord directory's text helpers: the 37 chord-type lines FillChordList builds for a
 * root, the twelve-step root cycle, and the window caption built from a pitch-class mask and the
 * user directory. Roots travel as single bits, from A at 1 up to G#/Ab at 2048, and any other
 * value is spelled ZZ. FillChordList can rewrite the global long names, so a fixture resets the
 * music tables after the tests that call it.
 */
#include <gtest/gtest.h>

#include "dialogs/search/chord_directory_logic.h"
#include "dialogs/search/search_texts.h"
#include "engine/chord_types.h"

namespace {

// Restoring the tables after each test keeps a later test from reading names left over from an
// earlier root.
struct TablesReset : ::testing::Test {
    void TearDown() override { engine::ResetMusicTables(); }
};

struct LineCase {
    int rootPage;
    bool shortNames;
    int type;
    std::string line;
};

using ChordDirectoryLines = TablesReset;

TEST_F(ChordDirectoryLines, EachRootIsSpelledPerChordType)
{
    // clang-format off
    const std::vector<LineCase> cases = {
        {1, false, 0, "A  major"},
        {2, false, 0, "Bb major"},
        {16, false, 0, "Db major"},             // flat
        {16, false, 1, "C# minor"},             // sharp
        {512, false, 0, "F#/Gb major"},         // both
        {2048, false, 14, "Ab minor sharp seventh"},
        {2048, false, 7, "G# major sixth augmented fifth"},
        {3, false, 0, "ZZ major"},              // not a root
        {1, true, 0, "A "},
        {2, true, 1, "Bbm "},
        {8, true, 12, "C7 "},
        {64, true, 20, "Ebmaj7"},
        {16, true, 0, "Db "},                   // a flat root keeps both letters
        {16, true, 1, "C#m "},
        {512, true, 24, "F#/Gb9"},
        {3, true, 1, "ZZm "},
    };
    // clang-format on
    for (const LineCase& c : cases) {
        // Each case rebuilds the whole list. A root with two spellings, such as 16, is spelled per
        // type: Db for type 0 and C# for type 1. Long names pad the root to two characters, as in
        // "A  major".
        const std::vector<std::string> lines = dialogs::FillChordList(c.rootPage, c.shortNames);
        ASSERT_EQ(lines.size(), 37u);
        EXPECT_EQ(lines[static_cast<std::size_t>(c.type)], c.line) << c.rootPage << " " << c.shortNames;
    }
}

TEST_F(ChordDirectoryLines, OnlyOneSpellingRootsInLongNamesRewriteTheGlobalNames)
{
    // Only long-name calls on a one-spelling root update the global. After Bb, the two-spelling
    // root 16 and the short-name call leave "Bb major" in place, while the list returned for 16
    // still reads Db.
    dialogs::FillChordList(2, false);
    EXPECT_EQ(g_ChordTypeLongNames[0], "Bb major");
    EXPECT_EQ(g_ChordTypeLongNames[36], "Bb thirteenth minor ninth diminished 5th");
    dialogs::FillChordList(16, false);
    dialogs::FillChordList(8, true);
    EXPECT_EQ(g_ChordTypeLongNames[0], "Bb major");
    EXPECT_EQ(dialogs::FillChordList(16, false)[0], "Db major");
    dialogs::FillChordList(8, false);
    EXPECT_EQ(g_ChordTypeLongNames[0], "C  major");
}

TEST(ChordDirectoryRoots, StepThroughTheTwelveRoots)
{
    // Root bits step by one shift and wrap between 2048 and 1 in both directions.
    EXPECT_EQ(dialogs::RootUp(2048), 1);
    EXPECT_EQ(dialogs::RootDown(1), 2048);
    EXPECT_EQ(dialogs::RootUp(8), 16);
    EXPECT_EQ(dialogs::RootDown(8), 4);
    int root = 32;
    std::vector<std::string> texts;
    for (int i = 0; i < 12; ++i) {
        texts.push_back(dialogs::RootText(root));
        root = dialogs::RootUp(root);
    }
    EXPECT_EQ(root, 32);
    EXPECT_EQ(texts,
              (std::vector<std::string>{"D ", "Eb", "E ", "F ", "F#", "G ", "G#", "A ", "Bb", "B ", "C ", "C#"}));
    // Neither 0 nor 4096 is one of the twelve root bits, so both read ZZ.
    EXPECT_EQ(dialogs::RootText(0), "ZZ");
    EXPECT_EQ(dialogs::RootText(4096), "ZZ");
}

TEST(SheetCaption, NamesTheSetWithEveryNameOrNothing)
{
    // The second entry carries 0x02 above bit 16. The expected caption for mask 0x00A still joins
    // both names with ':'.
    const UserDirList userDir = {{"Mine", 0x00A}, {"Flat mine", (0x02 << 16) | 0x00A}};
    struct Case {
        PitchClassMask mask;
        std::string caption;
        bool named;
    };
    const std::vector<Case> cases = {
        {0x488, "Tonalith - C major", true},
        {0x111, "Tonalith - A augmented:Db aug:F aug", true},
        {0x00A, "Tonalith - Mine:Flat mine", true},
        {0x007, "Tonalith", false},
        {0, "Tonalith", false},
    };
    for (const Case& c : cases) {
        const dialogs::SheetCaption caption = dialogs::CaptionForNotes(c.mask, userDir);
        EXPECT_EQ(caption.text, c.caption);
        EXPECT_EQ(caption.named, c.named);
    }
}

}  // namespace
