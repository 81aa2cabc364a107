/*
 * Reports the primary screen's resolution, geometry and physical size, the operating system's
 * details and the scalable font families through Qt. The screen and font queries need a
 * QGuiApplication; without one they give empty values instead of calling into Qt's GUI layer.
 */
#include "platform/qt_platform_info.h"

#include <cmath>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

#include "platform/qt_rect.h"

namespace platform {

namespace {

const QScreen* primaryScreen()
{
    // Null when there is no application at all or only a non-GUI one.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}

}  // namespace

std::optional<ScreenResolution> QtScreenInfo::PrimaryResolution() const
{
    const QScreen* screen = primaryScreen();
    if (!screen)
        return std::nullopt;
    // Dots per inch are rounded to the nearest whole number, so 95.9 becomes 96; the device pixel
    // ratio stays fractional.
    return ScreenResolution{static_cast<int>(std::lround(screen->logicalDotsPerInchX())),
                            static_cast<int>(std::lround(screen->logicalDotsPerInchY())), screen->devicePixelRatio()};
}

Rect QtScreenInfo::PrimaryGeometry() const
{
    const QScreen* screen = primaryScreen();
    if (!screen)
        return {};
    return fromQRect(screen->geometry());
}

Size QtScreenInfo::PhysicalSizeMm() const
{
    const QScreen* screen = primaryScreen();
    // An empty size when there is no screen.
    if (!screen)
        return {};
    const QSizeF mm = screen->physicalSize();
    // Millimetres rounded to whole numbers.
    return {static_cast<int>(std::lround(mm.width())), static_cast<int>(std::lround(mm.height()))};
}

std::string QtOsInfo::CpuArchitecture() const
{
    return QSysInfo::currentCpuArchitecture().toStdString();
}

std::string QtOsInfo::PrettyProductName() const
{
    return QSysInfo::prettyProductName().toStdString();
}

std::vector<std::string> QtFontCatalog::ScalableFamilies() const
{
    std::vector<std::string> faces;
    // An empty list without a GUI application.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return faces;
    for (const QString& family : QFontDatabase::families()) {
        // Families that are not scalable are left out.
        if (QFontDatabase::isScalable(family))
            faces.push_back(family.toStdString());
    }
    return faces;
}

}  // namespace platform
