/*
 * Tests the view's mouse and keyboard handling on MouseFixture: clicks on a diagram strum it
 * through the fake MIDI port, double clicks open the pad attributes dialog, rubber bands set the
 * marked block, and drags reorder scratch pad chords. Each test starts a view, fills the document,
 * calls Ready and then sends Qt test events to the viewport; Notes and midi.calls show what was
 * played. Expected rebuilds the calls a strum must send, so cases list only notes and their slots.
 * Loops drop the view and tear down the document fixture between cases.
 */
#include <QKeyEvent>
#include <QRubberBand>
#include <QScrollBar>

#include "document/command_ids.h"
#include "tests/support/fake_pad_attributes.h"
#include "tests/view/mouse_fixture.h"

namespace {

using Mouse = MouseFixture;

// One note of a strum and its slot, its place in the whole six-string strum; the delay sent is the
// slot times the strum step.
struct Strum {
    int note;
    int slot;  // delay in strum steps
};

// One "note" call per entry, in the order given, with delay slot · step and the shared velocity
// and duration; calls must arrive in this order.
std::vector<FakeMidi::Call> Expected(const std::vector<Strum>& strums, int step, int velocity, int duration)
{
    std::vector<FakeMidi::Call> calls;
    for (const Strum& s : strums)
        calls.push_back({"note", s.slot * step, s.note, velocity, duration});
    return calls;
}

// The second diagram of the C major page is x32010 over E: 43, 48, 52, 55,
// 60, 64 from the 6th string up; the fifth is 332x13, its 3rd string silent.
TEST_F(Mouse, ClickOnADiagramStrumsItInTheButtonsOrder)
{
    startView(2);
    searchCMajor();
    doc->m_nStrumDelay = 40;
    doc->m_nVelocity = 100;
    doc->m_nDuration = 1500;
    Ready();
    // Guards the fingering that the note lists below are worked from.
    ASSERT_EQ(doc->GetVoicing(1), (VoicingRow{0, 1, 0, 2, 3, 3, 0}));

    struct Case {
        const char* what;
        Qt::MouseButton button;
        int chord;
        double u, v;
        // The notes expected with their slots; an empty list means the click must play nothing.
        std::vector<Strum> strums;
    };
    // clang-format off
    const Case cases[] = {
        {"left, on the frame", Qt::LeftButton, 1, 21, 40, {{43, 0}, {48, 1}, {52, 2}, {55, 3}, {60, 4}, {64, 5}}},
        {"right, on the frame", Qt::RightButton, 1, 21, 40, {{64, 0}, {60, 1}, {55, 2}, {52, 3}, {48, 4}, {43, 5}}},
        {"left, above the first fret between the 4th and 3rd strings", Qt::LeftButton, 1, 21, 24,
         {{55, 3}, {60, 4}, {64, 5}}},
        {"right, there", Qt::RightButton, 1, 21, 24, {{52, 3}, {48, 4}, {43, 5}}},
        {"left, above the first fret between the 2nd and 1st strings", Qt::LeftButton, 1, 33, 24, {{64, 5}}},
        {"right, there", Qt::RightButton, 1, 33, 24, {{60, 1}, {55, 2}, {52, 3}, {48, 4}, {43, 5}}},
        {"left, a silent string keeps its time", Qt::LeftButton, 4, 21, 40,
         {{43, 0}, {48, 1}, {52, 2}, {60, 4}, {67, 5}}},
        {"the gap above the frame", Qt::LeftButton, 1, 21, 10, {}},
        {"the pick strip's left edge", Qt::RightButton, 1, 5.5, 24, {}},
        {"past the last chord of the page", Qt::LeftButton, 13, 21, 40, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        midi.calls.clear();
        // Left strums from the 6th string up and right from the 1st string down; a click above the
        // first fret starts at that point but keeps each note's slot from the full strum, so
        // between the 4th and 3rd strings a left click plays 55, 60 and 64 at slots 3, 4 and 5,
        // and chord 4's silent 3rd string leaves slot 3 empty.
        Click(c.button, At(c.chord, c.u, c.v));
        EXPECT_EQ(midi.calls, Expected(c.strums, 40, 100, 1500));
        // The view keeps the button of the last click.
        EXPECT_EQ(view->LastButton(), c.button);
    }
}

TEST_F(Mouse, ClickAtAHigherResolutionHitsTheChordDrawnThere)
{
    // At 120 dpi the click must still hit chord 4 where it is drawn; the strum settings are left
    // untouched, and the expectation uses step 30, velocity 64 and duration 2500 for them.
    fixedScreen.resolution.logicalDpiX = 120;
    fixedScreen.resolution.logicalDpiY = 120;
    startView(2);
    searchCMajor();
    Ready();
    Click(Qt::LeftButton, At(4, 21, 40));
    EXPECT_EQ(midi.calls, Expected({{43, 0}, {48, 1}, {52, 2}, {60, 4}, {67, 5}}, 30, 64, 2500));
}

TEST_F(Mouse, ScratchPadChordsPlayOnlyInChordDisplayWithVoicings)
{
    struct Case {
        bool voicings;
        bool chordDisplay;
        bool plays;
    };
    // Only voicings together with chord display play; no voicings, or the fretboard, plays
    // nothing.
    const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        startView(2);
        if (c.voicings)
            searchCMajor();
        addPadChord({3, 3, 0, 0, 2, 3}, 0);  // G
        doc->m_bScratchPadMode = true;
        doc->m_bChordDisplay = c.chordDisplay;
        Ready();
        // A right click starts at the 1st string, so the first note is 67 from the pad's G, not a
        // note of the first C major voicing.
        Click(Qt::RightButton, At(0, 21, 40));
        EXPECT_EQ(Notes().size(), c.plays ? 6u : 0u) << c.voicings << c.chordDisplay;
        if (c.plays) {
            EXPECT_EQ(Notes().front().b, 67) << "the pad's chord, not the first voicing";
        }
        view.reset();
        DocFixture::TearDown();
    }
}

TEST_F(Mouse, DoubleClickDoesNotStrumAgain)
{
    startView(2);
    searchCMajor();
    Ready();
    // A double click must not play anything.
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, At(1, 21, 40));
    EXPECT_TRUE(Notes().empty());
}

