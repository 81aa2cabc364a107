// Help mode as the user meets it: entered by Shift+F1 or the Help button,
// asking for help on the one click that follows, and letting go of the
// program as soon as anything else takes over.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "app/kvwin_bar.h"
#include "app_fixture.h"
#include "document/command_ids.h"
#include "platform/dialog.h"
#include "support/active_window.h"
#include "support/view_points.h"
#include "view/kvwin_view.h"

namespace {

constexpr const char* kManualLine =
    "The window and its commands are described in the section THE WINDOW of the manual page: type \"man tonalith\" in "
    "a terminal.";

// Help mode entered and used as the user does: keys and clicks go to the
// window, which hands them to its widgets, popups and accelerators.
class HelpModeTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_documents = UseDocumentsFolder();
        Start();
        View().SetMenuRunner([this](const std::vector<CKvwinView::MenuItem>&, QPoint) {
            ++contextMenus;
            return 0;
        });
        // Wide enough for every button of the toolbar.
        Frame().resize(1000, 600);
        ASSERT_TRUE(testsupport::Activate(Frame()));
        QObject::connect(&Frame().Commands(), &platform::CommandTable::commandExecuted, &probe,
                         [this](int id) { ran.push_back(id); });
    }

    CKvwinView& View() { return *GetApp().View(); }
    QWidget* Viewport() { return View().viewport(); }
    QPoint Diagram() { return testsupport::ViewportPoint(View(), Doc(), 0, 20, 30); }
    QWidget* Button(int id) { return Frame().m_wndToolBar->widgetForAction(Frame().Commands().Action(id)); }

    // A chord on the page, so that Clear and a strum have something to act on.
    void ShowChord(PitchClassMask mask)
    {
        Doc().SearchNewChord(mask, true);
        (void)Viewport()->grab();
        Frame().Commands().RefreshNow();
        midi.calls.clear();
        runner.messages.clear();
        ran.clear();
        contextMenus = 0;
    }

    static void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget* window = widget->window();
        QTest::mouseClick(window->windowHandle(), button, {}, widget->mapTo(window, at));
        QCoreApplication::processEvents();
    }
    static void Click(QWidget* widget) { Click(widget, widget->rect().center()); }
    // A press whose release never reaches the program.
    static void PressOnly(QWidget* widget)
    {
        QWidget* window = widget->window();
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
        QCoreApplication::processEvents();
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Frame().windowHandle(), key, modifiers);
        QCoreApplication::processEvents();
    }

    // A click on the View menu's title, then on one of its items.
    void ChooseFromViewMenu(int id)
    {
        QAction* title = Frame().menuBar()->actions().value(3);
        ASSERT_NE(title, nullptr);
        Click(Frame().menuBar(), Frame().menuBar()->actionGeometry(title).center());
        QMenu* menu = title->menu();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000)) << "the menu opens on a click";
        Click(menu, menu->actionGeometry(Frame().Commands().Action(id)).center());
    }

    bool NotePlayed() const
    {
        return std::any_of(midi.calls.begin(), midi.calls.end(),
                           [](const FakeMidi::Call& c) { return c.op == "note"; });
    }

    // A click on the Search button runs its command, which opens the search
    // sheet, and asks for no help.
    void ExpectSearchOpensTheSheet(const char* after)
    {
        ran.clear();
        runner.messages.clear();
        const int dialogs = runner.dialogsRun;
        Click(Button(cmd::SearchTonalith));
        EXPECT_EQ(ran, std::vector<int>{cmd::SearchTonalith}) << "after " << after;
        EXPECT_EQ(runner.dialogsRun, dialogs + 1) << "after " << after << ": the search sheet did not open";
        for (const auto& message : runner.messages)
            ADD_FAILURE() << "after " << after << ": a box says " << message.text.toStdString();
    }

    QObject probe;
    std::vector<int> ran;  // the commands that ran, in order
    int contextMenus = 0;
    std::filesystem::path m_documents;
};

