// Every dialog of the main window on the screen it opens on: its frame within
// the screen's available area, its OK and Cancel buttons in view there.
// CTest also runs these on a 1280 x 1024 screen at 100 % and at 200 %, where
// the taller dialogs have more than the screen.
#include <gtest/gtest.h>

#include <string>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>

#include "app_fixture.h"
#include "dialogs/pad_attributes/pad_attributes_templates.h"
#include "dialogs/user_directory/user_directory_templates.h"
#include "document/command_ids.h"
#include "platform/dialog_fit.h"
#include "platform/property_sheet.h"
#include "platform/template_builder.h"
#include "support/display_scale.h"
#include "support/view_points.h"
#include "view/kvwin_view.h"

namespace {

using platform::Dialog;
using testsupport::ExpectedScale;

// Formats a rectangle as width x height at x,y, for example "640x480 at 10,20", for failure
// messages.
std::string Describe(const QRect& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + ","
           + std::to_string(r.y());
}

// Starts the program and shows its frame. It then checks that the frame's screen has the scale the
// run was configured for before any dialog is opened.
class DialogsFitTheScreen : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        Start();
        Frame().show();
        QCoreApplication::processEvents();
        QScreen* screen = Frame().screen();
        ASSERT_DOUBLE_EQ(screen->devicePixelRatio(), ExpectedScale());
        // On the 1280 x 1024 run, which QT_QPA_PLATFORM names, the logical size times the ratio
        // must give that native size: at 200 % the screen is 640 x 512 logical pixels.
        if (qEnvironmentVariable("QT_QPA_PLATFORM").contains(QStringLiteral("1280x1024"))) {
            ASSERT_EQ(screen->geometry().size() * screen->devicePixelRatio(), QSize(1280, 1024));
        }
    }

    // Events run first so the dialog's final geometry is in place. The frame must lie within the
    // screen's available area. OK and Cancel, whichever the dialog has, must be visible, uncut and
    // on that area in global coordinates. At least one of them must exist.
    void ExpectFits(Dialog& d)
    {
        QCoreApplication::processEvents();
        const QRect area = d.screen()->availableGeometry();
        EXPECT_TRUE(area.contains(d.frameGeometry()))
            << "frame " << Describe(d.frameGeometry()) << " on " << Describe(area);
        int buttons = 0;
        for (QAbstractButton* button : {d.OkButton(), d.CancelButton()}) {
            if (!button)
                continue;
            ++buttons;
            const std::string name = button->text().toStdString();
            EXPECT_TRUE(button->isVisible()) << name;
            // A visible region smaller than the button's rect means part of it is clipped by an
            // ancestor or a scroll viewport.
            EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect()) << name << " is cut off";
            const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
            EXPECT_TRUE(area.contains(onScreen)) << name << " " << Describe(onScreen);
        }
        EXPECT_GT(buttons, 0);
        // What fits the screen stays as it always was.
        if (ExpectedScale() == 1.0) {
            EXPECT_TRUE(d.findChildren<platform::FitScrollArea*>().isEmpty()) << "scrolls, yet it fits";
        }
    }

    // A sheet on each of its pages.
    void ExpectEveryPageFits(Dialog& d)
    {
        // A property sheet is checked once per page, because each page can need a different
        // height; any other dialog is checked once.
        auto* sheet = dynamic_cast<platform::PropertySheet*>(&d);
        if (!sheet) {
            ExpectFits(d);
            return;
        }
        for (int page = 0; page < sheet->GetPageCount(); ++page) {
            SCOPED_TRACE("page " + sheet->Tabs()->tabText(page).toStdString());
            ASSERT_TRUE(sheet->SetActivePage(page));
            ExpectFits(d);
        }
    }

    // Events run first so the action's enabled state follows the last change. A disabled command
    // fails the test instead of silently opening nothing.
    void Trigger(int command)
    {
        QCoreApplication::processEvents();  // the command states follow the last change
        QAction* action = Frame().Commands().Action(command);
        ASSERT_TRUE(action->isEnabled()) << command;
        action->trigger();
    }

    // Grabbing the viewport makes it paint. Then pending events are processed, so the view's state
    // is current before the next step uses it.
    void Settle()
    {
        (void)GetApp().View()->viewport()->grab();
        QCoreApplication::processEvents();
    }
};

