/*
 * Tests the view's edit commands between chord pages, the scratch pad and the clipboard: copying
 * marked diagrams into the pad, cutting marked pad chords, opening the attributes dialog for a
 * marked chord, copying the marked block as an image, and the context menu over an unnamed chord's
 * header. Each test marks chords with a rubber band through MarkChords or Band, runs the command
 * from the view's command table and then checks pad rows, names, ui.messages and ui.updates. The
 * two message texts are the exact strings the view must show.
 */
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QScrollBar>

#include "document/command_ids.h"
#include "document/persistent_settings.h"
#include "engine/chord_names.h"
#include "tests/support/fake_pad_attributes.h"
#include "tests/view/mouse_fixture.h"

namespace {

using PadEdit = MouseFixture;

constexpr const char* kMarkWholeChord = "To copy chord to Scratch Pad\nyou must mark the whole chord.\n";
constexpr const char* kPadFull =
    "Scratch Pad full.\nTo free up space go into Scratch Pad\nand select View -> Clear\nor mark unwanted chords and "
    "cut.\n";

// A band from the gap left of chord first to just past chord last's band bottom.
void MarkChords(MouseFixture& f, int first, int last)
{
    // Ending at v 62 reaches past the last chord's band bottom; ending at 57 misses it, and that
    // chord is not wholly marked.
    f.Band(f.At(first, 2, 10), f.At(last, 38, 62));
}

TEST_F(PadEdit, TheViewHandlesItsEditCommandsAndTheDocumentTheirStates)
{
    startView(2);
    for (const int id :
         {cmd::EditCopyToScratchPad, cmd::EditCutFromScratchPad, cmd::EditCopy, cmd::EditAttributesOfScratchPadChord}) {
        EXPECT_TRUE(view->Commands().HasHandler(id)) << id;
        CCmdUI state;
        // The view owns the handlers, but its update handlers return false, which leaves the
        // states to the document.
        EXPECT_FALSE(view->Commands().RunUpdateHandler(id, state)) << id;
    }
}

TEST_F(PadEdit, CopyPutsTheMarkedDiagramsInTheScratchPadAsNewChords)
{
    startView(2);
    searchCMajor();
    frame.m_nChdtitle = 0;
    // What a cut left behind in the rows past the count.
    addPadChord({1, 1, 1, 1, 1, 1}, 1, xMark(0) | finger(2, 3), "old", "old second");
    addPadChord({1, 1, 1, 1, 1, 1}, 1, xMark(5), "old", "old second");
    // Setting the count to zero leaves two rows with attributes, finger marks and names, which a
    // copy must overwrite.
    doc->m_nPadCount = 0;
    doc->m_wFlatFlags = 0x08;
    Ready();
    MarkChords(*this, 0, 1);
    ASSERT_TRUE(doc->m_mark.marked);

    const int updates = ui.updates;
    view->Commands().RunHandler(cmd::EditCopyToScratchPad);
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(doc->m_nPadCount, 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const ScratchPadChordRow row = doc->GetPadRow(i);
        const VoicingRow v = doc->GetVoicing(i);
        // The first seven words come from the voicing; the flat flags come from the document, and
        // name-shown, attributes and second names are reset.
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(row.w[k], v[k]) << "word " << k;
        EXPECT_EQ(row.w[pad::FlatFlags], 0x08);
        EXPECT_EQ(row.w[pad::NameShown], 0);
        EXPECT_EQ(row.Attributes(), 0u);
        EXPECT_EQ(doc->m_astrPadNames2[static_cast<std::size_t>(i)], "");
    }
    // Each name is the chord title, an underscore and the chord's 1-based position in the copy.
    EXPECT_EQ(doc->m_astrPadNames[0], "C major_1");
    EXPECT_EQ(doc->m_astrPadNames[1], "C major_2");
    EXPECT_EQ(ui.updates, updates) << "copying does not redraw";
}

TEST_F(PadEdit, CopyRefusesAMarkThatMissesAChordsBandBottom)
{
    startView(2);
    searchCMajor();
    Ready();
    // Ending at v 57 stops short of chord 0's band bottom, so the copy is refused with a message
    // and adds nothing.
    Band(At(0, 2, 10), At(0, 38, 57));
    ASSERT_TRUE(doc->m_mark.marked);
    view->Commands().RunHandler(cmd::EditCopyToScratchPad);
    EXPECT_EQ(ui.messages, std::vector<std::string>{kMarkWholeChord});
    EXPECT_EQ(doc->m_nPadCount, 0);
}

TEST_F(PadEdit, CopyFillsThePadToThirtySixThenSaysItIsFull)
{
    startView(2);
    searchCMajor();
    // With 34 chords there is room for two, so only chords 0 and 1 of the four marked are copied,
    // without a message.
    for (int i = 0; i < 34; ++i)
        addPadChord({0, 0, 0, 0, 0, 0}, 0);
    Ready();
    MarkChords(*this, 0, 3);
    view->Commands().RunHandler(cmd::EditCopyToScratchPad);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(doc->m_nPadCount, 36);
    EXPECT_EQ(doc->m_astrPadNames[34], "C major_1");
    EXPECT_EQ(doc->m_astrPadNames[35], "C major_2");
    EXPECT_EQ(doc->GetPadRow(35).w[pad::FirstFret + 5], doc->GetVoicing(1)[5]);

    // A copy into a full pad shows the full message and changes nothing.
    view->Commands().RunHandler(cmd::EditCopyToScratchPad);
    EXPECT_EQ(ui.messages, std::vector<std::string>{kPadFull});
    EXPECT_EQ(doc->m_nPadCount, 36);
}

TEST_F(PadEdit, CopiedNamesTakeTheTitlesFirstFourteenCharacters)
{
    startView(2);
    searchCMajor();
    doc->m_strChordTitle =
        "\xC3\x87"
        "7(b9,#11)/E \xC3\xBC"
        "ber alles";  // Ç ... ü: two bytes each
    Ready();
    MarkChords(*this, 0, 1);
    view->Commands().RunHandler(cmd::EditCopyToScratchPad);
    ASSERT_EQ(doc->m_nPadCount, 2);
    // The 14 characters are Ç, 7, (, b, 9, the comma, #, 1, 1, ), /, E, a space and ü, 16 bytes in
    // all, so the cut counts characters and splits no UTF-8 sequence.
    EXPECT_EQ(doc->m_astrPadNames[0],
              "\xC3\x87"
              "7(b9,#11)/E \xC3\xBC"
              "_1");
    EXPECT_EQ(doc->m_astrPadNames[1],
              "\xC3\x87"
              "7(b9,#11)/E \xC3\xBC"
              "_2");
}

TEST_F(PadEdit, CutTheMarkedColumnKeepsTheOthersInOrder)
{
    startView(0);  // three a row
    AddNamedPadChords(6);
    doc->m_bScratchPadMode = true;
    const ScratchPadChordRow fourth = doc->GetPadRow(3);
    Ready();
    // At three a row, chords 1 and 4 share a column, so the band from chord 1 to chord 4 wholly
    // marks only those two, and the rest stay in order.
    MarkChords(*this, 1, 4);
    ASSERT_TRUE(doc->m_mark.marked);
    const int updates = ui.updates;
    view->Commands().RunHandler(cmd::EditCutFromScratchPad);
    EXPECT_EQ(PadOrder(), "0235");
    EXPECT_EQ(doc->m_nPadCount, 4);
    // Chord 3 moves to index 2 with all its words and its second name.
    EXPECT_EQ(doc->GetPadRow(2).w, fourth.w) << "every word moves with its chord";
    EXPECT_EQ(doc->m_astrPadNames2[2], "second 3");
    EXPECT_EQ(ui.updates - updates, 1);
    EXPECT_TRUE(doc->m_mark.rect.isEmpty()) << "the status refresh ends the mark";
    EXPECT_TRUE(ui.messages.empty());

    // Nothing wholly marked: nothing cut, nothing said.
    Band(At(0, 2, 10), At(0, 30, 62));
    view->Commands().RunHandler(cmd::EditCutFromScratchPad);
    EXPECT_EQ(PadOrder(), "0235");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PadEdit, AFullPageMarkCopiesWhatFitsAndCutsAllThirtySix)
{
    startView(3);  // six a row, 36 a page
    // Row r holds r % 12 in six words, so row 35 holds 11.
    for (std::uint16_t r = 0; r < 36; ++r)
        for (std::uint16_t k = 0; k < 6; ++k)
            *doc->m_aVoicings.At(r, k) = static_cast<std::uint16_t>(r % 12);
    doc->m_nVoicingCount = 36;
    doc->m_nPageCount = 1;
    doc->m_strChordTitle = "E";
    Ready();
    // At six a row a band from chord 0 to 35 covers the whole page, and the copy fills the empty
    // pad exactly to 36.
    MarkChords(*this, 0, 35);
    view->Commands().RunHandler(cmd::EditCopyToScratchPad);
    EXPECT_EQ(doc->m_nPadCount, 36);
    EXPECT_EQ(doc->GetPadRow(35).w[0], 11);
    EXPECT_EQ(doc->m_astrPadNames[35], "E_36");

    // After switching to the pad and painting, the same band marks all 36 pad chords, and the cut
    // leaves none.
    view->Commands().RunHandler(cmd::ViewScratchPad);
    view->OnUpdate();
    Paint();
    MarkChords(*this, 0, 35);
    view->Commands().RunHandler(cmd::EditCutFromScratchPad);
    EXPECT_EQ(doc->m_nPadCount, 0);
}

TEST_F(PadEdit, AttributesGoToTheFirstWhollyMarkedChord)
{
    startView(2);
    AddNamedPadChords(6);
    doc->m_bScratchPadMode = true;
    FakePadAttributes dialogs;
    doc->GetPorts().padAttributes = &dialogs;
    Ready();
    // Of chords 3 and 4, the dialog opens on the first one.
    MarkChords(*this, 3, 4);
    view->Commands().RunHandler(cmd::EditAttributesOfScratchPadChord);
    EXPECT_EQ(dialogs.Opened(), std::vector<std::string>{"3"});

    // A band that holds no whole chord opens nothing and shows a message starting with that text.
    Band(At(0, 2, 10), At(0, 30, 62));
    view->Commands().RunHandler(cmd::EditAttributesOfScratchPadChord);
    EXPECT_EQ(dialogs.Opened(), std::vector<std::string>{"3"});
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].rfind("To edit the attribute of the chord\n", 0), 0u);
}

