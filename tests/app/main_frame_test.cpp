/*
 * Checks the main window as the application fixture builds it: menu bar, toolbar, size box, status
 * bar panes, message boxes raised at start-up, and keyboard shortcuts. Menus and the toolbar are
 * read back into plain lists of texts or command ids and compared whole against expected tables,
 * so any added, dropped or reordered item fails. The shortcut tests give the frame a separate view
 * command map, then press keys on the active window and count what reaches the handlers. MIDI
 * calls and boxes are recorded by the fixture's midi and runner objects, which the tests inspect
 * after each action.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "app/kvwin_bar.h"
#include "app_fixture.h"
#include "document/command_ids.h"

namespace {

using Listing = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Flattens the bar into menu titles, each with its item texts in order; separators become empty
// strings, so their positions are compared too.
Listing ReadMenuBar(QMenuBar* bar)
{
    Listing listing;
    for (QAction* title : bar->actions()) {
        std::vector<std::string> items;
        for (QAction* item : title->menu()->actions())
            items.push_back(item->isSeparator() ? "" : item->text().toStdString());
        listing.emplace_back(title->text().toStdString(), items);
    }
    return listing;
}

class MainFrameTest : public AppFixture {};

// Accelerator text after a tab is part of the item text, as in Print...\tCtrl+P, so shortcut
// labels are checked along with the names.
TEST_F(MainFrameTest, TheMenuBarReadsAsTheResourceWithoutOpenSaveAndRecentFile)
{
    Start();
    // clang-format off
    const Listing expected = {
        {"&File",
         {"&Load HTML to Scratch Pad", "", "Save &As HTML...", "", "&Print...\tCtrl+P", "Print Pre&view",
          "P&rint Setup...", "", "E&xit"}},
        {"&Edit",
         {"Cu&t from Scratch Pad", "&Copy to Clipboard\tCtrl+C", "Copy to Sc&ratch Pad\tCtrl+R", "",
          "&Attributes of Scratch Pad Chord..."}},
        {"&Search", {"&Tonalith...", "Chord &Directory...", "&User Directory..."}},
        {"&View",
         {"&Toolbar", "&Status Bar", "C&hord Display", "&Fretboard", "Scratch &Pad", "&Clear", "Cl&ear All", "",
          "&Back", "F&orward", "Start &History", "End H&istory", "", "First P&age", "P&revious Page",
          "&Next Page", "&Last Page", "", "Si&ze..."}},
        {"&Tools", {"Language...", "", "&Options..."}},
        {"&Help", {"&Contents and Index", "", "&About Tonalith..."}},
    };
    // clang-format on
    EXPECT_EQ(ReadMenuBar(Frame().menuBar()), expected);
}

TEST_F(MainFrameTest, TheToolbarHoldsTheCommandsInSlotOrderAroundTheSizeBox)
{
    Start();
    // clang-format off
    const std::vector<int> expected = {
        cmd::ViewBack, cmd::ViewForward, 0, cmd::SearchTonalith, cmd::SearchChordDirectory, 0,
        cmd::ViewFretboard, cmd::ViewScratchPad, cmd::ReducedSpan, 0, cmd::EditCutFromScratchPad,
        cmd::EditCopyToScratchPad, cmd::EditCopy, 0, cmd::ViewClear, -1, -1, 0, cmd::FilePrint,
        cmd::FilePrintPreview, 0, cmd::ViewFirstPage, cmd::ViewPreviousPage, cmd::ViewNextPage,
        cmd::ViewLastPage, 0, cmd::AppAbout, cmd::ContextHelp,
    };
    // clang-format on
    std::vector<int> layout;
    // Each toolbar action becomes its command id, 0 for a separator, or -1 when no command owns
    // it; the expected list has two -1 slots, for the gap and the size box.
    for (QAction* action : Frame().m_wndToolBar->actions()) {
        if (action->isSeparator()) {
            layout.push_back(0);
            continue;
        }
        int id = -1;  // the gap and the size box
        // All ids are scanned for the one whose action is this toolbar action.
        for (int candidate : Frame().Commands().Ids())
            if (Frame().Commands().Action(candidate) == action)
                id = candidate;
        layout.push_back(id);
    }
    EXPECT_EQ(layout, expected);

    struct Tip {
        int id;
        const char* tooltip;
    };
    // Spot checks four buttons: the exact tooltip text, and that each has an icon.
    for (const Tip& tip : {Tip{cmd::SearchTonalith, "Tonalith"}, Tip{cmd::ViewScratchPad, "View scratchpad"},
                           Tip{cmd::ViewPreviousPage, "Prev. Page"}, Tip{cmd::ContextHelp, "Help"}}) {
        QAction* action = Frame().Commands().Action(tip.id);
        EXPECT_EQ(action->toolTip().toStdString(), tip.tooltip);
        EXPECT_FALSE(action->icon().isNull()) << tip.tooltip;
    }
}

TEST_F(MainFrameTest, TheSizeBoxOffersThreeToSixAndShowsTheStoredSize)
{
    // Start(false) leaves the document uninitialised, so the box can be checked before any size is
    // stored.
    Start(false);
    QComboBox* box = Frame().m_wndToolBar->m_wndSizeCombo;
    ASSERT_NE(box, nullptr);
    std::vector<std::string> entries;
    for (int i = 0; i < box->count(); ++i)
        entries.push_back(box->itemText(i).toStdString());
    EXPECT_EQ(entries, (std::vector<std::string>{"3", "4", "5", "6"}));
    EXPECT_EQ(box->currentIndex(), -1) << "nothing is chosen before the document starts";
    EXPECT_EQ(box->toolTip(), QStringLiteral("Size"));

    // Initialising the document puts the stored size into the box; with fresh settings that is 6.
    GetApp().InitDocument();
    EXPECT_EQ(box->currentText(), QStringLiteral("6")) << "a fresh user has six chords a row";
}

TEST_F(MainFrameTest, ChoosingInTheSizeBoxResizesTheDocument)
{
    Start();
    QComboBox* box = Frame().m_wndToolBar->m_wndSizeCombo;
    // setCurrentIndex alone does not emit activated, Qt's signal for a user choice, so the test
    // emits it by hand.
    box->setCurrentIndex(0);
    emit box->activated(0);
    // Index 0 is size 3, which gives scale 80 and nine chords a page.
    EXPECT_EQ(Doc().m_nScale, 80);
    EXPECT_EQ(Doc().m_nChordsPerPage, 9);
    // The two bits above bit 0 of m_wExp record the choice; after index 0 they read 3.
    EXPECT_EQ((Doc().StoredSettings()->m_wExp >> 1) & 3, 3);
}

TEST_F(MainFrameTest, TheStatusBarHasTitleTuningAndKeyPanes)
{
    Start();
    QStatusBar* bar = Frame().statusBar();
    // Panes are found by object name, so renaming a label breaks this lookup.
    for (const char* name : {"pane0", "pane1", "pane2", "indicatorCaps", "indicatorNum", "indicatorScrl"})
        EXPECT_NE(bar->findChild<QLabel*>(QString::fromLatin1(name)), nullptr) << name;
    // The tuning pane lists six strings, each followed by a space, including the last.
    EXPECT_EQ(bar->findChild<QLabel*>(QStringLiteral("pane2"))->text(), QStringLiteral("Tuning: E A D G B E "));
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Tonalith"));

    Doc().m_strChordTitle = "C major";
    // UpdateStatusLine puts the chord title in pane1 and in the window title, ahead of the
    // program's name.
    Doc().UpdateStatusLine();
    EXPECT_EQ(bar->findChild<QLabel*>(QStringLiteral("pane1"))->text(), QStringLiteral("C major"));
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("C major - Tonalith"));
}

TEST_F(MainFrameTest, TheDocumentsMessagesAreBoxesCaptionedWithTheProgramsName)
{
    // The first recorded box must be the MIDI report, captioned with the program's name and
    // showing no icon.
    midi.devices = {"Built-in Synth (FluidSynth)"};
    midi.openResult = 4;
    Start();
    ASSERT_FALSE(runner.messages.empty());
    EXPECT_EQ(runner.messages.front().caption, QStringLiteral("Tonalith"));
    EXPECT_TRUE(runner.messages.front().text.startsWith(QStringLiteral("Midi: ")))
        << runner.messages.front().text.toStdString();
    EXPECT_EQ(runner.messages.front().icon, platform::MessageIcon::None);
}

TEST_F(MainFrameTest, WithoutMidiDevicesStartUpShowsNothing)
{
    // With no devices and this open result, start-up must stay silent.
    midi.openResult = 68;
    Start();
    EXPECT_TRUE(runner.messages.empty());
}

TEST_F(MainFrameTest, TheDisplayCommandsReachTheViewAndTheirChecksFollow)
{
    Start();
    QAction* fretboard = Frame().Commands().Action(cmd::ViewFretboard);
    QAction* chords = Frame().Commands().Action(cmd::ViewChordDisplay);
    // Lets the frame update the check marks before they are read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(chords->isChecked());
    EXPECT_FALSE(fretboard->isChecked());

    // Fretboard and chord display exclude each other: triggering one clears the other's check and
    // flips m_bChordDisplay.
    fretboard->trigger();
    EXPECT_FALSE(Doc().m_bChordDisplay);
    EXPECT_TRUE(fretboard->isChecked());
    EXPECT_FALSE(chords->isChecked());

    chords->trigger();
    EXPECT_TRUE(Doc().m_bChordDisplay);
    EXPECT_TRUE(chords->isChecked());
    EXPECT_FALSE(fretboard->isChecked());
}

TEST_F(MainFrameTest, PromptsOfTheToolbarLastOnlyWhileThePointerIsOverThem)
{
    Start();
    // Mouse moves only produce hover prompts once the window is really shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    QStatusBar* bar = Frame().statusBar();
    QLabel* ready = bar->findChild<QLabel*>(QStringLiteral("pane0"));
    QComboBox* box = Frame().m_wndToolBar->m_wndSizeCombo;
    QWidget* clear = Frame().m_wndToolBar->widgetForAction(Frame().Commands().Action(cmd::ViewClear));
    ASSERT_NE(clear, nullptr);
    QWidget* view = Frame().View();

    struct Hover {
        QWidget* over;
        const char* prompt;
    };
    const Hover hovers[] = {{clear, "Clear the current chord or the Scratch Pad"}, {box, "Adjust scale of display"}};
    for (const Hover& hover : hovers) {
        // Entering a widget shows its prompt; moving onto the view must clear it and bring back
        // the Ready pane, so no prompt sticks after the pointer leaves.
        QTest::mouseMove(hover.over, hover.over->rect().center());
        EXPECT_EQ(bar->currentMessage().toStdString(), hover.prompt);
        QTest::mouseMove(view, view->rect().center());
        EXPECT_EQ(bar->currentMessage().toStdString(), "") << hover.prompt;
        EXPECT_TRUE(ready->isVisible()) << hover.prompt;
        EXPECT_EQ(ready->text(), QStringLiteral("Ready"));
    }
}

// Keys pressed on the active main window.
class AcceleratorTest : public AppFixture {
protected:
    // Starts the app, hands the frame a null view with viewCommands, whose only handler counts
    // EditCopy, and waits until the window is active so key clicks reach it.
    void SetUp() override
    {
        AppFixture::SetUp();
        Start();
        viewCommands.On(cmd::EditCopy, [this] { ++copies; });
        Frame().SetView(nullptr, &viewCommands);
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        // Brings the enabled states up to date at once, so the first key press sees the current
        // state.
        Frame().Commands().RefreshNow();
    }

    // Clicks go to the frame window, with Control as the default modifier.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(&Frame(), static_cast<Qt::Key>(key), modifiers);
    }

    platform::CommandMap viewCommands;
    // Counts how many times the EditCopy handler ran.
    int copies = 0;
};

TEST_F(AcceleratorTest, CopyRunsOnlyWhileABlockIsMarked)
{
    Press(Qt::Key_C);
    EXPECT_EQ(copies, 0) << "nothing marked";

    // Marking a block and refreshing enables Copy, which both Ctrl+C and Ctrl+Insert reach.
    Doc().m_mark.marked = true;
    Frame().Commands().RefreshNow();
    Press(Qt::Key_C);
    Press(Qt::Key_Insert);
    EXPECT_EQ(copies, 2);

    // The mark goes while the action still looks enabled: the key must not copy.
    Doc().m_mark.marked = false;
    // No RefreshNow here, so the action's enabled state is stale.
    Press(Qt::Key_C);
    EXPECT_EQ(copies, 2);
}

TEST_F(AcceleratorTest, CtrlNStartsANewDocumentAndReopensMidi)
{
    midi.calls.clear();
    Press(Qt::Key_N);
    // A new document closes MIDI and then opens it again; only the first two calls are checked.
    ASSERT_GE(midi.calls.size(), 2u);
    EXPECT_EQ(midi.calls.front().op, "close");
    EXPECT_EQ(midi.calls[1].op, "open");
}

TEST_F(AcceleratorTest, CtrlOAsksForAFileAndCtrlSDoesNothing)
{
    midi.calls.clear();
    Press(Qt::Key_O);
    // The runner's default answer cancels the dialog, so only its name is recorded.
    EXPECT_EQ(runner.standardDialogs, std::vector<QString>{QStringLiteral("QFileDialog")});
    EXPECT_TRUE(midi.calls.empty()) << "cancelled: no new document";
    // Ctrl+S opens no dialog, so the count stays at one.
    Press(Qt::Key_S);
    EXPECT_EQ(runner.standardDialogs.size(), 1u);
    EXPECT_TRUE(midi.calls.empty());

    // A file chosen starts a new document, as Ctrl+N does.
    runner.standardAnswer = QDialog::Accepted;
    Press(Qt::Key_O);
    ASSERT_GE(midi.calls.size(), 2u);
    EXPECT_EQ(midi.calls.front().op, "close");
    EXPECT_EQ(midi.calls[1].op, "open");
}

TEST_F(AcceleratorTest, KeysWithoutHandlersAreDisabled)
{
    // Each of these commands still has an action in the frame's own list, yet stays disabled.
    for (int id : {cmd::EditPaste, cmd::EditCut, cmd::EditUndo, cmd::NextPane, cmd::PrevPane, cmd::FileSave}) {
        QAction* action = Frame().Commands().Action(id);
        ASSERT_NE(action, nullptr) << id;
        EXPECT_FALSE(action->isEnabled()) << id;
        EXPECT_TRUE(Frame().actions().contains(action)) << id;
    }
}

TEST_F(AcceleratorTest, TheToolbarCommandHidesTheToolbarAndChecksFollow)
{
    QAction* toggle = Frame().Commands().Action(cmd::ViewToolbar);
    ASSERT_TRUE(toggle->isChecked());
    // Triggering flips both the toolbar's visibility and the check mark; a second trigger restores
    // both.
    toggle->trigger();
    EXPECT_TRUE(Frame().m_wndToolBar->isHidden());
    EXPECT_FALSE(toggle->isChecked());
    toggle->trigger();
    EXPECT_FALSE(Frame().m_wndToolBar->isHidden());
    EXPECT_TRUE(toggle->isChecked());
}

}  // namespace

namespace {

// No help ships: Help > Contents and F1 each say so and name the manual
// page, not a help file of another system nor a place among the programs.
TEST_F(AcceleratorTest, HelpContentsAndF1PointToTheManualPage)
{
    struct Row {
        const char* how;
        std::function<void()> ask;
    };
    // The two ways in are rows of one table, so both meet exactly the same checks.
    const Row rows[] = {
        {"Help > Contents", [this] { Frame().Commands().Action(cmd::HelpFinder)->trigger(); }},
        {"F1", [this] { Press(Qt::Key_F1, Qt::NoModifier); }},
    };
    for (const Row& row : rows) {
        // Cleared for each row so that each way must raise exactly one box of its own.
        runner.messages.clear();
        row.ask();
        ASSERT_EQ(runner.messages.size(), 1u) << row.how;
        const auto& box = runner.messages[0];
        EXPECT_EQ(box.caption, QStringLiteral("Tonalith")) << row.how;
        EXPECT_EQ(box.icon, platform::MessageIcon::Exclamation) << row.how;
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("No help is installed for Tonalith."))) << row.how;
        EXPECT_TRUE(box.text.contains(QStringLiteral("man tonalith"))) << row.how << ": " << box.text.toStdString();
        // The box must point only at the manual page command, not at a compiled help file or at
        // any path.
        EXPECT_FALSE(box.text.contains(QStringLiteral(".chm"), Qt::CaseInsensitive)) << row.how;
        EXPECT_FALSE(box.text.contains(QStringLiteral("/"))) << row.how << ": names a path";
    }
}

}  // namespace
