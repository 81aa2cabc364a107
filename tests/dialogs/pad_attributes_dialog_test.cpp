// The Scratch Pad chord attributes dialog driven through its widgets, on a
// chord of a started document.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QValidator>

#include "dialogs/pad_attributes/pad_attributes_dialog.h"
#include "dialogs/pad_attributes/pad_attributes_dialog_port_adapter.h"
#include "dialogs/pad_attributes/pad_attributes_templates.h"
#include "engine/word_table.h"
#include "platform/template_builder.h"
#include "platform/text_limit.h"
#include "platform/up_down.h"
#include "tests/document/doc_fixture.h"
#include "tests/support/active_window.h"
#include "tests/support/pad_chords.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_dialog_runner.h"

using namespace dialogs;
using namespace dialogs::pad_id;
using platform::Dialog;

namespace {

using Radios = std::array<int, 6>;  // string 1 first
using Texts = std::array<QString, 6>;

// Every test starts a document in SetUp. TearDown checks that each queued script was used and that
// no dialog opened without one, before the base fixture tears the document down.
struct PadAttributesDialogTest : DocFixture {
    void SetUp() override { startDoc(); }
    void TearDown() override
    {
        EXPECT_EQ(runner.PendingScripts(), 0u);
        EXPECT_EQ(runner.unexpectedDialogs, 0);
        DocFixture::TearDown();
    }

    // x32010, C major, with a finger on each fretted string and an X on the 6th.
    void AddCMajor()
    {
        // Words 0 to 5 are the frets of strings 1 to 6 and word 6 is the base fret, here 0; the
        // 6th string, which is not played, holds 21. PackAttributes adds a finger per fretted
        // string and the X on the 6th.
        ScratchPadChordRow row;
        row.w = {0, 1, 0, 2, 3, 21, 0, 0, 1, 0, 0};
        row.SetAttributes(pad::PackAttributes({0, 1, 0, 2, 3, 0}, {0, 0, 0, 0, 0, 1}));
        testsupport::AppendPadChord(*doc, row, "C", "major");
    }

    // The script is queued before RunPadChordAttributes opens the dialog and runs it; the preset
    // is built from pad row index.
    ports::PadAttributesResult Run(std::function<void(Dialog&)> script, int index = 0)
    {
        runner.Expect(std::move(script));
        return port.RunPadChordAttributes(doc->MakePadAttributesPreset(index));
    }

    // One checkedId per string, string 1 first; the unplayed 6th string of AddCMajor reads 0.
    static Radios Checked(Dialog& d)
    {
        Radios radios{};
        for (std::size_t s = 0; s < 6; ++s)
            radios[s] = platform::RadioGroup(d, kNotPlayed[s])->checkedId();
        return radios;
    }
    static Texts Texts6(Dialog& d, const std::array<int, 6>& ids)
    {
        Texts texts;
        for (std::size_t s = 0; s < 6; ++s)
            texts[s] = platform::ControlText(platform::FindControl(d, ids[s]));
        return texts;
    }
    static QLineEdit* Edit(Dialog& d, int id) { return platform::Control<QLineEdit>(d, id); }
    static platform::UpDown* Spin(Dialog& d, int id) { return platform::Control<platform::UpDown>(d, id); }
    // Position p of string s; p 0 is the open row, and at base fret 0 position p is fret p.
    static QRadioButton* Position(Dialog& d, int s, int p)
    {
        return platform::Control<QRadioButton>(d, kPositions[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)]);
    }

    // scope installs runner for the fixture's lifetime; declared after runner, it is built after
    // it and destroyed before it.
    platform::ScriptedDialogRunner runner;
    platform::ScopedDialogRunner scope{runner};
    PadAttributesDialogPortAdapter port;
};

