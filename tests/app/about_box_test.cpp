#include <gtest/gtest.h>

#include <vector>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QPalette>
#include <QTest>
#include <QUrl>

#include "app/about_box.h"
#include "app/static_link.h"
#include "app/version.h"
#include "app_fixture.h"
#include "document/command_ids.h"
#include "platform/qt_platform_info.h"
#include "platform/template_builder.h"
#include "platform/url_opener.h"
#include "tests/support/active_window.h"
#include "tests/support/qt_print.h"
#include "tests/support/template_layout.h"

namespace {

using AboutBoxTest = AppFixture;

// Looks up the control with this id in the dialog and returns its text; every label comparison
// below goes through it.
QString Text(const platform::Dialog& d, int id)
{
    return platform::ControlText(platform::FindControl(d, id));
}

TEST_F(AboutBoxTest, ShowsTheBuildsVersionAndTogglesThePlatformLine)
{
    Start();
    QCoreApplication::processEvents();  // the command states follow the start
    // The script is queued here and runs on the dialog that the trigger below opens.
    runner.Expect([&](platform::Dialog& d) {
        EXPECT_EQ(d.parentWidget(), &Frame());
        EXPECT_EQ(d.windowTitle(), QStringLiteral("About Tonalith"));
        EXPECT_EQ(Text(d, AboutBox::kIdProductName), QStringLiteral("Tonalith for Linux"));
        EXPECT_EQ(Text(d, AboutBox::kIdVersion),
                  QStringLiteral("Version %1.%2").arg(TONALITH_VERSION_MAJOR).arg(TONALITH_VERSION_MINOR));
        EXPECT_EQ(Text(d, AboutBox::kIdCopyright), QStringLiteral(TONALITH_LEGAL_COPYRIGHT));
        for (int id : {AboutBox::kIdProductName, AboutBox::kIdVersion, AboutBox::kIdCopyright})
            EXPECT_EQ(platform::FindControl(d, id)->font().weight(), QFont::DemiBold) << id;
        // The platform line is the one label not set in demi-bold.
        EXPECT_NE(platform::FindControl(d, AboutBox::kIdPlatform)->font().weight(), QFont::DemiBold);

        const QString shortLine =
            QStringLiteral("Platform: ") + QString::fromStdString(platform::QtOsInfo().PrettyProductName());
        QWidget* platformLine = platform::FindControl(d, AboutBox::kIdPlatform);
        EXPECT_EQ(Text(d, AboutBox::kIdPlatform), shortLine);
        // A first click appends the aspect ratio and a second click restores the short line, as
        // the checks after each click show.
        QTest::mouseClick(platformLine, Qt::LeftButton);
        // The fixture's screen gives 1.60 both ways: 1920 / 1200 pixels and 520 / 325 mm.
        EXPECT_EQ(Text(d, AboutBox::kIdPlatform), shortLine + QStringLiteral("  Aspect Ratio:1.60"));
        testsupport::ExpectWholeControls(d);
        QTest::mouseClick(platformLine, Qt::LeftButton);
        EXPECT_EQ(Text(d, AboutBox::kIdPlatform), shortLine);
        platform::PressOk(d);
    });
    // The command must already be enabled after the start's events have run. Afterwards exactly
    // one dialog has run, none was left open, and no script is still queued.
    QAction* about = Frame().Commands().Action(cmd::AppAbout);
    ASSERT_TRUE(about->isEnabled());
    about->trigger();
    EXPECT_EQ(runner.dialogsRun, 1);
    EXPECT_EQ(runner.dialogsLeftOpen, 0);
    EXPECT_EQ(runner.PendingScripts(), 0u);
}

TEST_F(AboutBoxTest, TheLinkTurnsVisitedOnlyWhenTheDesktopOpensIt)
{
    Start();
    QCoreApplication::processEvents();  // the command states follow the start
    const QColor blue(0, 0, 255);
    const QColor purple(128, 0, 128);
    // Each pass stubs the opener to report failure first, then success; the stub records every URL
    // it is asked to open.
    for (const bool opens : {false, true}) {
        SCOPED_TRACE(opens ? "opens" : "fails");
        std::vector<QUrl> opened;
        platform::ScopedUrlOpener stub([&](const QUrl& url) {
            opened.push_back(url);
            return opens;
        });
        runner.Expect([&](platform::Dialog& d) {
            // The dialog's own accessor and the lookup by kIdLink must give the same widget.
            CStaticLink* link = dynamic_cast<AboutBox&>(d).Link();
            ASSERT_NE(link, nullptr);
            EXPECT_EQ(link, platform::FindControl(d, AboutBox::kIdLink));
            EXPECT_TRUE(link->font().underline());
            EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
            EXPECT_EQ(link->palette().color(QPalette::WindowText), blue);

            QTest::mouseClick(link, Qt::LeftButton);
            EXPECT_EQ(opened, std::vector<QUrl>{QUrl(QStringLiteral("http://www.varnoth.com"))});
            // The link counts as visited, and turns purple (128, 0, 128), only when the opener
            // reported success; otherwise it stays blue.
            EXPECT_EQ(link->IsVisited(), opens);
            EXPECT_EQ(link->palette().color(QPalette::WindowText), opens ? purple : blue);
            platform::PressOk(d);
        });
        Frame().Commands().Action(cmd::AppAbout)->trigger();
        EXPECT_EQ(runner.PendingScripts(), 0u);
    }
}

TEST_F(AboutBoxTest, TabReachesTheLinkAndSpaceOpensIt)
{
    Start();
    QCoreApplication::processEvents();
    // Key clicks go to QApplication::focusWidget(), so the frame, and then the dialog, must be
    // active for focus to land in them.
    ASSERT_TRUE(testsupport::Activate(Frame()));
    std::vector<QUrl> opened;
    platform::ScopedUrlOpener stub([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    runner.Expect([&](platform::Dialog& d) {
        ASSERT_TRUE(testsupport::Activate(d));
        platform::FindControl(d, platform::TemplateDialog::kIdOk)->setFocus();
        // From OK, Tab must move the focus to the link.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), dynamic_cast<AboutBox&>(d).Link());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_EQ(opened, std::vector<QUrl>{QUrl(QStringLiteral("http://www.varnoth.com"))});
        EXPECT_TRUE(d.isVisible()) << "Space opens the link, not OK";
        // Escape still closes the dialog after the link has been opened.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    Frame().Commands().Action(cmd::AppAbout)->trigger();
    EXPECT_EQ(runner.PendingScripts(), 0u);
    EXPECT_EQ(runner.dialogsLeftOpen, 0);
}

}  // namespace