TEST_F(HelpModeTest, AClickAsksForHelpOnWhatItLandsOnAndRunsNothing)
{
    constexpr PitchClassMask kCMajor = 0x488;
    constexpr PitchClassMask kUnnamed = 0x38;  // C, C sharp, D
    const std::string contents = std::string("No help is installed for Tonalith.\n") + kManualLine;
    auto commandHelp = [](const char* prompt) { return std::string(prompt) + "\n\n" + kManualLine; };

    // Outside help mode the probes see what a click does.
    ShowChord(kCMajor);
    Click(Viewport(), Diagram());
    ASSERT_TRUE(NotePlayed()) << "a click on a diagram strums it";
    ShowChord(kUnnamed);
    Click(Viewport(), QPoint(5, 5), Qt::RightButton);
    ASSERT_EQ(contextMenus, 1) << "the other button opens the menu of an unnamed chord";

    QToolBar* bar = Frame().m_wndToolBar;
    struct Row {
        const char* what;
        std::function<void()> enter;
        std::function<void()> click;
        std::string box;  // empty: no box
        bool warning = false;
        PitchClassMask chord = kCMajor;
    };
    auto shiftF1 = [this] { Key(Qt::Key_F1, Qt::ShiftModifier); };
    auto helpButton = [this] { Click(Button(cmd::ContextHelp)); };
    // clang-format off
    const Row rows[] = {
        {"the Clear button", shiftF1, [&] { Click(Button(cmd::ViewClear)); },
         commandHelp("Clear the current chord or the Scratch Pad")},
        {"Clear after the Help button", helpButton, [&] { Click(Button(cmd::ViewClear)); },
         commandHelp("Clear the current chord or the Scratch Pad")},
        {"the disabled Back button", shiftF1, [&] { Click(Button(cmd::ViewBack)); },
         commandHelp("Go back to the previous chord")},
        {"the Help button itself", helpButton, [&] { Click(Button(cmd::ContextHelp)); },
         commandHelp("Display help for clicked on buttons, menus and windows")},
        {"the size box", shiftF1, [&] { Click(Frame().m_wndToolBar->m_wndSizeCombo); },
         commandHelp("Adjust scale of display")},
        {"View > Clear", shiftF1, [&] { ChooseFromViewMenu(cmd::ViewClear); },
         commandHelp("Clear the current chord or the Scratch Pad")},
        {"the toolbar's gap before the size box", shiftF1, [&] { Click(bar->widgetForAction(bar->actions()[15])); },
         {}},
        {"the toolbar past its last button", shiftF1,
         [&] { Click(bar, QPoint(bar->width() - 4, bar->height() / 2)); }, {}},
        {"a diagram in the view", shiftF1, [&] { Click(Viewport(), Diagram()); }, contents, true},
        {"the status bar", shiftF1, [&] { Click(Frame().statusBar()); }, contents, true},
        {"the menu bar right of its menus", shiftF1,
         [&] { Click(Frame().menuBar(), QPoint(Frame().menuBar()->width() - 4, Frame().menuBar()->height() / 2)); },
         contents, true},
        {"Escape", shiftF1, [&] { Key(Qt::Key_Escape); }, {}},
        {"a command's key, Ctrl+N", shiftF1, [&] { Key(Qt::Key_N, Qt::ControlModifier); }, {}},
        {"the other button on an unnamed chord", shiftF1, [&] { Click(Viewport(), QPoint(5, 5), Qt::RightButton); },
         {}, false, kUnnamed},
        {"the other button on a diagram", shiftF1, [&] { Click(Viewport(), Diagram(), Qt::RightButton); }, {}},
    };
    // clang-format on
    for (const Row& row : rows) {
        ShowChord(row.chord);
        row.enter();
        ran.clear();
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << row.what;
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WhatsThisCursor) << row.what;
        row.click();

        std::vector<std::string> boxes;
        for (const auto& message : runner.messages)
            boxes.push_back(message.text.toStdString());
        const std::vector<std::string> expected =
            row.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.box};
        EXPECT_EQ(boxes, expected) << row.what;
        for (const auto& message : runner.messages) {
            EXPECT_EQ(message.caption, QStringLiteral("Tonalith")) << row.what;
            EXPECT_EQ(message.icon, row.warning ? platform::MessageIcon::Exclamation : platform::MessageIcon::None)
                << row.what;
        }
        EXPECT_TRUE(ran.empty()) << row.what << ": ran " << (ran.empty() ? 0 : ran.front());
        EXPECT_FALSE(NotePlayed()) << row.what;
        EXPECT_EQ(contextMenus, 0) << row.what;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << row.what;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << row.what << ": help mode ends";

        // The next click acts as always.
        runner.messages.clear();
        Click(Button(cmd::ViewClear));
        EXPECT_EQ(ran, std::vector<int>{cmd::ViewClear}) << "after " << row.what;
        EXPECT_TRUE(runner.messages.empty()) << "after " << row.what;
        while (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
}

// The real message boxes that open while it lives, answered as the user
// answers them: the first with a click on one of its buttons, any box stacked
// over it closed at once. Each box is recorded; a first box that the click
// did not close is closed, and said so.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(QString button) : m_button(std::move(button)) { qApp->installEventFilter(this); }
    ~BoxAnswerer() override { qApp->removeEventFilter(this); }

    std::vector<std::string> texts;  // every box, in the order they opened
    bool clickFailed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (event->type() != QEvent::Show || !box)
            return false;
        texts.push_back(box->text().toStdString());
        if (texts.size() > 1)
            QTimer::singleShot(0, box, [box] { box->reject(); });
        else
            QTimer::singleShot(0, box, [this, box] { Answer(box); });
        return false;
    }

