// The User Directory dialogs driven through their widgets, on a document with
// fake ports: each script selects, ticks and presses as a user would.
#include <functional>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "dialogs/user_directory/user_directory_dialog_port_adapter.h"
#include "dialogs/user_directory/user_directory_templates.h"
#include "engine/chord_names.h"
#include "platform/dialog.h"
#include "platform/template_builder.h"
#include "tests/document/doc_fixture.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_dialog_runner.h"
#include "tests/support/template_layout.h"

using namespace dialogs;
using platform::Dialog;

namespace {

// One entry per note check box, in kNoteBoxIds order. Each black key has a sharp box and a flat
// box, giving 17, so a loop over notes::kNoteBoxCount can cast its index to Box.
enum Box { A, As, Bb, B, C, Cs, Db, D, Ds, Eb, E, F, Fs, Gb, G, Gs, Ab };

QCheckBox* NoteBox(Dialog& d, Box box)
{
    return platform::Control<QCheckBox>(d, kNoteBoxIds[box]);
}

// click() toggles each box and emits its signals as a user's click does. On a disabled box it does
// nothing.
void Click(Dialog& d, std::initializer_list<Box> boxes)
{
    for (Box b : boxes)
        NoteBox(d, b)->click();
}

QListWidget* List(Dialog& d)
{
    return platform::Control<QListWidget>(d, id::kUserDirList);
}

// Lines come in the order the list shows them, which is sorted, not the order of m_listUserDir.
QStringList Lines(Dialog& d)
{
    QStringList lines;
    for (int i = 0; i < List(d)->count(); ++i)
        lines << List(d)->item(i)->text();
    return lines;
}

// Returns empty text when nothing is selected, so a test can tell no selection apart from a line.
QString SelectedLine(Dialog& d)
{
    const QList<QListWidgetItem*> selected = List(d)->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

QString NotesShown(Dialog& d)
{
    return platform::Control<QLineEdit>(d, id::kUserChordNotes)->text();
}

bool Enabled(Dialog& d, int id)
{
    return platform::Control<QWidget>(d, id)->isEnabled();
}

void Name(Dialog& d, const char* name)
{
    platform::Control<QLineEdit>(d, id::kChordName)->setText(QString::fromUtf8(name));
}

// A mouse click on a line of the list, as the user selects it.
void ClickLine(Dialog& d, int row)
{
    QListWidget* list = List(d);
    // Unlike setCurrentRow, a real mouse click goes through the view's own press handling. The row
    // must exist and become current; an ASSERT failure here returns only from this helper.
    ASSERT_LT(row, list->count());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    ASSERT_EQ(list->currentRow(), row);
}

struct UserDirectoryDialogsTest : DocFixture {
    void SetUp() override
    {
        startDoc();
        // Routing the document's user-directory dialogs through the adapter lets the scripted
        // runner receive each dialog the document opens.
        doc->GetPorts().userDirDialogs = &port;
    }
    void TearDown() override
    {
        // Every test must use each script it queued, meet no dialog it did not expect, and leave
        // none open.
        EXPECT_EQ(runner.PendingScripts(), 0u);
        EXPECT_EQ(runner.unexpectedDialogs, 0);
        EXPECT_EQ(runner.dialogsLeftOpen, 0);
        DocFixture::TearDown();
    }
    std::vector<QString> Messages() const
    {
        std::vector<QString> texts;
        for (const auto& m : runner.messages)
            texts.push_back(m.text);
        return texts;
    }

    platform::ScriptedDialogRunner runner;
    // scope takes runner, so runner must be declared and constructed before it.
    platform::ScopedDialogRunner scope{runner};
    UserDirectoryDialogPortAdapter port;
};

TEST_F(UserDirectoryDialogsTest, AnAddedChordIsSelectedShownAndSearched)
{
    // Storage starts unsorted, while the list shows the lines sorted.
    doc->m_listUserDir = {{"zeta", 0x488}, {"Alpha", 0x091}};
    runner.Expect([&](Dialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("User Directory"));
        EXPECT_EQ(Lines(d), (QStringList{"Alpha", "zeta"}));
        EXPECT_EQ(SelectedLine(d), QString());
        EXPECT_TRUE(Enabled(d, id::kUserDirModify));
        // Add runs the second script before returning, so by the next line the new chord is
        // already listed, selected and shown in its flat spelling.
        platform::ClickControl(d, id::kUserDirAdd);
        EXPECT_EQ(Lines(d), (QStringList{"Alpha", "Db triad", "zeta"}));
        EXPECT_EQ(SelectedLine(d), QStringLiteral("Db triad"));
        EXPECT_EQ(NotesShown(d), QStringLiteral("DbFAb"));
        platform::PressOk(d);
    });
    runner.Expect([&](Dialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Add New Chord to User Directory"));
        EXPECT_TRUE(platform::Control<QPushButton>(d, id::kClear)->isVisible());
        Click(d, {Db, F, Ab});
        // Choosing Db disables C#, its other spelling, and Ab disables G#; Eb belongs to another
        // key and stays enabled.
        EXPECT_FALSE(NoteBox(d, Cs)->isEnabled());
        EXPECT_FALSE(NoteBox(d, Gs)->isEnabled());
        EXPECT_TRUE(NoteBox(d, Eb)->isEnabled());
        Name(d, "Db triad");
        platform::PressOk(d);
    });
    doc->OnSearchUserDirectory();
    ASSERT_EQ(doc->m_listUserDir.size(), 3u);
    EXPECT_EQ(doc->m_listUserDir.back().GetName(), "Db triad");
    // The new entry is appended in storage. Its value 592144 is 0x09 << 16 | 0x910, the flat flags
    // above the mask. OK then searched that mask with those flags and put it in history.
    EXPECT_EQ(doc->m_listUserDir.back().m_nValue, 592144);
    EXPECT_TRUE(g_bUserDirModified);
    EXPECT_EQ(doc->m_wChordMask, 0x910);
    EXPECT_EQ(doc->m_wFlatFlags, 0x09);
    EXPECT_GT(doc->m_nVoicingCount, 0);
    EXPECT_EQ(doc->m_awHistory, std::vector<PitchClassMask>{0x910});
    EXPECT_TRUE(runner.messages.empty());
}

TEST_F(UserDirectoryDialogsTest, ModifyKeepsTheLineSelectedAndOkSearchesTheChordAsModified)
{
    doc->m_listUserDir = {{"Alpha", 0x091}, {"Beta", 0x488}};
    runner.Expect([&](Dialog& d) {
        List(d)->setCurrentRow(0);
        // The notes field follows the current row, however that row was set.
        EXPECT_EQ(NotesShown(d), QStringLiteral("AC#E"));
        platform::ClickControl(d, id::kUserDirModify);
        // Renamed, it sorts after Beta and stays selected.
        EXPECT_EQ(Lines(d), (QStringList{"Beta", "Omega"}));
        // Renamed Omega, the line sorts after Beta, stays selected and shows the new notes.
        EXPECT_EQ(SelectedLine(d), QStringLiteral("Omega"));
        EXPECT_EQ(NotesShown(d), QStringLiteral("BbDF"));
        platform::PressOk(d);
    });
    runner.Expect([&](Dialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Modify Chord in User Directory"));
        EXPECT_EQ(platform::Control<QLineEdit>(d, id::kChordName)->text(), QStringLiteral("Alpha"));
        EXPECT_TRUE(NoteBox(d, Cs)->isChecked());
        // C# is checked, so its flat twin Db is disabled.
        EXPECT_FALSE(NoteBox(d, Db)->isEnabled());  // one spelling per key
        platform::ClickControl(d, id::kClear);
        Click(d, {Bb, D, F});
        Name(d, "Omega");
        platform::PressOk(d);
    });
    doc->OnSearchUserDirectory();
    ASSERT_EQ(doc->m_listUserDir.size(), 2u);
    EXPECT_EQ(doc->m_listUserDir[0].GetName(), "Omega");
    // The modified entry stays at storage index 0. 0x20122 holds flat flag 0x02 above Bb D F, and
    // OK searched that chord as Bb major.
    EXPECT_EQ(doc->m_listUserDir[0].m_nValue, 0x20122);
    EXPECT_EQ(doc->m_wChordMask, 0x122);
    EXPECT_EQ(doc->m_wFlatFlags, 0x02);
    EXPECT_EQ(doc->m_strChordTitle, "Bb major");
}

TEST_F(UserDirectoryDialogsTest, DeletingTheLastEntryLeavesNothingToChoose)
{
    doc->m_listUserDir = {{"Only", 0x488}};
    runner.Expect([&](Dialog& d) {
        List(d)->setCurrentRow(0);
        EXPECT_EQ(NotesShown(d), QStringLiteral("CEG"));
        platform::ClickControl(d, id::kUserDirDelete);
        EXPECT_TRUE(Lines(d).isEmpty());
        EXPECT_EQ(NotesShown(d), QString());
        // With nothing left, the notes field empties and Modify and Delete are disabled.
        EXPECT_FALSE(Enabled(d, id::kUserDirModify));
        EXPECT_FALSE(Enabled(d, id::kUserDirDelete));
        platform::PressOk(d);
        // OK with no line selected reports No selection and keeps the dialog open, so Cancel ends
        // it. The deletion still stands afterwards.
        EXPECT_TRUE(d.isVisible());
        platform::PressCancel(d);
    });
    doc->OnSearchUserDirectory();
    EXPECT_EQ(Messages(), std::vector<QString>{"No selection"});
    EXPECT_TRUE(doc->m_listUserDir.empty());
    EXPECT_TRUE(g_bUserDirModified);
    // Nothing was searched, so the chord mask stays 0.
    EXPECT_EQ(doc->m_wChordMask, 0);
}

TEST_F(UserDirectoryDialogsTest, DeletingOneOfSeveralChoosesNoNeighbour)
{
    doc->m_listUserDir = {{"a", 0x488}, {"b", 0x091}, {"c", 0x122}};
    runner.Expect([&](Dialog& d) {
        List(d)->setCurrentRow(1);
        platform::ClickControl(d, id::kUserDirDelete);
        EXPECT_EQ(Lines(d), (QStringList{"a", "c"}));
        EXPECT_EQ(SelectedLine(d), QString());
        // Deleting row 1 leaves no row selected, yet Modify stays enabled while lines remain.
        EXPECT_TRUE(Enabled(d, id::kUserDirModify));
        platform::PressOk(d);
        EXPECT_TRUE(d.isVisible());
        // A double-click without a current row also reports No selection. After setCurrentRow, the
        // same double-click acts as OK, searches c and closes the dialog.
        emit List(d)->itemDoubleClicked(List(d)->item(1));  // nothing chosen yet
        EXPECT_TRUE(d.isVisible());
        List(d)->setCurrentRow(1);
        emit List(d)->itemDoubleClicked(List(d)->item(1));
    });
    doc->OnSearchUserDirectory();
    EXPECT_EQ(Messages(), (std::vector<QString>{"No selection", "No selection"}));
    EXPECT_EQ(doc->m_listUserDir.size(), 2u);
    EXPECT_EQ(doc->m_wChordMask, 0x122);
}

// Two chords of one name, each a line of its own. The file's order is the
// sorted one or another; either way the list shows alpha, twin, twin, zed,
// and the second twin line stands for the second entry, at index 2.
TEST_F(UserDirectoryDialogsTest, EachLineOfARepeatedNameStandsForItsOwnEntry)
{
    constexpr UdirChordValue kFirst = 0x488, kSecond = 0x091, kAlpha = 0x007, kZed = 0x122;
    constexpr std::size_t kSecondAt = 2;
    constexpr int kFirstLine = 1, kSecondLine = 2;
    struct Order {
        const char* name;
        UserDirList entries;
    };
    const std::vector<Order> orders = {
        {"sorted", {{"alpha", kAlpha}, {"twin", kFirst}, {"twin", kSecond}, {"zed", kZed}}},
        {"unsorted", {{"twin", kFirst}, {"zed", kZed}, {"twin", kSecond}, {"alpha", kAlpha}}},
    };
    struct Action {
        const char* name;
        std::vector<platform::ScriptedDialogRunner::Script> scripts;
        std::function<void(UserDirList&)> change;  // what it does to the entries
        PitchClassMask searched;                   // 0: cancelled
    };
    // Each action queues its scripts. The expected storage is the order's entries changed as
    // change says, and searched is the mask left in the document.
    const std::vector<Action> actions = {
        {"select",
         {[&](Dialog& d) {
             ClickLine(d, kSecondLine);
             // Switching between the twin lines must show each line's own notes: the second
             // (0x091) as AC#E and the first (0x488) as CEG.
             EXPECT_EQ(NotesShown(d), QStringLiteral("AC#E"));
             ClickLine(d, kFirstLine);
             EXPECT_EQ(NotesShown(d), QStringLiteral("CEG"));
             ClickLine(d, kSecondLine);
             EXPECT_EQ(NotesShown(d), QStringLiteral("AC#E"));
             platform::PressCancel(d);
         }},
         [](UserDirList&) {},
         0},
        {"OK",
         {[&](Dialog& d) {
             ClickLine(d, kSecondLine);
             platform::PressOk(d);
         }},
         [](UserDirList&) {},
         UdirMask(kSecond)},
        {"Modify",
         {[&](Dialog& d) {
              ClickLine(d, kSecondLine);
              platform::ClickControl(d, id::kUserDirModify);
              // Same name, new notes: the line goes back after its twin.
              EXPECT_EQ(Lines(d), (QStringList{"alpha", "twin", "twin", "zed"}));
              // Modified, the line keeps row 2 among the equal names and now shows BbDF.
              EXPECT_EQ(List(d)->currentRow(), kSecondLine);
              EXPECT_EQ(NotesShown(d), QStringLiteral("BbDF"));
              ClickLine(d, kFirstLine);
              EXPECT_EQ(NotesShown(d), QStringLiteral("CEG"));
              ClickLine(d, kSecondLine);
              EXPECT_EQ(NotesShown(d), QStringLiteral("BbDF"));
              platform::PressOk(d);
          },
          [](Dialog& d) {
              // The modify dialog opens on the second twin: its A is checked and G is not.
              EXPECT_EQ(platform::Control<QLineEdit>(d, id::kChordName)->text(), QStringLiteral("twin"));
              EXPECT_TRUE(NoteBox(d, A)->isChecked());
              EXPECT_FALSE(NoteBox(d, G)->isChecked());
              platform::ClickControl(d, id::kClear);
              Click(d, {Bb, D, F});
              platform::PressOk(d);
          }},
         [](UserDirList& entries) { entries[kSecondAt].m_nValue = 0x20122; },
         0x122},
        {"Delete",
         {[&](Dialog& d) {
             ClickLine(d, kSecondLine);
             platform::ClickControl(d, id::kUserDirDelete);
             EXPECT_EQ(Lines(d), (QStringList{"alpha", "twin", "zed"}));
             // The lines after the deleted entry still find theirs.
             const std::vector<QString> notes = {"AA#B", "CEG", "A#DF"};
             for (int row = 0; row < 3; ++row) {
                 ClickLine(d, row);
                 // Deleting shifts the later entries down, and each remaining line must still
                 // reach its own: alpha (0x007) as AA#B and zed (0x122) as A#DF.
                 EXPECT_EQ(NotesShown(d), notes[static_cast<std::size_t>(row)]) << row;
             }
             ClickLine(d, kFirstLine);
             platform::PressOk(d);
         }},
         [](UserDirList& entries) { entries.erase(entries.begin() + kSecondAt); },
         UdirMask(kFirst)},
    };
    for (const Order& order : orders) {
        for (const Action& action : actions) {
            SCOPED_TRACE(std::string(action.name) + " on the second line, file " + order.name);
            doc->m_listUserDir = order.entries;
            // The reset means a cancelled run must leave 0, and a search left by the previous
            // action cannot pass as this one's.
            doc->m_wChordMask = 0;
            for (const auto& script : action.scripts)
                runner.Expect(script);
            doc->OnSearchUserDirectory();
            EXPECT_EQ(runner.PendingScripts(), 0u);
            UserDirList expected = order.entries;
            action.change(expected);
            ASSERT_EQ(doc->m_listUserDir.size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(doc->m_listUserDir[i].GetName(), expected[i].GetName()) << i;
                EXPECT_EQ(doc->m_listUserDir[i].m_nValue, expected[i].m_nValue) << i;
            }
            EXPECT_EQ(doc->m_wChordMask, action.searched);
            EXPECT_TRUE(runner.messages.empty());
        }
    }
}

// A Latin-1 name from an old file shows with a replacement character, so
// its line's text names no entry; the line still reaches its own.
TEST_F(UserDirectoryDialogsTest, ALineWhoseTextIsNotTheStoredNameReachesItsEntry)
{
    doc->m_listUserDir = {{"Caf\xE9", 0x488}, {"Zed", 0x091}};
    runner.Expect([&](Dialog& d) {
        ClickLine(d, 0);
        EXPECT_EQ(NotesShown(d), QStringLiteral("CEG"));
        // Delete takes effect at once, so the entry is gone even though the dialog is then
        // cancelled.
        platform::ClickControl(d, id::kUserDirDelete);
        platform::PressCancel(d);
    });
    doc->OnSearchUserDirectory();
    ASSERT_EQ(doc->m_listUserDir.size(), 1u);
    EXPECT_EQ(doc->m_listUserDir[0].GetName(), "Zed");
}

TEST_F(UserDirectoryDialogsTest, WithoutASelectionTheButtonsSayNoSelection)
{
    doc->m_listUserDir = {{"Mine", 0x007}};
    runner.Expect([&](Dialog& d) {
        platform::PressOk(d);
        platform::ClickControl(d, id::kUserDirModify);
        // OK, Modify and Delete without a selection each report No selection once. None of them
        // closes the dialog or marks the directory modified.
        platform::ClickControl(d, id::kUserDirDelete);
        EXPECT_TRUE(d.isVisible());
        platform::PressCancel(d);
    });
    doc->OnSearchUserDirectory();
    EXPECT_EQ(Messages(), std::vector<QString>(3, QStringLiteral("No selection")));
    EXPECT_EQ(doc->m_listUserDir.size(), 1u);
    EXPECT_FALSE(g_bUserDirModified);

    doc->m_listUserDir.clear();
    runner.Expect([&](Dialog& d) {
        // An empty list disables Modify and Delete outright.
        EXPECT_FALSE(Enabled(d, id::kUserDirModify));
        EXPECT_FALSE(Enabled(d, id::kUserDirDelete));
        platform::PressCancel(d);
    });
    doc->OnSearchUserDirectory();
}

TEST_F(UserDirectoryDialogsTest, ANameFromAnOlderFileLosesWhatTheEditRefuses)
{
    doc->m_listUserDir = {{"Old^name\t", 0x488}};
    runner.Expect([&](Dialog& d) {
        List(d)->setCurrentRow(0);
        // The Modify dialog runs here, and its edit shows the name without the caret and the tab.
        // Its OK stores that name even though the directory dialog is cancelled afterwards.
        platform::ClickControl(d, id::kUserDirModify);
        EXPECT_EQ(SelectedLine(d), QStringLiteral("Oldname"));
        platform::PressCancel(d);
    });
    runner.Expect([&](Dialog& d) {
        EXPECT_EQ(platform::Control<QLineEdit>(d, id::kChordName)->text(), QStringLiteral("Oldname"));
        platform::PressOk(d);
    });
    doc->OnSearchUserDirectory();
    EXPECT_EQ(doc->m_listUserDir[0].GetName(), "Oldname");
}

TEST_F(UserDirectoryDialogsTest, TheCurrentChordIsAddedWithItsNotesPreset)
{
    constexpr PitchClassMask kUnnamed = 0x098;  // C, Db, E
    // The flat flags set here reach the stored value as 0x08 << 16, and the dialog presets Db
    // rather than C#.
    doc->m_wFlatFlags = 0x08;
    doc->SearchNewChord(kUnnamed, true);
    ASSERT_EQ(doc->m_strChordTitle, kNoChordIdFound);
    runner.Expect([&](Dialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Add New Chord to User Directory"));
        // Adding the current chord hides Clear and leaves only the chord's own boxes enabled.
        EXPECT_TRUE(platform::Control<QPushButton>(d, id::kClear)->isHidden());
        for (Box b : {C, Db, E}) {
            EXPECT_TRUE(NoteBox(d, b)->isChecked()) << b;
            EXPECT_TRUE(NoteBox(d, b)->isEnabled()) << b;
        }
        EXPECT_FALSE(NoteBox(d, Cs)->isEnabled());
        EXPECT_FALSE(NoteBox(d, G)->isEnabled());
        Name(d, "My cluster");
        Click(d, {C, Db, E});
        platform::PressOk(d);  // nothing left to store
        // Unticking all three leaves no notes, so OK reports No notes selected and keeps the
        // dialog open.
        EXPECT_TRUE(d.isVisible());
        Click(d, {C, Db, E});
        platform::PressOk(d);
    });
    doc->AddChordToUserDirectory();
    EXPECT_EQ(Messages(), std::vector<QString>{"No notes selected"});
    ASSERT_EQ(doc->m_listUserDir.size(), 1u);
    EXPECT_EQ(doc->m_listUserDir[0].m_nValue, 0x08 << 16 | kUnnamed);
    EXPECT_EQ(doc->m_strChordTitle, "My cluster");
    // The stored name becomes both the document's chord title and the window's title.
    EXPECT_EQ(ui.title, "My cluster");
}

TEST_F(UserDirectoryDialogsTest, AddingTheCurrentSixNoteChordOffersOnlyItsOwnNotes)
{
    constexpr PitchClassMask kSix = 0x1B3;  // A, A#, C#, D, E, F
    doc->SearchNewChord(kSix, true);
    ASSERT_EQ(doc->m_strChordTitle, kNoChordIdFound);
    runner.Expect([&](Dialog& d) {
        Click(d, {D});
        for (int b = 0; b < notes::kNoteBoxCount; ++b) {
            const bool own = b == A || b == As || b == Cs || b == D || b == E || b == F;
            // After D is unticked, exactly the six boxes of the chord stay enabled and all the
            // others are disabled.
            EXPECT_EQ(NoteBox(d, static_cast<Box>(b))->isEnabled(), own) << b;
        }
        Click(d, {G});  // not the chord's: the box stays as it is
        Name(d, "Cluster");
        platform::PressOk(d);
    });
    doc->AddChordToUserDirectory();
    ASSERT_EQ(doc->m_listUserDir.size(), 1u);
    // The stored value is the chord less D (0x020), with no flat flags above it.
    EXPECT_EQ(doc->m_listUserDir[0].m_nValue, kSix & ~0x020u);
}

TEST_F(UserDirectoryDialogsTest, TheChordNameCountsCharactersAsTheyAreTyped)
{
    doc->SearchNewChord(0x098, true);                       // C, Db, E: no name
    // U+1D12A needs a surrogate pair, so 20 of them take 40 UTF-16 units.
    const QString clef = QString::fromUcs4(U"\U0001D12A");  // two UTF-16 units
    for (int typed : {20, 36}) {
        runner.Expect([&](Dialog& d) {
            auto* name = platform::Control<QLineEdit>(d, id::kChordName);
            name->setFocus();
            for (int i = 0; i < typed; ++i)
                QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, clef, Qt::NoModifier);
            platform::PressOk(d);
        });
        doc->AddChordToUserDirectory();
        // Adding retitles the chord, so searching it again makes the next Add start from the same
        // unnamed chord.
        doc->SearchNewChord(0x098, true);
    }
    EXPECT_TRUE(runner.messages.empty());
    ASSERT_EQ(doc->m_listUserDir.size(), 2u);
    EXPECT_EQ(doc->m_listUserDir[0].m_strName, clef.repeated(20).toStdString());
    // Of 36 typed, 35 are kept, so the cap counts characters, not the 70 UTF-16 units those
    // characters take.
    EXPECT_EQ(doc->m_listUserDir[1].m_strName, clef.repeated(35).toStdString());
}

TEST_F(UserDirectoryDialogsTest, BothDialogsShowEveryControlWhole)
{
    doc->m_listUserDir = {{"Mine", 0x007}};
    runner.Expect([&](Dialog& d) {
        // Checks that no control is clipped, first in the directory dialog and then, inside
        // Modify, in the chord dialog.
        testsupport::ExpectWholeControls(d);
        List(d)->setCurrentRow(0);
        platform::ClickControl(d, id::kUserDirModify);
        platform::PressCancel(d);
    });
    runner.Expect([&](Dialog& d) {
        testsupport::ExpectWholeControls(d);
        platform::PressCancel(d);
    });
    doc->OnSearchUserDirectory();
}

}  // namespace
