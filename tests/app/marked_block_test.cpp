// A block marked with the rubber band and copied at once, through the main
// window as the user does it.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include "app/kvwin_bar.h"
#include "app_fixture.h"
#include "document/command_ids.h"
#include "support/view_points.h"
#include "view/kvwin_view.h"

namespace {

class MarkedBlock : public AppFixture {
protected:
    // A major on the chord page, the window active for its keys.
    void StartOnAMajor()
    {
        Start();
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        Doc().SearchNewChord(0x91, true);
        (void)Viewport()->grab();
        QCoreApplication::processEvents();
        ASSERT_GT(Doc().m_nVoicingCount, 0);
        QGuiApplication::clipboard()->clear();
    }

    CKvwinView& View() { return *GetApp().View(); }
    QWidget* Viewport() { return View().viewport(); }
    QPoint At(int i, double u, double v) { return testsupport::ViewportPoint(View(), Doc(), i, u, v); }
    QAction* Action(int id) { return Frame().Commands().Action(id); }
};

// The band ends with its release; no move follows it in the view, so the
// mark must be taken there and then.
TEST_F(MarkedBlock, IsTakenAtTheReleaseWhateverTheMouseDoesNext)
{
    enum class Then { CtrlC, CtrlR, ToolbarCopy };
    struct Case {
        const char* what;
        bool releaseOutside;
        Then then;
    };
    const Case cases[] = {
        {"released in the view, Ctrl+C", false, Then::CtrlC},
        {"released in the view, Ctrl+R", false, Then::CtrlR},
        {"released in the view, the toolbar's Copy", false, Then::ToolbarCopy},
        {"released outside the view, Ctrl+C", true, Then::CtrlC},
        {"released outside the view, Ctrl+R", true, Then::CtrlR},
        {"released outside the view, the toolbar's Copy", true, Then::ToolbarCopy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartOnAMajor();
        runner.messages.clear();

        // Around the first diagram: from the gap left of its frame to below
        // its band, or from there up and left out of the view.
        const QPoint from = c.releaseOutside ? At(0, 38, 62) : At(0, 2, 10);
        const QPoint to = c.releaseOutside ? QPoint(-30, -20) : At(0, 38, 62);
        ASSERT_EQ(Viewport()->rect().contains(to), !c.releaseOutside);
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(Viewport(), (from + to) / 2);
        QTest::mouseMove(Viewport(), to);
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, to);

        EXPECT_TRUE(Doc().m_mark.marked) << "taken and painted at the release";
        const Rect block = Doc().m_mark.rect.normalized();
        EXPECT_EQ(block, (Rect{from.x(), from.y(), to.x(), to.y()}.normalized()));
        // The command states follow the release's refresh.
        QCoreApplication::processEvents();
        EXPECT_TRUE(Action(cmd::EditCopy)->isEnabled());
        EXPECT_TRUE(Action(cmd::EditCopyToScratchPad)->isEnabled());
        EXPECT_FALSE(Action(cmd::EditCutFromScratchPad)->isEnabled());

        switch (c.then) {
        case Then::CtrlC: QTest::keyClick(&Frame(), Qt::Key_C, Qt::ControlModifier); break;
        case Then::CtrlR: QTest::keyClick(&Frame(), Qt::Key_R, Qt::ControlModifier); break;
        case Then::ToolbarCopy: {
            QWidget* copy = Frame().m_wndToolBar->widgetForAction(Action(cmd::EditCopy));
            ASSERT_NE(copy, nullptr);
            QTest::mouseMove(copy, copy->rect().center());
            QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
            break;
        }
        }

        EXPECT_TRUE(runner.messages.empty()) << runner.messages.front().text.toStdString();
        const QImage copied = QGuiApplication::clipboard()->image();
        if (c.then == Then::CtrlR) {
            EXPECT_EQ(Doc().m_nPadCount, 1) << "the first diagram, wholly marked";
            EXPECT_TRUE(copied.isNull());
        } else {
            EXPECT_EQ(copied.size(), QSize(block.width(), block.height()));
            EXPECT_EQ(Doc().m_nPadCount, 0);
        }
        EXPECT_TRUE(Doc().m_mark.marked) << "copying keeps the mark";
    }
}

}  // namespace