private:
    void Answer(QMessageBox* box)
    {
        QPointer<QMessageBox> alive(box);
        // The user clicks once the box is in front.
        EXPECT_TRUE(QTest::qWaitFor([&alive] { return !alive || alive->isActiveWindow(); }));
        if (!alive)
            return;
        QAbstractButton* button = nullptr;
        for (QAbstractButton* b : box->buttons())
            if (b->text() == m_button)
                button = b;
        if (!button) {
            ADD_FAILURE() << "the box has no button " << m_button.toStdString();
            box->reject();
            return;
        }
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, button->mapTo(box, button->rect().center()));
        QCoreApplication::processEvents();
        if (alive && alive->isVisible()) {
            clickFailed = true;
            alive->reject();
        }
    }

    QString m_button;
};

// A box, a dialog or another window that takes over, and a click whose
// release never comes, each end help mode and its cursor: whatever opens
// works from its first click, no help box is stacked over it, and back in
// the window the Search button opens the search sheet.
TEST_F(HelpModeTest, ItLetsGoWhenAnythingElseTakesOver)
{
    namespace fs = std::filesystem;
    QWidget other;
    other.setWindowTitle(QStringLiteral("Another window"));
    other.resize(200, 100);
    struct Row {
        const char* what;
        std::function<void()> before;  // outside help mode
        std::function<void()> takeOver;
    };
    auto none = [] {};
    // clang-format off
    const Row rows[] = {
        {"the box of a close that cannot save the User Directory",
         [this] {
             const fs::path file = m_documents / "UserDir.kv";
             if (!fs::exists(file))
                 std::ofstream(file, std::ios::binary) << "";
             fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
             Doc().m_listUserDir.push_back({"Mine", 0x091});
             g_bUserDirModified = true;
         },
         [this] {
             platform::ExecDialogRunner realBoxes;
             const platform::ScopedDialogRunner scope(realBoxes);
             BoxAnswerer user(QStringLiteral("Back to Tonalith"));
             // The window manager's close button.
             Frame().windowHandle()->close();
             ASSERT_FALSE(user.texts.empty()) << "no box opened";
             EXPECT_EQ(user.texts.size(), 1u) << "boxes: " << testing::PrintToString(user.texts);
             EXPECT_NE(user.texts.front().find("could not be saved"), std::string::npos) << user.texts.front();
             EXPECT_FALSE(user.clickFailed) << "the box's first click was taken for help";
             EXPECT_TRUE(Frame().isVisible()) << "Back to Tonalith keeps the window";
             fs::permissions(m_documents / "UserDir.kv", fs::perms::owner_read | fs::perms::owner_write);
         }},
        {"a sheet the program opens", none,
         [this] {
             bool closedByClick = false;
             runner.Expect([&closedByClick](platform::Dialog& sheet) {
                 QAbstractButton* cancel = sheet.CancelButton();
                 ASSERT_NE(cancel, nullptr);
                 Click(cancel);
                 closedByClick = !sheet.isVisible();
             });
             const int dialogs = runner.dialogsRun;
             QTimer::singleShot(0, &probe, [this] { Frame().Commands().Execute(cmd::ToolsOptions); });
             ASSERT_TRUE(QTest::qWaitFor([&] { return runner.dialogsRun > dialogs; }));
             EXPECT_TRUE(closedByClick) << "the sheet's first click was taken for help";
             EXPECT_TRUE(runner.messages.empty()) << runner.messages.front().text.toStdString();
         }},
        {"another window of the program becoming active",
         [&] {
             ASSERT_TRUE(testsupport::Activate(other));
             ASSERT_TRUE(testsupport::Activate(Frame()));
         },
         [&] {
             ASSERT_TRUE(testsupport::Activate(other));
             ASSERT_TRUE(testsupport::Activate(Frame()));
         }},
        {"a click on Clear whose release never comes, then a click", none,
         [this] { PressOnly(Button(cmd::ViewClear)); }},
        {"a click on Clear whose release never comes, then a key", none,
         [this] {
             PressOnly(Button(cmd::ViewClear));
             Key(Qt::Key_Escape);
         }},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ShowChord(0x488);
        row.before();
        ASSERT_TRUE(testsupport::Activate(Frame()));
        Key(Qt::Key_F1, Qt::ShiftModifier);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        row.takeOver();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the help cursor stays";
        ExpectSearchOpensTheSheet(row.what);
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
}

// Another program taking the focus ends help mode: back in the window, the
// Search button works. Only a window system with other programs can show
// this; the test runs under a window manager.
class HelpModeUnderWindowManager : public HelpModeTest {};

TEST_F(HelpModeUnderWindowManager, AnotherProgramTakingTheFocusEndsIt)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs X11 and a window manager, not " << QGuiApplication::platformName().toStdString();
    ShowChord(0x488);
    Key(Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);

    QProcess otherProgram;
    otherProgram.start(QStringLiteral("xmessage"), {QStringLiteral("Another program")});
    ASSERT_TRUE(otherProgram.waitForStarted()) << "xmessage (x11-utils) is needed";
    EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }, 10000))
        << "the other program never took the focus";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the help cursor stays";
    otherProgram.kill();
    otherProgram.waitForFinished();

    ASSERT_TRUE(testsupport::Activate(Frame()));
    ExpectSearchOpensTheSheet("the other program");
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

}  // namespace