TEST_F(PadAttributesDialogTest, OpensOnTheChordAndCancelReturnsNothing)
{
    AddCMajor();
    doc->m_strPadTitle = "Songbook";
    frame.m_nPgtitle = 0;
    const auto result = Run([&](Dialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Scratch Pad Chord Attributes"));
        // At base fret 0 a fret f checks radio f + 1, so frets 0,1,0,2,3 read 1,2,1,3,4.
        EXPECT_EQ(Checked(d), (Radios{1, 2, 1, 3, 4, 0}));
        EXPECT_EQ(Texts6(d, kNoteLabels), (Texts{"E", "C", "G", "E", "C", "  "}));
        EXPECT_EQ(Texts6(d, kAccidentals), (Texts{" ", " ", " ", " ", " ", " "}));
        EXPECT_EQ(Texts6(d, kFingers), (Texts{"0", "1", "0", "2", "3", "0"}));
        for (std::size_t s = 0; s < 6; ++s) {
            EXPECT_EQ(platform::Control<QCheckBox>(d, kXMarks[s])->isChecked(), s == 5) << s;
            EXPECT_TRUE(Position(d, static_cast<int>(s), 0)->isEnabled()) << "the open row at base fret 0";
        }
        EXPECT_EQ(Edit(d, kBaseFret)->text(), QStringLiteral("0"));
        EXPECT_EQ(Edit(d, kUpperLine)->text(), QStringLiteral("C"));
        EXPECT_EQ(Edit(d, kLowerLine)->text(), QStringLiteral("major"));
        EXPECT_TRUE(platform::Control<QCheckBox>(d, kShowChordTitle)->isChecked());
        EXPECT_FALSE(platform::Control<QCheckBox>(d, kShowPageTitle)->isChecked());
        EXPECT_EQ(Edit(d, kPageTitle)->text(), QStringLiteral("Songbook"));
        // The base fret spin stops at 11, though the edit takes up to 15, as the bad-value test
        // shows.
        EXPECT_EQ(Spin(d, kBaseFretSpin)->upper(), 11);
        EXPECT_EQ(Spin(d, kFingerSpins[1])->pos(), 1);
        // The edit is changed before Cancel, so a result carrying it would show; Cancel must still
        // return ok false.
        Edit(d, kUpperLine)->setText(QStringLiteral("changed"));
        platform::PressCancel(d);
    });
    EXPECT_FALSE(result.ok);
}

TEST_F(PadAttributesDialogTest, TheSpinMovesTheShapeAndKeepsWhatWasTyped)
{
    AddCMajor();
    const auto result = Run([&](Dialog& d) {
        Edit(d, kUpperLine)->setText(QStringLiteral("Barre"));
        Edit(d, kFingers[0])->setText(QStringLiteral("4"));
        platform::Control<QCheckBox>(d, kXMarks[2])->click();

        // Raising the base fret from 0 moves every fret up one, from 0,1,0,2,3 to 1,2,1,3,4. From
        // base 1 on, a fret f checks radio f - base + 2, so the ids become 2,3,2,4,5 and the open
        // position is disabled.
        Spin(d, kBaseFretSpin)->upButton()->click();  // 0 to 1
        EXPECT_EQ(Edit(d, kBaseFret)->text(), QStringLiteral("1"));
        EXPECT_EQ(Checked(d), (Radios{2, 3, 2, 4, 5, 0}));
        EXPECT_EQ(Texts6(d, kNoteLabels), (Texts{"F", "C#", "G#", "F", "C#", "  "}));
        EXPECT_EQ(Texts6(d, kAccidentals), (Texts{" ", "b", "b", " ", "b", " "}));
        EXPECT_FALSE(Position(d, 0, 0)->isEnabled());
        EXPECT_EQ(Edit(d, kUpperLine)->text(), QStringLiteral("Barre")) << "moving the radios keeps typed text";
        EXPECT_EQ(Edit(d, kFingers[0])->text(), QStringLiteral("4"));
        EXPECT_TRUE(platform::Control<QCheckBox>(d, kXMarks[2])->isChecked());

        Spin(d, kBaseFretSpin)->upButton()->click();  // 1 to 2: the rows stay
        // From 1 to 2 the frets rise again with the base, so f - base + 2 leaves the radios where
        // they were.
        EXPECT_EQ(Checked(d), (Radios{2, 3, 2, 4, 5, 0}));
        Spin(d, kBaseFretSpin)->downButton()->click();
        Spin(d, kBaseFretSpin)->downButton()->click();  // back to 0
        EXPECT_EQ(Checked(d), (Radios{1, 2, 1, 3, 4, 0}));
        EXPECT_TRUE(Position(d, 0, 0)->isEnabled());
        // One step up from 0 before OK, so the words come back at base 1 as 1,2,1,3,4, with 21
        // kept for the unplayed string.
        Spin(d, kBaseFretSpin)->upButton()->click();
        platform::PressOk(d);
    });
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.values.words, (std::array<std::uint16_t, 8>{1, 2, 1, 3, 4, 21, 1, 0}));
    EXPECT_EQ(result.values.upperLine, "Barre");
    // The finger typed on string 1 and the X added on string 3 come back in fingers and marks,
    // apart from the fret words.
    EXPECT_EQ(result.values.fingers, (std::array<int, 6>{4, 1, 0, 2, 3, 0}));
    EXPECT_EQ(result.values.marks, (std::array<int, 6>{0, 0, 1, 0, 0, 1}));
}