TEST_F(Mouse, DoubleClickJustAboveAPadFrameEditsThatChord)
{
    startView(2);
    AddNamedPadChords(3);
    doc->m_bScratchPadMode = true;
    Ready();
    FakePadAttributes dialogs;
    doc->GetPorts().padAttributes = &dialogs;
    // v 17 lies just above pad chord 2's frame and opens its dialog; the frame itself and the
    // place above chord 3, past the three chords, open nothing.
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, At(2, 21, 17));
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, At(1, 21, 40));  // the frame itself
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, At(3, 21, 17));  // no chord there
    // Chord i's upper line is "i", so this lists the single chord opened.
    EXPECT_EQ(dialogs.Opened(), std::vector<std::string>{"2"});
}

TEST_F(Mouse, RubberBandMarksFromFifteenPixelsAtTheRelease)
{
    struct Case {
        int dx, dy;
        bool marked;
    };
    // A band marks when the release is 15 pixels away in either direction; 14 by 14 does not, and
    // a band dragged up and left counts by its size too.
    const Case cases[] = {{14, 14, false}, {15, 3, true}, {3, 15, true}, {-40, -20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " x " << c.dy);
        startView(2);
        searchCMajor(false);
        Ready();
        // With the view scrolled by 30, the test checks that the mark is kept in page pixels, not
        // viewport pixels.
        view->verticalScrollBar()->setValue(30);
        Paint();

        const QPoint from = At(5, 2, 10) + QPoint(50, 30);
        const QPoint to = from + QPoint(c.dx, c.dy);
        QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport(), to);
        // A QRubberBand child of the viewport, visible while dragging and hidden after the
        // release.
        const auto* band = viewport()->findChild<QRubberBand*>();
        ASSERT_NE(band, nullptr);
        EXPECT_TRUE(band->isVisibleTo(view.get()));
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, to);
        EXPECT_FALSE(band->isVisibleTo(view.get()));
        EXPECT_FALSE(doc->m_bTracking);
        EXPECT_EQ(doc->m_mark.Shown(), c.marked) << "the release belongs to the band and takes the mark";

        Paint();
        EXPECT_EQ(doc->m_mark.marked, c.marked);
        if (c.marked) {
            // The normalized client rectangle, moved down by the 30-pixel scroll.
            const Rect client = Rect{from.x(), from.y(), to.x(), to.y()}.normalized();
            EXPECT_EQ(doc->m_mark.rect, client.offset(0, 30)) << "kept with the scroll position";
            EXPECT_EQ(doc->m_mark.hit, doc->m_mark.rect);
        } else {
            EXPECT_TRUE(doc->m_mark.rect.isEmpty());
        }
        // Neither the press nor the release of a band strums.
        EXPECT_TRUE(Notes().empty());
        view.reset();
        DocFixture::TearDown();
    }
}

// On the screen the release paints the mark, which turns it on for the
// commands that act on it; no move has to follow in the view, and none ends it.
TEST_F(Mouse, TheReleaseThatEndsABandPaintsTheMark)
{
    struct Case {
        const char* what;
        QPoint to;  // from the press
    };
    // Releases outside the view show that the mark is not clipped to the viewport.
    const Case cases[] = {
        {"released in the view", {120, 90}},
        {"released left of and above the view", {-300, -200}},
        {"released right of and below the view", {900, 700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startView(2);
        searchCMajor();
        view->show();
        // The view must be exposed so the release can paint the mark on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        Ready();

        const QPoint from = At(5, 2, 10) + QPoint(50, 30);
        const QPoint to = from + c.to;
        QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport(), to);
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, to);
        EXPECT_TRUE(doc->m_mark.marked);
        EXPECT_EQ(doc->m_mark.rect, (Rect{from.x(), from.y(), to.x(), to.y()}.normalized()));
        // With no scroll, the screen rectangle equals the page rectangle.
        EXPECT_EQ(doc->m_mark.scrolled, doc->m_mark.rect);

        // Hovering away and back must neither end nor move the mark.
        Hover(to + QPoint(5, 5));
        Hover(from);
        EXPECT_TRUE(doc->m_mark.marked);
        EXPECT_EQ(doc->m_mark.rect, (Rect{from.x(), from.y(), to.x(), to.y()}.normalized()));
        EXPECT_TRUE(Notes().empty());
        view.reset();
        DocFixture::TearDown();
    }
}

