/*
 * Checks two things: that the screen port adapter takes its display metrics from the primary
 * screen alone, even when that screen sits right of another one, and that app::AspectRatio rounds
 * to two decimals.
 */
#include <gtest/gtest.h>

#include "app/screen_port_adapter.h"

namespace {

// A 1024 x 768 primary screen at a ratio of 2, right of a 1920-pixel one.
struct RightHandScreen final : ScreenInfo {
    std::optional<ScreenResolution> PrimaryResolution() const override { return ScreenResolution{96, 96, 2.0}; }
    // This rectangle is 512 x 384 logical pixels, starting at x 960. The expected desktop of 1024
    // x 768 is that size times the ratio of 2, and the offset plays no part.
    Rect PrimaryGeometry() const override { return {960, 0, 1472, 384}; }
    Size PhysicalSizeMm() const override { return {}; }
};

TEST(ScreenPortAdapter, TheDesktopIsThePrimaryScreensOwnSize)
{
    RightHandScreen screen;
    const ScreenPortAdapter port(screen, [] { return true; });
    const auto metrics = port.ViewDisplayMetrics();
    ASSERT_TRUE(metrics);
    // 192 is the fake's 96 dpi times its ratio of 2.0.
    EXPECT_EQ(metrics->dpiX, 192);
    EXPECT_EQ(metrics->desktopWidth, 1024);
    EXPECT_EQ(metrics->desktopHeight, 768);
}

TEST(AspectRatioTest, TwoDecimalsAndOneWithoutASize)
{
    struct Row {
        int width, height;
        double ratio;
    };
    for (const Row& row : {Row{320, 240, 1.33}, Row{509, 286, 1.78}, Row{400, 300, 1.33}, Row{344, 194, 1.77},
                           Row{0, 300, 1.0}, Row{400, 0, 1.0}, Row{-5, 10, 1.0}}) {
        EXPECT_DOUBLE_EQ(app::AspectRatio(row.width, row.height), row.ratio) << row.width << " x " << row.height;
    }
}

}  // namespace
