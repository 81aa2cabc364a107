/*
 * Checks the chord-size dialog and the note-name language dialog against a fake that records the
 * preset each dialog is opened with and returns a scripted answer. The fixture starts a document,
 * installs the fake in its ports and clears the fake UI, so later counts come only from the
 * command under test. The size tests check the stored scale, the grid and page counts, the size
 * box and the bits kept in the frame. The language tests check the global note names, the tuning
 * pane and when a redraw happens.
 */
#include <vector>

#include "document/size_language_dialog_port.h"
#include "tests/document/doc_fixture.h"

namespace {

// Records the presets and answers as scripted.
struct FakeSizeLanguageDialogs : ports::SizeLanguageDialogPort {
    // Every preset index that OnViewSize passes in, in call order; tests read the last entry.
    std::vector<int> sizePresets;
    // Answer returned to every size dialog; the tests set its ok flag and chosen radio.
    ports::SizeDialogResult sizeResult;
    std::vector<int> languagePresets;
    ports::LanguageDialogResult languageResult;

    ports::SizeDialogResult RunSizeDialog(int sizeIndex) override
    {
        sizePresets.push_back(sizeIndex);
        return sizeResult;
    }
    // The argument is the language currently in use, recorded so a test can check the dialog
    // starts on it.
    ports::LanguageDialogResult RunLanguageDialog(int german) override
    {
        languagePresets.push_back(german);
        return languageResult;
    }
};

struct DocSizeLanguage : DocFixture {
    void SetUp() override
    {
        startDoc();
        doc->GetPorts().sizeLanguageDialogs = &dialogs;
        // Reset after startDoc so redraws, panes and size-box calls from start-up are not counted.
        ui = FakeUi{};
    }
    FakeSizeLanguageDialogs dialogs;
};

TEST_F(DocSizeLanguage, TheRadioOfTheSizeInUseIsPreset)
{
    struct Row {
        int scale;
        int radio;
    };
    // Scales 80, 60, 50 and 40 preset radios 0 to 3; 70 matches no radio and presets -1.
    for (const Row row : {Row{80, 0}, Row{60, 1}, Row{50, 2}, Row{40, 3}, Row{70, -1}}) {
        doc->m_nScale = row.scale;
        doc->OnViewSize();
        EXPECT_EQ(dialogs.sizePresets.back(), row.radio) << row.scale;
    }
}

TEST_F(DocSizeLanguage, ASizeChosenIsStoredAndThePagesRecounted)
{
    struct Row {
        const char* name;
        bool ok;
        int radio;
        int scale, perRow, perPage, pages, page;
        std::vector<int> sizeBox;
        int redraws;
    };
    // Five a row, 40 chords on two pages of 25, the second one shown.
    // clang-format off
    const std::vector<Row> rows = {
        {"six a row", true, 3, 40, 12, 36, 2, 0, {6}, 1},
        {"three a row", true, 0, 80, 6, 9, 5, 0, {3}, 1},
        {"the size in use", true, 2, 50, 10, 25, 2, 1, {}, 0},
        {"cancelled", false, 2, 50, 10, 25, 2, 1, {}, 0},
        {"OK with no radio", true, -1, 50, 10, 25, 2, 1, {}, 0},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from the same state: size index 2 gives scale 50, and 40 chords at 25 a
        // page recount to two pages, with the second one shown.
        doc->SetSizeIndex(2);
        doc->m_nVoicingCount = 40;
        doc->RecountPages();
        doc->m_nPage = 1;
        ui = FakeUi{};
        // Radio 3 gives scale 40, 12 a row and 36 a page, so 40 chords need two pages and the
        // shown page resets to 0; radio 0 gives 9 a page, so five pages.
        dialogs.sizeResult = {row.ok, row.radio};

        doc->OnViewSize();
        EXPECT_EQ(doc->m_nScale, row.scale);
        EXPECT_EQ(doc->m_nScrollRowChords, row.perRow);
        EXPECT_EQ(doc->m_nChordsPerPage, row.perPage);
        EXPECT_EQ(doc->m_nPageCount, row.pages);
        EXPECT_EQ(doc->m_nPage, row.page);
        // The size box is set only when the size actually changes, with 6 for radio 3 and 3 for
        // radio 0; the same size, a cancel or an OK with no radio leaves it and the redraw count
        // alone.
        EXPECT_EQ(ui.sizeCombo, row.sizeBox);
        EXPECT_EQ(ui.updates, row.redraws);
        if (!row.sizeBox.empty()) {
            // Bits 1 and 2 of the frame's m_wExp hold the size, so six minus that field must equal
            // the value sent to the size box.
            EXPECT_EQ(6 - ((frame.m_wExp >> 1) & 3), row.sizeBox.front()) << "the stored size";
        }
    }
}

TEST_F(DocSizeLanguage, GermanNamesReachTheStatusLineAtOnce)
{
    dialogs.languageResult = {true, 1};
    doc->OnToolsLanguage();
    // The document starts in English, so the dialog is preset with 0.
    EXPECT_EQ(dialogs.languagePresets, std::vector<int>{0});
    EXPECT_EQ(doc->m_nDeutsch, 1);
    EXPECT_EQ(g_NoteNames[2], "H");
    EXPECT_EQ(ui.updates, 1);
    // The tuning's B is named anew, not left as the English name.
    EXPECT_EQ(ui.panes[2], "Tuning: E A D G H E ");

    dialogs.languageResult = {true, 0};
    doc->OnToolsLanguage();
    // The second dialog opens preset with German, the language just chosen.
    EXPECT_EQ(dialogs.languagePresets.back(), 1);
    EXPECT_EQ(g_NoteNames[2], "B");
    EXPECT_EQ(ui.panes[2], "Tuning: E A D G B E ");
    EXPECT_EQ(ui.updates, 2);
}

TEST_F(DocSizeLanguage, TheSameLanguageOrCancelChangesNothing)
{
    // One OK that picks the language already in use and one cancel that asks for German; neither
    // may change the names, redraw or write a pane.
    for (const ports::LanguageDialogResult result :
         {ports::LanguageDialogResult{true, 0}, ports::LanguageDialogResult{false, 1}}) {
        dialogs.languageResult = result;
        doc->OnToolsLanguage();
        EXPECT_EQ(doc->m_nDeutsch, 0);
        EXPECT_EQ(g_NoteNames[2], "B");
        EXPECT_EQ(ui.updates, 0);
        EXPECT_TRUE(ui.panes.empty());
    }
}

}  // namespace
