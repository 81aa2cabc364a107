#include <gtest/gtest.h>

#include <string>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include "app_fixture.h"
#include "document/settings_store.h"

// Where a window manager frames the main window. Run under one of its own
// (tests/frame_placement_test.sh); with no frame to place, skipped.

namespace {

constexpr int kWaitMs = 5000;
constexpr int kSettleMs = 300;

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

    // The frame once the window manager has drawn it and the window is in it,
    // and a moment later, so that a frame only passing through does not count.
    std::string SettledFrame(const QRect& expected)
    {
        const auto framed = [&] { return Frame().frameGeometry() != Frame().geometry(); };
        if (QTest::qWaitFor([&] { return framed() && Frame().frameGeometry() == expected; }, kWaitMs))
            QTest::qWait(kSettleMs);
        EXPECT_TRUE(framed()) << "no window manager framed the window";
        return Describe(Frame().frameGeometry());
    }

    bool WaitForState(Qt::WindowState state)
    {
        return QTest::qWaitFor([&] { return Frame().windowState().testFlag(state); }, kWaitMs);
    }
};

TEST_F(FramePlacement, TheFirstWindowHasItsTitleBarOnTheScreenAndComesBackUnmoved)
{
    const QRect first(10, 10, 490, 390);
    Start();
    EXPECT_EQ(SettledFrame(first), Describe(first));
    Stop();
    EXPECT_EQ(StoredRect(), "0010 0010 0500 0400");
    for (int restart = 1; restart <= 5; ++restart) {
        Start();
        EXPECT_EQ(SettledFrame(first), Describe(first)) << "restart " << restart;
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
        EXPECT_EQ(SettledFrame(c.frame), Describe(c.frame)) << c.label;
        Stop();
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
        QTest::qWait(200);
        Stop();
        EXPECT_EQ(StoredRect(), "0100 0080 0700 0560") << c.label;

        Start();
        EXPECT_TRUE(WaitForState(c.state)) << c.label;
        Frame().showNormal();
        EXPECT_EQ(SettledFrame(normal), Describe(normal)) << c.label;
        Stop();
        EXPECT_EQ(StoredRect(), "0100 0080 0700 0560") << c.label;
    }
}

}  // namespace