TEST_F(PadAttributesDialogTest, TabEntersEachStringOnItsFretAndSpaceKeepsIt)
{
    AddCMajor();
    const auto result = Run([&](Dialog& d) {
        ASSERT_TRUE(testsupport::Activate(d));
        platform::FindControl(d, kShowChordTitle)->setFocus();
        // Counts s from 5 down to 0. Each Tab enters the next string group on its checked button
        // and Space checks that same button again, so the radios end unchanged.
        for (std::size_t s = 6; s-- > 0;) {  // the 6th string's group first
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), platform::RadioGroup(d, kNotPlayed[s])->checkedButton())
                << "string " << s + 1;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
        EXPECT_EQ(Checked(d), (Radios{1, 2, 1, 3, 4, 0}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Edit(d, kBaseFret));

        // Back into the 1st string's group, open; Down frets it at 1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), Position(d, 0, 0));
        // Down moves to position 1 and checks it, fretting string 1 at 1, which sounds F; Return
        // then presses OK.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), Position(d, 0, 1));
        EXPECT_EQ(Checked(d), (Radios{2, 2, 1, 3, 4, 0}));
        EXPECT_EQ(Texts6(d, kNoteLabels)[0], QStringLiteral("F"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    ASSERT_TRUE(result.ok);
    // Only string 1 changed: word 0 goes from 0 to 1.
    EXPECT_EQ(result.values.words, (std::array<std::uint16_t, 8>{1, 1, 0, 2, 3, 21, 0, 0}));
}

TEST_F(PadAttributesDialogTest, RadiosSetFretsAndAccidentalsRespell)
{
    ScratchPadChordRow row;
    row.w = {4, 6, 6, 6, 4, 21, 3, 0, 0, 0, 0};  // G# and C# at base fret 3
    testsupport::AppendPadChord(*doc, row, "", "");
    const auto result = Run([&](Dialog& d) {
        // At base fret 3 a fret f checks radio f - 3 + 2, so 4 and 6 read 3 and 5.
        EXPECT_EQ(Checked(d), (Radios{3, 5, 5, 5, 3, 0}));
        // Position 2 at base 3 is fret 4, which word 3 returns.
        Position(d, 3, 2)->click();  // the 4th string, position 2
        EXPECT_EQ(platform::ControlText(platform::FindControl(d, kNoteLabels[3])), QStringLiteral("F#"));
        // The not-played radio blanks the label, and word 4 comes back as 21.
        platform::Control<QRadioButton>(d, kNotPlayed[4])->click();
        EXPECT_EQ(platform::ControlText(platform::FindControl(d, kNoteLabels[4])), QStringLiteral("  "));

        platform::ClickControl(d, kAccidentals[2]);  // C#, now on the 3rd string only
        EXPECT_EQ(Texts6(d, kNoteLabels), (Texts{"G#", "F", "Db", "F#", "  ", "  "}));
        EXPECT_EQ(Texts6(d, kAccidentals), (Texts{"b", " ", "#", "b", " ", " "}));
        platform::ClickControl(d, kAccidentals[0]);  // G#
        platform::ClickControl(d, kAccidentals[1]);  // F: nothing to respell
        EXPECT_EQ(Texts6(d, kNoteLabels), (Texts{"Ab", "F", "Db", "F#", "  ", "  "}));
        platform::PressOk(d);
    });
    ASSERT_TRUE(result.ok);
    // The respelling comes back in word 7, while the frets stay as the radios left them.
    EXPECT_EQ(result.values.words, (std::array<std::uint16_t, 8>{4, 6, 6, 4, 21, 21, 3, 0x09}));
}

TEST_F(PadAttributesDialogTest, AnImportedRowOnHighFretsOpensWithoutATableError)
{
    std::vector<std::string> tableErrors;
    // The sink is swapped for one that collects messages and is restored right after the dialog
    // closes, before any ASSERT in the body could return and leave it pointing at tableErrors.
    auto previous = engine::SetWordTableErrorSink([&](const std::string& m) { tableErrors.push_back(m); });
    ScratchPadChordRow row;
    row.w = {19, 20, 15, 17, 21, 16, 15, 0, 0, 0, 0};
    testsupport::AppendPadChord(*doc, row, "", "");
    const auto result = Run([&](Dialog& d) {
        // Base fret 15 is shown, though the arrows stop at 11. With f - base + 2, frets 19, 15, 17
        // and 16 read 6, 2, 4 and 3.
        EXPECT_EQ(Edit(d, kBaseFret)->text(), QStringLiteral("15"));
        EXPECT_EQ(Checked(d), (Radios{6, 0, 2, 4, 0, 3}));
        EXPECT_EQ(Texts6(d, kNoteLabels), (Texts{"B", "G", "A#", "G", "  ", "G#"}));
        Spin(d, kBaseFretSpin)->upButton()->click();  // the arrows stop at 11
        EXPECT_EQ(Edit(d, kBaseFret)->text(), QStringLiteral("15"));
        platform::PressOk(d);
    });
    engine::SetWordTableErrorSink(std::move(previous));
    // gtest builds the streamed message only when the check fails, so front() is called only when
    // there is an error to show.
    EXPECT_TRUE(tableErrors.empty()) << tableErrors.front();
    ASSERT_TRUE(result.ok);
    // OK without changes returns the imported words as they came in.
    EXPECT_EQ(result.values.words, (std::array<std::uint16_t, 8>{19, 20, 15, 17, 21, 16, 15, 0}));
}

TEST_F(PadAttributesDialogTest, ATypedBaseFretAboveTheArrowsMovesTheShape)
{
    AddCMajor();
    *doc->m_aScratchPad.At(0, pad::BaseFret) = 3;
    for (int s = 0; s < 5; ++s)
        *doc->m_aScratchPad.At(0, static_cast<std::uint16_t>(s)) += 3;  // x65343
    const auto result = Run([&](Dialog& d) {
        // Typing 13 moves the shape by 10, from 3,4,3,5,6 to 13,14,13,15,16, past the spin's limit
        // of 11, and f - base + 2 keeps the radios the same.
        Edit(d, kBaseFret)->setText(QStringLiteral("13"));
        EXPECT_EQ(Checked(d), (Radios{2, 3, 2, 4, 5, 0}));
        platform::PressOk(d);
    });
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.values.words, (std::array<std::uint16_t, 8>{13, 14, 13, 15, 16, 21, 13, 0}));
}

TEST_F(PadAttributesDialogTest, BadValuesAreRefusedAndChangeNothing)
{
    struct Case {
        int id;
        QString text;
        QString message;
    };
    // The base fret takes 0 to 15 and each finger 0 to 5; an empty or non-numeric entry gets the
    // plain integer message.
    const Case cases[] = {
        {kBaseFret, "16", "Please enter an integer between 0 and 15."},
        {kBaseFret, "-1", "Please enter an integer between 0 and 15."},
        {kBaseFret, "x", "Please enter an integer."},
        {kFingers[5], "6", "Please enter an integer between 0 and 5."},
        {kFingers[0], "-1", "Please enter an integer between 0 and 5."},
        {kFingers[2], "", "Please enter an integer."},
    };
    AddCMajor();
    // Each case reopens the dialog on the unchanged chord, with the message list cleared so that
    // exactly one message is counted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        runner.messages.clear();
        const auto result = Run([&](Dialog& d) {
            Edit(d, c.id)->setText(c.text);
            EXPECT_EQ(Checked(d), (Radios{1, 2, 1, 3, 4, 0})) << "an unusable base fret moves nothing";
            // OK is refused: the dialog stays open with focus back on the failing edit, and only
            // Cancel closes it.
            platform::PressOk(d);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.focusWidget(), Edit(d, c.id));
            platform::PressCancel(d);
        });
        EXPECT_FALSE(result.ok);
        ASSERT_EQ(runner.messages.size(), 1u);
        EXPECT_EQ(runner.messages[0].text, c.message);
    }
}

TEST_F(PadAttributesDialogTest, TitleLinesHoldTwentyNineCharactersWithoutTheSeparators)
{
    AddCMajor();
    // 35 characters, more than the 29 the title lines take.
    doc->m_astrPadNames[0] = std::string(35, 'n');  // longer than the dialog takes
    runner.messages.clear();
    const auto result = Run([&](Dialog& d) {
        QLineEdit* upper = Edit(d, kUpperLine);
        QLineEdit* lower = Edit(d, kLowerLine);
        EXPECT_EQ(upper->text().size(), 35) << "shown whole, not cut short unseen";
        // The first OK is refused, because the upper line still holds 35 characters.
        platform::PressOk(d);
        ASSERT_EQ(runner.messages.size(), 1u);
        EXPECT_EQ(runner.messages[0].text, QStringLiteral("Please enter no more than 29 characters."));
        EXPECT_TRUE(d.isVisible());

        upper->setText(QString(29, QLatin1Char('u')));
        auto* lowerLimit = qobject_cast<const platform::CharLimitValidator*>(lower->validator());
        ASSERT_NE(lowerLimit, nullptr);
        EXPECT_EQ(lowerLimit->Limit(), 29);
        // pos is not checked. The four inputs hold a caret, a tilde, a tab and a newline, and each
        // is refused by both line validators.
        int pos = 0;
        for (const char* text : {"C^7", "C~7", "C\t7", "C\n7"}) {
            QString t = QString::fromLatin1(text);
            EXPECT_EQ(upper->validator()->validate(t, pos), QValidator::Invalid) << text;
            EXPECT_EQ(lower->validator()->validate(t, pos), QValidator::Invalid) << text;
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("7\x01sus"));
        lower->selectAll();
        // The pasted text is refused, so the selected "major" is not replaced.
        lower->paste();
        EXPECT_EQ(lower->text(), QStringLiteral("major")) << "a pasted control character is refused";
        // The page title has neither limit.
        Edit(d, kPageTitle)->setText(QString(40, QLatin1Char('p')) + QStringLiteral("^~"));
        platform::PressOk(d);
    });
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.values.upperLine, std::string(29, 'u'));
    EXPECT_EQ(result.values.lowerLine, "major");
    // The page title comes back whole, with 40 characters, the caret and the tilde.
    EXPECT_EQ(result.values.pageTitle, std::string(40, 'p') + "^~");
}

TEST_F(PadAttributesDialogTest, TitleLinesCountCharactersAsTheyAreTyped)
{
    AddCMajor();
    const QString clef = QString::fromUcs4(U"\U0001D12B");  // two UTF-16 units
    // 16 clefs are 32 UTF-16 units, yet all 16 are kept, so the limit counts characters; of 30
    // typed, 29 are kept.
    for (int typed : {16, 30}) {
        SCOPED_TRACE(typed);
        const auto result = Run([&](Dialog& d) {
            for (int id : {kUpperLine, kLowerLine}) {
                QLineEdit* line = Edit(d, id);
                line->clear();
                line->setFocus();
                for (int i = 0; i < typed; ++i)
                    QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, clef, Qt::NoModifier);
            }
            platform::PressOk(d);
        });
        ASSERT_TRUE(result.ok);
        const std::string kept = clef.repeated(std::min(typed, 29)).toStdString();
        EXPECT_EQ(result.values.upperLine, kept);
        EXPECT_EQ(result.values.lowerLine, kept);
    }
    // No message: extra characters are stopped as they are typed rather than refused on OK.
    EXPECT_TRUE(runner.messages.empty());
}

}  // namespace