TEST_F(PadEdit, ClipboardHoldsTheMarkedBlockInItsNormalColours)
{
    startView(2);
    searchCMajor(false);
    Ready();
    // The page painted before any mark exists is the reference image.
    const QImage page = paintScreen(1100, 1200);
    MarkChords(*this, 1, 2);
    ASSERT_TRUE(doc->m_mark.marked);
    const Rect block = doc->m_mark.rect;
    // The expected copy is that page's pixels inside the mark's page rectangle.
    const QImage expected = page.copy(block.left, block.top, block.width(), block.height());

    view->Commands().RunHandler(cmd::EditCopy);
    QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied.size(), QSize(block.width(), block.height()));
    EXPECT_TRUE(copied == expected) << "painted as the page shows it, not inverted";

    // Scrolled so that most of the block is out of sight, the copy is the same.
    view->verticalScrollBar()->setValue(block.top + 60);
    Paint();
    // Guards that the mark kept its page rectangle through the scroll.
    ASSERT_EQ(doc->m_mark.rect, block);
    view->Commands().RunHandler(cmd::EditCopy);
    copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(copied == expected);
}

TEST_F(PadEdit, ContextMenuOverTheHeaderOfAnUnnamedChordRunsItsCommandThroughTheRunner)
{
    startView(2);
    Ready();
    std::vector<std::vector<CKvwinView::MenuItem>> menus;
    std::vector<int> commands;
    // Records each menu and answers with its first item's id, as if that item were chosen; the
    // command runner records what runs.
    view->SetMenuRunner([&menus](const std::vector<CKvwinView::MenuItem>& items, QPoint) {
        menus.push_back(items);
        return items.empty() ? 0 : items.front().id;
    });
    view->SetCommandRunner([&commands](int id) { commands.push_back(id); });
    const auto contextMenu = [this](QPoint at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport()->mapToGlobal(at));
        QApplication::sendEvent(viewport(), &event);
    };

    // A title equal to kNoChordIdFound makes the header offer the single add command.
    doc->m_strChordTitle = std::string(kNoChordIdFound);
    contextMenu({100, 20});
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].size(), 1u);
    EXPECT_EQ(menus[0][0].id, cmd::AddChordToUserDirectory);
    EXPECT_EQ(menus[0][0].text, "Add Chord to User Directory");
    EXPECT_EQ(commands, std::vector<int>{cmd::AddChordToUserDirectory});

    contextMenu({100, 60});  // below the header band
    contextMenu({450, 20});  // right of it
    doc->m_strChordTitle = "C major";
    // A named chord offers no menu, so after the three later events both counts are still one.
    contextMenu({100, 20});
    EXPECT_EQ(menus.size(), 1u);
    EXPECT_EQ(commands.size(), 1u);
}

}  // namespace