// Each menu dialog is opened, checked on every page and cancelled. dialogsRun is reset for each
// case, so every trigger must run exactly one dialog.
TEST_F(DialogsFitTheScreen, EveryDialogOfTheMenus)
{
    struct Case {
        const char* name;
        int command;
    };
    const Case cases[] = {
        {"Tonalith search", cmd::SearchTonalith}, {"Chord Directory", cmd::SearchChordDirectory},
        {"Options", cmd::ToolsOptions},           {"Size", cmd::ViewSize},
        {"Language", cmd::ToolsLanguage},         {"About", cmd::AppAbout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runner.Expect([&](Dialog& d) {
            ExpectEveryPageFits(d);
            platform::PressCancel(d);
        });
        Trigger(c.command);
        EXPECT_EQ(runner.dialogsRun, 1);
        runner.dialogsRun = 0;
    }
    EXPECT_EQ(runner.PendingScripts(), 0u);
}

TEST_F(DialogsFitTheScreen, TheUserDirectoryAndItsAddDialog)
{
    // Scripts are taken in queue order. The first runs on the directory, and its click on Add
    // opens the add dialog, which takes the second script.
    runner.Expect([&](Dialog& d) {
        ExpectFits(d);
        platform::ClickControl(d, dialogs::id::kUserDirAdd);
        platform::PressCancel(d);
    });
    runner.Expect([&](Dialog& add) {
        SCOPED_TRACE("Add to User Directory");
        ExpectFits(add);
        platform::PressCancel(add);
    });
    Trigger(cmd::SearchUserDirectory);
    EXPECT_EQ(runner.dialogsRun, 2);
    EXPECT_EQ(runner.PendingScripts(), 0u);
}

TEST_F(DialogsFitTheScreen, TheScratchPadChordAttributes)
{
    CKvwinView& view = *GetApp().View();
    Doc().SearchNewChord(0x488, true);  // C major
    Settle();
    auto at = [&](int i, double u, double v) { return testsupport::ViewportPoint(view, Doc(), i, u, v); };
    // Drags across the first cell so that Copy to Scratch Pad has a chord to copy; after it the
    // pad must hold exactly one chord.
    testsupport::Band(view.viewport(), at(0, 2, 10), at(0, 38, 62));
    Settle();
    Trigger(cmd::EditCopyToScratchPad);
    Trigger(cmd::ViewScratchPad);
    Settle();
    ASSERT_EQ(Doc().m_nPadCount, 1);

    runner.Expect([&](Dialog& d) {
        ExpectFits(d);
        // The lowest controls are still there to reach: focused, they scroll into view.
        auto* finger = platform::Control<QLineEdit>(d, dialogs::pad_id::kFingers[0]);
        ASSERT_NE(finger, nullptr);
        finger->setFocus();
        QCoreApplication::processEvents();
        const QRect area = d.screen()->availableGeometry();
        // Once the field has focus, it must lie within the available area and be fully visible.
        EXPECT_TRUE(area.contains(QRect(finger->mapToGlobal(QPoint(0, 0)), finger->size())));
        EXPECT_EQ(finger->visibleRegion().boundingRect(), finger->rect());
        platform::PressCancel(d);
    });
    // Double-clicking the pad's first cell opens the chord attribute dialog that the script above
    // checks.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at(0, 21, 14));
    EXPECT_EQ(runner.dialogsRun, 1);
    EXPECT_EQ(runner.PendingScripts(), 0u);
}

}  // namespace
