/*
 * Hands the document the screen's resolution class and desktop size, unless the view check reports
 * no view, and works out a screen's aspect ratio rounded to two decimals.
 */
#include "app/screen_port_adapter.h"

#include <cmath>

ScreenPortAdapter::ScreenPortAdapter(const ScreenInfo& screen, std::function<bool()> hasView)
    : m_hasView(std::move(hasView)), m_dpi(&screen)
{
}

std::optional<ports::DisplayMetrics> ScreenPortAdapter::ViewDisplayMetrics() const
{
    // Without a view check, the metrics are always reported.
    if (m_hasView && !m_hasView())
        return std::nullopt;
    ports::DisplayMetrics metrics;
    metrics.dpiX = m_dpi.GetClassDpiX();
    metrics.dpiY = m_dpi.GetClassDpiY();
    const Size desktop = m_dpi.GetDesktopSize();
    metrics.desktopWidth = desktop.cx;
    metrics.desktopHeight = desktop.cy;
    return metrics;
}

namespace app {

double AspectRatio(int widthMm, int heightMm)
{
    if (widthMm <= 0 || heightMm <= 0)
        return 1.0;
    const float quotient = static_cast<float>(widthMm) / static_cast<float>(heightMm);
    // Adding 0.005 before truncating rounds to nearest: 400 by 300 mm gives 1.3333, then 133.83,
    // truncated to 133, so 1.33.
    return std::trunc((static_cast<double>(quotient) + 0.005) * 100.0) / 100.0;
}

}  // namespace app
