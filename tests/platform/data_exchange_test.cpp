/*
 * Checks DataExchange, which moves values between the controls of a dialog built from a template
 * and plain variables: constructed with true it saves controls into variables and validates them,
 * and with false it loads variables into controls. Each test builds the same seven-control dialog,
 * and a ScriptedDialogRunner, installed for the fixture's lifetime, records the message boxes a
 * failed check would show. The tests cover integer parsing and range checks, how a failure stops
 * later exchanges, character limits counted in code points, the index of a radio button within its
 * group, and loading that fires no handlers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "platform/data_exchange.h"
#include "platform/template_builder.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_dialog_runner.h"
#include "tests/support/signal_count.h"

using namespace platform;

namespace {

// Ids 10 to 16; style::kGroup on 12 starts the group that Radio(12, ...) reads as 12, 13 and 14.
constexpr ControlTemplate kControls[] = {
    {10, ControlKind::Edit, "", 5, 5, 40, 12, 0},
    {11, ControlKind::CheckBox, "Box", 5, 20, 40, 10, 0},
    {12, ControlKind::RadioButton, "One", 5, 32, 40, 10, style::kGroup},
    {13, ControlKind::RadioButton, "Two", 5, 44, 40, 10, 0},
    {14, ControlKind::RadioButton, "Three", 5, 56, 40, 10, 0},
    {15, ControlKind::ListBox, "", 50, 5, 60, 40, 0},
    {16, ControlKind::Edit, "", 50, 50, 60, 12, 0},
};
constexpr DialogTemplate kTemplate{"Exchange", 120, 70, kControls};

struct DataExchangeTest : ::testing::Test {
    void SetUp() override
    {
        TemplateBuilder::Build(host, kTemplate);
        host.show();
    }
    QLineEdit* edit() const { return Control<QLineEdit>(host, 10); }

    QWidget host;
    ScriptedDialogRunner runner;
    // Declared after runner, so the scope is destroyed, and the runner uninstalled, before the
    // runner itself goes away.
    ScopedDialogRunner scope{runner};
};

// value is the variable's expected contents afterwards: -99 means the text was rejected and the
// variable left as it was; a value out of range (21) is kept even though the check fails.
struct IntCase {
    QString typed;
    int minimum, maximum;
    QString message;  // empty: accepted
    int value;
};

TEST_F(DataExchangeTest, IntegersAreParsedAndRangeChecked)
{
    // " 12 " is trimmed and accepted; "12x" is rejected as a whole; "99999999999" overflows an int
    // and counts as not an integer rather than out of range; "21" parses and then fails MinMaxInt.
    const std::vector<IntCase> cases = {
        {"7", 1, 20, "", 7},
        {" 12 ", 1, 20, "", 12},
        {"20", 1, 20, "", 20},
        {"abc", 1, 20, "Please enter an integer.", -99},
        {"", 1, 20, "Please enter an integer.", -99},
        {"12x", 1, 20, "Please enter an integer.", -99},
        {"99999999999", 1, 20, "Please enter an integer.", -99},
        {"21", 1, 20, "Please enter an integer between 1 and 20.", 21},
        {"-3", 10, 200, "Please enter an integer between 10 and 200.", -3},
    };
    // Messages are cleared before each case so the count below belongs to this case only.
    for (const IntCase& c : cases) {
        runner.messages.clear();
        edit()->setText(c.typed);
        int value = -99;
        DataExchange dx(host, true);
        dx.Text(10, value);
        // For an unparsable text this runs after Text has already failed, and the single-message
        // checks below show that it adds no second message.
        dx.MinMaxInt(value, c.minimum, c.maximum);
        EXPECT_EQ(dx.Failed(), !c.message.isEmpty()) << c.typed.toStdString();
        EXPECT_EQ(value, c.value) << c.typed.toStdString();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(runner.messages.empty());
        } else {
            ASSERT_EQ(runner.messages.size(), 1u) << c.typed.toStdString();
            EXPECT_EQ(runner.messages[0].text, c.message);
            EXPECT_EQ(runner.messages[0].caption, QStringLiteral("Tonalith"));
            EXPECT_EQ(runner.messages[0].icon, MessageIcon::Exclamation);
        }
    }
}

TEST_F(DataExchangeTest, AFailureFocusesAndSelectsTheControlAndStopsTheRest)
{
    edit()->setText("abc");
    Control<QCheckBox>(host, 11)->setChecked(true);
    int number = 0, check = 5;
    DataExchange dx(host, true);
    dx.Text(10, number);
    dx.Check(11, check);
    EXPECT_TRUE(dx.Failed());
    // Check ran after Text failed, yet it left the variable alone.
    EXPECT_EQ(check, 5);  // not read after the failure
    EXPECT_EQ(host.focusWidget(), edit());
    EXPECT_EQ(edit()->selectedText(), QStringLiteral("abc"));
    EXPECT_EQ(runner.messages.size(), 1u);
}

TEST_F(DataExchangeTest, MaxCharsCountsCodePointsAndLimitsTheEdit)
{
    const QString accented(35, QChar(0x00E9));  // 35 characters, 70 bytes of UTF-8
    auto* edit = Control<QLineEdit>(host, 16);
    for (const QString& typed : {accented, accented + "x"}) {
        runner.messages.clear();
        edit->setText(typed);
        std::string name;
        DataExchange save(host, true);
        save.Text(16, name);
        // 35 é's pass and 36 fail, even though both are more than 35 bytes of UTF-8, so the limit
        // counts characters.
        save.MaxChars(name, 35);
        EXPECT_EQ(save.Failed(), typed.size() > 35);
        if (save.Failed()) {
            ASSERT_EQ(runner.messages.size(), 1u);
            EXPECT_EQ(runner.messages[0].text, QStringLiteral("Please enter no more than 35 characters."));
        }
    }
    std::string name = "C";
    DataExchange load(host, false);
    load.Text(16, name);
    // Loading with MaxChars also limits the edit, so 40 typed x's after the "C" keep only 34 of
    // them.
    load.MaxChars(name, 35);
    edit->setFocus();
    edit->end(false);
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(edit, Qt::Key_X);
    EXPECT_EQ(edit->text(), "C" + QString(34, QLatin1Char('x')));

    // A longer text that comes in stays whole, for the saving to refuse, also
    // 35 characters that Qt counts as 70.
    for (const QString& loaded : {QString(40, QLatin1Char('x')), QString::fromUcs4(U"\U0001F3B8").repeated(35)}) {
        std::string text = loaded.toStdString();
        DataExchange again(host, false);
        again.Text(16, text);
        again.MaxChars(text, 35);
        EXPECT_EQ(edit->text(), loaded);
    }
}

TEST_F(DataExchangeTest, CharacterLimitsNeverKeepHalfACharacter)
{
    const QString clef = QString::fromUcs4(U"\U0001D12A");  // two UTF-16 units
    auto* edit = Control<QLineEdit>(host, 16);
    struct Case {
        const char* how;
        std::function<void(QLineEdit*, const QString&)> put;
    };
    // clang-format off
    const Case cases[] = {
        {"typed", [](QLineEdit* e, const QString& text) {
             // Sends each surrogate pair as a single key event, so each click types one whole
             // clef.
             for (qsizetype i = 0; i < text.size(); i += 2)
                 QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, text.mid(i, 2), Qt::NoModifier);
         }},
        {"pasted", [](QLineEdit* e, const QString& text) { e->insert(text); }},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (int count : {20, 36}) {
            SCOPED_TRACE(std::string(c.how) + " " + std::to_string(count));
            std::string name;
            DataExchange load(host, false);
            load.Text(16, name);
            load.MaxChars(name, 35);
            edit->setFocus();
            // With 36 clefs the 36th is dropped whole, never just its first unit; the save below
            // then gets min(count, 35) clefs.
            c.put(edit, clef.repeated(count));
            DataExchange save(host, true);
            save.Text(16, name);
            save.MaxChars(name, 35);
            EXPECT_FALSE(save.Failed());
            EXPECT_EQ(name, clef.repeated(std::min(count, 35)).toStdString());
        }
    }
    // Half a character that came in some other way is not stored as "?".
    edit->setText(QStringLiteral("C") + clef.left(1));
    std::string name;
    DataExchange save(host, true);
    save.Text(16, name);
    EXPECT_EQ(name, "C");
}

// Loading N checks the Nth button of the group starting at id 12; a value outside the group
// unchecks all three, and saving that state gives -1.
TEST_F(DataExchangeTest, RadioIndexIsThePositionInTheGroup)
{
    struct Case {
        int load;
        std::array<bool, 3> checked;
        int saved;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {1, {false, true, false}, 1},
        {2, {false, false, true}, 2},
        {-1, {false, false, false}, -1},  // none
        {0, {true, false, false}, 0},
        {7, {false, false, false}, -1},   // outside the group: nothing checked
    };
    // clang-format on
    for (const Case& c : cases) {
        int value = c.load;
        DataExchange(host, false).Radio(12, value);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Control<QRadioButton>(host, 12 + i)->isChecked(), c.checked[static_cast<std::size_t>(i)])
                << c.load << " " << i;
        int saved = 99;
        DataExchange(host, true).Radio(12, saved);
        EXPECT_EQ(saved, c.saved) << c.load;
    }
}

// SignalCount counts emissions; loading must check the box, set the radio and set the row without
// firing any of these.
TEST_F(DataExchangeTest, LoadingRunsNoClickOrSelectionHandlers)
{
    auto* list = Control<QListWidget>(host, 15);
    list->addItems({"a", "b", "c"});
    SignalCount boxClicked(Control<QCheckBox>(host, 11), &QCheckBox::clicked);
    SignalCount radioClicked(Control<QRadioButton>(host, 13), &QRadioButton::clicked);
    SignalCount rowChanged(list, &QListWidget::currentRowChanged);
    int check = 1, radio = 1, row = 2;
    DataExchange dx(host, false);
    dx.Check(11, check);
    dx.Radio(12, radio);
    dx.ListIndex(15, row);
    EXPECT_TRUE(Control<QCheckBox>(host, 11)->isChecked());
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(boxClicked.count + radioClicked.count + rowChanged.count, 0);

    int savedRow = 0;
    list->clearSelection();
    DataExchange(host, true).ListIndex(15, savedRow);
    // Clearing the selection leaves the current row at 2, yet saving reads -1.
    EXPECT_EQ(savedRow, -1);  // a current row without a selection is no choice
}

}  // namespace
