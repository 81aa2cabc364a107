/*
 * Checks NoteBoxLogic, which keeps the ticks and the enabled state of seventeen note boxes: one
 * for each white key and two spellings for each black key. Toggle, Clear, LoadSearchEntry and
 * LoadUserChord change the ticks, and the enabled state then follows from the ticks and the chosen
 * rules. Disabled and Unticked list box indices so whole states can be compared at once. The
 * SearchSheet and UserDirectory rules share the spelling and six-note limits but differ in what
 * unticking from six frees. User chords can also be loaded with their notes fixed or preset.
 */
#include <gtest/gtest.h>

#include "dialogs/common/note_box_logic.h"

using dialogs::NoteBoxLogic;

namespace {

// The values follow the box indices: A first, and each black key as its sharp then its flat
// spelling, so a Box can be passed where an index is taken.
enum Box { A, As, Bb, B, C, Cs, Db, D, Ds, Eb, E, F, Fs, Gb, G, Gs, Ab };

std::vector<int> Disabled(const NoteBoxLogic& logic)
{
    std::vector<int> out;
    for (int i = 0; i < notes::kNoteBoxCount; ++i)
        if (!logic.Enabled(i))
            out.push_back(i);
    return out;
}

std::vector<int> Unticked(const NoteBoxLogic& logic)
{
    std::vector<int> out;
    for (int i = 0; i < notes::kNoteBoxCount; ++i)
        if (!logic.Checks()[static_cast<std::size_t>(i)])
            out.push_back(i);
    return out;
}

struct TwinCase {
    NoteBoxLogic::Rules rules;
};

// Runs each parameterized test once under each rule set, for the behaviour the two share.
class BothRules : public ::testing::TestWithParam<NoteBoxLogic::Rules> {};

TEST_P(BothRules, OneSpellingPerBlackKey)
{
    NoteBoxLogic logic(GetParam());
    // Ticking one spelling disables its twin alone, and unticking frees it again; whichever
    // spelling is ticked, the pitch counts once.
    logic.Toggle(As, true);
    EXPECT_EQ(Disabled(logic), std::vector<int>{Bb});
    logic.Toggle(As, false);
    EXPECT_TRUE(Disabled(logic).empty());
    logic.Toggle(Gb, true);
    EXPECT_EQ(Disabled(logic), std::vector<int>{Fs});
    EXPECT_EQ(logic.Mask(), 0x200);
    EXPECT_EQ(logic.Count(), 1);
}

TEST_P(BothRules, ASixthNoteDisablesEveryUntickedBox)
{
    NoteBoxLogic logic(GetParam());
    // Five notes leave every box enabled except the twin of the ticked black key. The sixth note
    // disables exactly the unticked boxes, twins included, so no seventh can be ticked.
    for (Box b : {A, Cs, D, E, F})
        logic.Toggle(b, true);
    EXPECT_EQ(Disabled(logic), std::vector<int>{Db});
    logic.Toggle(G, true);
    EXPECT_EQ(logic.Count(), 6);
    EXPECT_EQ(Disabled(logic), Unticked(logic));
    EXPECT_EQ(logic.Mask(), 0x5B1);
}

INSTANTIATE_TEST_SUITE_P(NoteBoxes, BothRules,
                         ::testing::Values(NoteBoxLogic::Rules::SearchSheet, NoteBoxLogic::Rules::UserDirectory));

TEST(NoteBoxLogic, UntickingOneOfSixKeepsTheTwinsOfTickedKeysDisabledOnlyOnTheSearchSheet)
{
    struct Case {
        NoteBoxLogic::Rules rules;
        std::vector<int> disabled;
    };
    const std::vector<Case> cases = {
        {NoteBoxLogic::Rules::SearchSheet, {Db}},  // C# stays ticked
        {NoteBoxLogic::Rules::UserDirectory, {}},
    };
    for (const Case& c : cases) {
        NoteBoxLogic logic(c.rules);
        for (Box b : {A, Cs, D, E, F, G})
            logic.Toggle(b, true);
        // Unticking from six reopens the boxes. On the search sheet Db stays disabled because C#
        // is still ticked, while the directory rules leave nothing disabled, Db included.
        logic.Toggle(E, false);
        EXPECT_EQ(logic.Count(), 5);
        EXPECT_EQ(Disabled(logic), c.disabled);
    }
}

TEST(NoteBoxLogic, UntickingTheSixthBlackKeyFreesItsTwin)
{
    NoteBoxLogic logic(NoteBoxLogic::Rules::SearchSheet);
    for (Box b : {A, Cs, D, E, F, Ab})
        logic.Toggle(b, true);
    // Ab was the sixth note, so unticking it frees the unticked boxes and its twin Gs, while Db
    // stays off because C# is still ticked.
    logic.Toggle(Ab, false);
    EXPECT_EQ(Disabled(logic), std::vector<int>{Db});
    EXPECT_EQ(logic.Mask(), 0x1B1);
}

TEST(NoteBoxLogic, ReopeningWithAnEntryAppliesTheSameRules)
{
    struct Case {
        notes::NoteChecks checks;
        std::vector<int> disabled;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {notes::NoteChecksFromChord(0x122, 0x02), {As}},               // Bb ticked: A# off
        {notes::NoteChecksFromChord(0x212, 0x00), {Bb, Db, Gb}},
        {notes::NoteChecksFromChord(0x5B1, 0x00), {As, Bb, B, C, Db, Ds, Eb, Fs, Gb, Gs, Ab}},  // six notes
    };
    // clang-format on
    for (const Case& c : cases) {
        NoteBoxLogic logic(NoteBoxLogic::Rules::SearchSheet);
        // The ticks and their mask are loaded together, and the twin and six-note rules apply at
        // once, just as after a Toggle.
        logic.LoadSearchEntry(c.checks, notes::MaskFromNoteChecks(c.checks));
        EXPECT_EQ(Disabled(logic), c.disabled);
        EXPECT_EQ(logic.Count(), notes::CountNotes(c.checks));
    }
}

TEST(NoteBoxLogic, LocksFixOrPresetTheNotes)
{
    const notes::NoteChecks cMajor = notes::NoteChecksFromChord(0x488, 0);
    NoteBoxLogic fixed(NoteBoxLogic::Rules::UserDirectory);
    // kNotesFixed disables all 17 boxes, the ticked ones too, so the loaded notes cannot change.
    // kNotesPreset leaves only the ticked boxes enabled.
    fixed.LoadUserChord(cMajor, NoteBoxLogic::kNotesFixed);
    EXPECT_EQ(Disabled(fixed).size(), 17u);

    NoteBoxLogic preset(NoteBoxLogic::Rules::UserDirectory);
    preset.LoadUserChord(cMajor, NoteBoxLogic::kNotesPreset);
    EXPECT_EQ(Disabled(preset), Unticked(preset));
    EXPECT_EQ(preset.Count(), 3);
}

TEST(NoteBoxLogic, APresetChordLetsOnlyItsOwnNotesBeTicked)
{
    // A, A#, B, C, C#, D: six notes, the black keys in their sharp spelling.
    const notes::NoteChecks six = notes::NoteChecksFromChord(0x03F, 0);
    struct Case {
        Box untick;
        std::vector<int> disabled;
    };
    const std::vector<Case> cases = {
        {C, {Bb, Db, Ds, Eb, E, F, Fs, Gb, G, Gs, Ab}},
        {Cs, {Bb, Ds, Eb, E, F, Fs, Gb, G, Gs, Ab}},  // Db, its other spelling, comes free
    };
    for (const Case& c : cases) {
        NoteBoxLogic logic(NoteBoxLogic::Rules::UserDirectory);
        logic.LoadUserChord(six, NoteBoxLogic::kNotesPreset);
        // Unticking one of the preset six reopens its own box, and unticking C# also frees Db, its
        // other spelling. Every box outside the chord stays disabled.
        logic.Toggle(c.untick, false);
        EXPECT_EQ(logic.Count(), 5);
        EXPECT_EQ(Disabled(logic), c.disabled) << c.untick;
    }
}

TEST(NoteBoxLogic, ClearEnablesAndUnticksEverything)
{
    NoteBoxLogic logic(NoteBoxLogic::Rules::SearchSheet);
    for (Box b : {A, Cs, D, E, F, G})
        logic.Toggle(b, true);
    logic.Clear();
    EXPECT_TRUE(Disabled(logic).empty());
    EXPECT_EQ(logic.Count(), 0);
    EXPECT_EQ(logic.Mask(), 0);
    // Toggling off a box that is not ticked leaves the count at 0 rather than taking it below.
    logic.Toggle(A, false);  // an untick at 0 stays at 0
    EXPECT_EQ(logic.Count(), 0);
}

}  // namespace
