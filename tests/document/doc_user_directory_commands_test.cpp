// The User Directory search and adding the current chord, on fake dialogs.
#include "document/html_page.h"
#include "engine/chord_names.h"
#include "tests/document/doc_fixture.h"
#include "tests/support/fake_user_directory_dialogs.h"

namespace {

constexpr PitchClassMask kDbMajor = 0x910;
// C, C# and E: no built-in name, and voicings in the regular tuning.
constexpr PitchClassMask kUnnamed = 0x098;

// Fixture that routes the directory and add-chord dialogs through the fake so each test scripts
// their answers and reads back their presets.
struct UserDirCommands : DocFixture {
    void SetUp() override
    {
        startDoc();
        doc->GetPorts().userDirDialogs = &dialogs;
    }
    // Leaves a current chord with voicings but no name, so adding it to the User Directory has
    // something to name.
    void searchUnnamed(FlatSpellingFlags flags)
    {
        doc->m_wFlatFlags = flags;
        doc->SearchNewChord(kUnnamed, true);
        ASSERT_GT(doc->m_nVoicingCount, 0);
        ASSERT_EQ(doc->m_strChordTitle, kNoChordIdFound);
    }

    FakeUserDirectoryDialogs dialogs;
};

TEST_F(UserDirCommands, TheChosenChordIsSearchedInItsSpellingAndRemembered)
{
    // The answer carries OK, the chosen chord mask and its flat spelling flags.
    dialogs.directoryResult = {true, kDbMajor, 0x09};
    doc->OnSearchUserDirectory();
    EXPECT_EQ(doc->m_wChordMask, kDbMajor);
    EXPECT_EQ(doc->m_wFlatFlags, 0x09);
    EXPECT_GT(doc->m_nVoicingCount, 0);
    // A search started from the directory is also appended to the history.
    EXPECT_EQ(doc->m_awHistory, std::vector<PitchClassMask>{kDbMajor});
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(UserDirCommands, CancelSearchesNothingButKeepsTheChangesMadeInTheList)
{
    // Changes the list while the dialog is open, so the cancel below must not undo it.
    dialogs.whileDirectoryOpen = [](UserDirList& list) { engine::AddUserChord(list, "Mine", kUnnamed); };
    dialogs.directoryResult = {false, kDbMajor, 0};
    doc->OnSearchUserDirectory();
    EXPECT_EQ(doc->m_wChordMask, 0);
    EXPECT_TRUE(doc->m_awHistory.empty());
    ASSERT_EQ(doc->m_listUserDir.size(), 1u);
    EXPECT_TRUE(g_bUserDirModified);
}

TEST_F(UserDirCommands, TheUserDirectoryStopsAppendingToTheHistoryAtAHundred)
{
    // The history buffer size allows 200, yet the directory search still stops at 100 entries.
    frame.m_nHisBufSz = 200;
    doc->m_awHistory.assign(100, 0x001);
    doc->m_nHistoryPos = 100;
    dialogs.directoryResult = {true, kDbMajor, 0x09};
    doc->OnSearchUserDirectory();
    EXPECT_EQ(doc->m_wChordMask, kDbMajor);
    EXPECT_EQ(doc->m_awHistory.size(), 100u);
    // The chord is still searched, but the full history is left as it was.
    EXPECT_EQ(doc->m_awHistory.back(), 0x001);
}

TEST_F(UserDirCommands, AddingTheCurrentChordPresetsItsNotesAndNamesItEverywhere)
{
    searchUnnamed(0x08);
    const int updates = ui.updates;
    dialogs.chordResult = {true, "My cluster", 0x08, kUnnamed};
    doc->AddChordToUserDirectory();

    ASSERT_EQ(dialogs.chordPresets.size(), 1u);
    const ports::UserChordPreset& preset = dialogs.chordPresets[0];
    EXPECT_EQ(preset.lock, notes::kNotesPreset);
    // A new entry is added, not an existing one modified.
    EXPECT_FALSE(preset.modifyMode);
    EXPECT_EQ(preset.checks, notes::NoteChecksFromChord(kUnnamed, 0x08));  // C, Db, E

    ASSERT_EQ(doc->m_listUserDir.size(), 1u);
    EXPECT_EQ(doc->m_listUserDir[0].GetName(), "My cluster");
    // The stored value packs the spelling flags into the upper 16 bits above the pitch-class mask.
    EXPECT_EQ(doc->m_listUserDir[0].m_nValue, 0x08 << 16 | kUnnamed);
    EXPECT_TRUE(g_bUserDirModified);

    EXPECT_EQ(doc->m_strChordTitle, "My cluster");
    EXPECT_GT(ui.updates, updates);
    EXPECT_EQ(ui.title, "My cluster");
    EXPECT_EQ(ui.panes[1], "My cluster");
    // The HTML file name takes the new chord name, with its space turned into an underscore.
    EXPECT_EQ(document::HtmlDefaultNames(*doc).fileName, "My_cluster");
    EXPECT_NE(document::buildHtmlPage(*doc, frame).find("<title>My cluster</title>"), std::string::npos);

    // Searched again, the chord keeps the name.
    doc->SearchNewChord(kUnnamed, true);
    EXPECT_EQ(doc->m_strChordTitle, "My cluster");
}

TEST_F(UserDirCommands, TheTitleFollowsOnlyWhenTheStoredSetIsTheCurrentChord)
{
    struct Case {
        PitchClassMask stored;
        std::string title;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {kUnnamed, "Mine"},
        {0x018, std::string(kNoChordIdFound)},  // E unticked
    };
    // clang-format on
    for (const Case& c : cases) {
        searchUnnamed(0);
        // The dialog may return a different note set from the current chord; the title is renamed
        // only when the stored mask matches the chord shown.
        dialogs.chordResult = {true, "Mine", 0, c.stored};
        doc->AddChordToUserDirectory();
        EXPECT_EQ(doc->m_strChordTitle, c.title) << c.stored;
        EXPECT_EQ(doc->m_listUserDir.back().Mask(), c.stored);
        doc->m_listUserDir.clear();
    }
}

TEST_F(UserDirCommands, WithoutACurrentChordTheNotesAreFreeAndCancelAddsNothing)
{
    // No chord was searched, and the default chord answer is not OK.
    doc->AddChordToUserDirectory();
    ASSERT_EQ(dialogs.chordPresets.size(), 1u);
    EXPECT_EQ(dialogs.chordPresets[0].lock, notes::kNotesFree);
    EXPECT_EQ(dialogs.chordPresets[0].checks, notes::NoteChecks{});
    EXPECT_TRUE(doc->m_listUserDir.empty());
    // A cancelled add must not mark the directory for saving.
    EXPECT_FALSE(g_bUserDirModified);
}

}  // namespace