TEST_F(Mouse, EscapeCancelsTheBand)
{
    startView(2);
    searchCMajor();
    Ready();
    const QPoint from = At(0, 2, 10);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport(), from + QPoint(200, 150));
    // Escape during the drag cancels the band, so the release, hover and paint that follow leave
    // no mark.
    QTest::keyClick(view.get(), Qt::Key_Escape);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, from + QPoint(200, 150));
    Hover(from + QPoint(201, 151));
    Paint();
    EXPECT_FALSE(doc->m_mark.marked);
    EXPECT_TRUE(doc->m_mark.rect.isEmpty());
}

TEST_F(Mouse, PressOutsideTheMarkRemovesIt)
{
    startView(2);
    searchCMajor();
    Ready();
    Band(At(0, 2, 10), At(1, 38, 62));
    ASSERT_TRUE(doc->m_mark.marked);
    // A nonzero top shows that the press resets it to 0.
    doc->m_mark.top = -5;
    // Chord 3 lies outside the band over chords 0 and 1, so the press clears the mark and strums
    // chord 3's six strings.
    Click(Qt::LeftButton, At(3, 21, 40));
    EXPECT_TRUE(doc->m_mark.rect.isEmpty());
    EXPECT_FALSE(doc->m_mark.marked);
    EXPECT_EQ(doc->m_mark.top, 0);
    EXPECT_EQ(Notes().size(), 6u) << "and the chord under it plays";
}

TEST_F(Mouse, DragReordersTheScratchPadAndKeepsItsTitles)
{
    struct Case {
        const char* what;
        int target;  // cell of the release
        const char* order;
    };
    // Chords 2 and 3 are dragged from chord 2: onto chord 0 they go before it, onto free cell 6
    // they go to the end, and onto a dragged chord or the gap above a row they stay.
    const Case cases[] = {
        {"onto chord 0", 0, "230145"},
        {"onto the free place after the last chord", 6, "014523"},
        {"onto one of the dragged chords", 2, "012345"},
        {"onto the gap above a row", -1, "012345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startView(2);
        AddNamedPadChords(6);
        // Chord 2's row is copied so the test can check that every word follows the chord.
        const ScratchPadChordRow third = doc->GetPadRow(2);
        doc->m_bScratchPadMode = true;
        doc->m_strPadTitle = "Riffs";
        doc->m_strPadTitle2 = "Verse";
        Ready();
        Band(At(2, 3, 10), At(3, 38, 62));
        ASSERT_TRUE(doc->m_mark.marked);

        const int updates = ui.updates;
        Drag(At(2, 21, 40), c.target >= 0 ? At(c.target, 21, 40) : At(0, 21, 10));
        EXPECT_EQ(PadOrder(), c.order);
        EXPECT_EQ(doc->m_nPadCount, 6);
        // Chord 2's new index is its place in the expected order string.
        const std::size_t at = std::string(c.order).find('2');
        EXPECT_EQ(doc->GetPadRow(static_cast<int>(at)).w, third.w) << "every word moves with its chord";
        EXPECT_EQ(doc->m_astrPadNames2[at], "second 2");
        EXPECT_EQ(doc->m_strPadTitle, "Riffs");
        EXPECT_EQ(doc->m_strPadTitle2, "Verse");
        // Every case, even one that moves nothing, makes exactly one UI update and ends the drag,
        // the drag list and the mark.
        EXPECT_EQ(ui.updates - updates, 1);
        EXPECT_TRUE(doc->m_mark.rect.isEmpty());
        EXPECT_FALSE(doc->m_bDragging);
        EXPECT_TRUE(view->DragList().empty());
        view.reset();
        DocFixture::TearDown();
    }
}

TEST_F(Mouse, DragOnAChordPageLeavesTheScratchPadAlone)
{
    startView(2);
    searchCMajor();
    AddNamedPadChords(6);
    Ready();
    Band(At(2, 3, 10), At(3, 38, 62));
    ASSERT_TRUE(doc->m_mark.marked);
    // On a chord page the drag leaves the pad's order alone; the press inside the mark plays chord
    // 2 and the mark ends.
    Drag(At(2, 21, 40), At(0, 21, 40));
    EXPECT_EQ(PadOrder(), "012345");
    EXPECT_FALSE(doc->m_bDragging);
    EXPECT_FALSE(doc->m_mark.marked);
    EXPECT_EQ(Notes().size(), 6u) << "the press inside the mark plays the chord under it";
}

}  // namespace
