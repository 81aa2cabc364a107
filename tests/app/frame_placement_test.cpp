#include <gtest/gtest.h>

#include <string>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "app_fixture.h"
#include "document/settings_store.h"
#include "support/display_scale.h"

// Where a window manager frames the main window. Run under one of its own
// (tests/under_window_manager.sh); with no frame to place, skipped.

namespace {

// Generous: the window manager and the program's own timers answer well within it.
constexpr int kWaitMs = 10000;

std::string Describe(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x"
           + std::to_string(r.height());
}

class FramePlacement : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
            QWidget probe;
            probe.show();
            if (probe.frameGeometry() == probe.geometry())
                GTEST_SKIP() << "no window manager frames the windows here";
        }
    }

    void WriteWindow(const char* rect, int max, int icon)
    {
        platform::QtSettingsStore store(IniPath());
        store.WriteString(settings_section::kWindowSize, "Rect", rect);
        store.WriteInt(settings_section::kWindowSize, "max", max);
        store.WriteInt(settings_section::kWindowSize, "icon", icon);
        ASSERT_TRUE(store.Flush());
    }

    std::string StoredRect()
    {
        platform::QtSettingsStore store(IniPath());
        return store.ReadString(settings_section::kWindowSize, "Rect").value_or("(none)");
    }

    bool Framed() { return Frame().frameGeometry() != Frame().geometry(); }

    // Waits until the frame has kept its place for the program's own quiet
    // time, so that a move still on its way is seen.
    bool FrameStill()
    {
        QRect last = Frame().frameGeometry();
        QElapsedTimer still;
        still.start();
        return QTest::qWaitFor(
            [&] {
                if (Frame().frameGeometry() != last) {
                    last = Frame().frameGeometry();
                    still.restart();
                }
                return still.elapsed() >= CPersistentFrame::kFrameQuietMs;
            },
            kWaitMs);
    }

    // The frame once the program says the window is placed and the frame has
    // then stopped moving.
    std::string SettledFrame()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return Frame().IsPlacementSettled(); }, kWaitMs))
            << "the placement never settled";
        EXPECT_TRUE(FrameStill()) << "the frame kept moving";
        EXPECT_TRUE(Framed()) << "no window manager framed the window";
        return Describe(Frame().frameGeometry());
    }

    bool WaitForState(Qt::WindowState state)
    {
        return QTest::qWaitFor([&] { return Frame().windowState().testFlag(state); }, kWaitMs);
    }

    // Waits until the window manager has shown the window in that state: a
    // maximised frame covers the screen, a minimised window has its frame.
    bool WaitForWindowManager(Qt::WindowState state)
    {
        const QRect screen = Frame().screen()->availableGeometry();
        const auto shown = [&] {
            return state == Qt::WindowMaximized ? Frame().frameGeometry().contains(screen) : Framed();
        };
        return QTest::qWaitFor(shown, kWaitMs) && FrameStill();
    }
};

TEST_F(FramePlacement, TheFirstWindowHasItsTitleBarOnTheScreenAndComesBackUnmoved)
{
    const QRect first(10, 10, 490, 390);
    Start();
    EXPECT_EQ(SettledFrame(), Describe(first));
    Stop();
    EXPECT_EQ(StoredRect(), "0010 0010 0500 0400");
    for (int restart = 1; restart <= 5; ++restart) {
        Start();
        EXPECT_EQ(SettledFrame(), Describe(first)) << "restart " << restart;
        Stop();
        EXPECT_EQ(StoredRect(), "0010 0010 0500 0400") << "restart " << restart;
    }
}

TEST_F(FramePlacement, TheStoredRectangleIsTheFrames)
{
    struct Case {
        const char* label;
        const char* stored;
        QRect frame;
    };
    const Case cases[] = {
        {"off every screen", "-3000 -3000 -2500 -2600", {10, 10, 490, 390}},
        {"at the screen's corner", "0000 0000 0640 0480", {0, 0, 640, 480}},
        {"moved by the user", "0200 0150 0690 0540", {200, 150, 490, 390}},
    };
    for (const Case& c : cases) {
        WriteWindow(c.stored, 0, 0);
        Start();
        EXPECT_EQ(SettledFrame(), Describe(c.frame)) << c.label;
        Stop();
    }
}

// A window whose title bar could not be grabbed comes onto the screen at its
// size with the whole title bar in view, and stays there over restarts; one
// whose title bar can be grabbed stays where it was. The screen is 1280 x 1024
// pixels: 640 x 512 at 200 %.
TEST_F(FramePlacement, ATitleBarOutOfReachComesOntoTheScreenAndStaysThere)
{
    struct Case {
        const char* label;
        const char* stored;
        QRect frame;        // at 100 %
        QRect frameScaled;  // at 200 %
    };
    const Case cases[] = {
        {"title bar above the screen", "0100 -380 0590 0010", {100, 0, 490, 390}, {100, 0, 490, 390}},
        {"49 x 39 in view at the bottom right", "1279 1023 1769 1413", {790, 634, 490, 390}, {10, 10, 490, 390}},
        {"a pixel in view at 200 %", "0639 0511 1129 0901", {639, 511, 490, 390}, {150, 122, 490, 390}},
    };
    const bool scaled = testsupport::ExpectedScale() == 2.0;
    ASSERT_TRUE(scaled || testsupport::ExpectedScale() == 1.0) << "cases for 100 % and 200 % only";
    for (const Case& c : cases) {
        const QRect expected = scaled ? c.frameScaled : c.frame;
        WriteWindow(c.stored, 0, 0);
        Start();
        EXPECT_EQ(SettledFrame(), Describe(expected)) << c.label;
        const QRect frame = Frame().frameGeometry();
        const QRect titleBar(frame.topLeft(), QPoint(frame.right(), Frame().geometry().top() - 1));
        EXPECT_TRUE(Frame().screen()->availableGeometry().contains(titleBar))
            << c.label << ": title bar " << Describe(titleBar);
        Stop();
        const std::string stored = StoredRect();
        for (int restart = 1; restart <= 2; ++restart) {
            Start();
            EXPECT_EQ(SettledFrame(), Describe(expected)) << c.label << ", restart " << restart;
            Stop();
            EXPECT_EQ(StoredRect(), stored) << c.label << ", restart " << restart;
        }
    }
}

// A window closed maximised or minimised keeps its frame's normal rectangle,
// and gets it back when restored.
TEST_F(FramePlacement, ARestoredWindowGetsTheFrameItWasClosedWith)
{
    const QRect normal(100, 80, 600, 480);
    struct Case {
        const char* label;
        int max;
        int icon;
        Qt::WindowState state;
    };
    const Case cases[] = {
        {"maximised", 1, 0, Qt::WindowMaximized},
        {"minimised", 0, 1, Qt::WindowMinimized},
    };
    for (const Case& c : cases) {
        WriteWindow("0100 0080 0700 0560", c.max, c.icon);
        Start();
        EXPECT_TRUE(WaitForState(c.state)) << c.label;
        EXPECT_TRUE(WaitForWindowManager(c.state)) << c.label;
        Stop();
        EXPECT_EQ(StoredRect(), "0100 0080 0700 0560") << c.label;

        Start();
        EXPECT_TRUE(WaitForState(c.state)) << c.label;
        Frame().showNormal();
        EXPECT_EQ(SettledFrame(), Describe(normal)) << c.label;
        Stop();
        EXPECT_EQ(StoredRect(), "0100 0080 0700 0560") << c.label;
    }
}

}  // namespace
