/*
 * Reads the primary screen's resolution once into CDpiHelper and converts 96 dpi layout units with
 * it. It also builds drawing-failure texts for a process-wide sink and tidies font lists.
 * EnsureDpi runs lazily from every getter and conversion, so the first such call fixes the values
 * for good. A missing screen or resolution leaves them all at 96. The sink is a function-local
 * static, swapped by SetDrawingErrorSink and read by ErrorMB.
 */
#include "document/screen_metrics.h"

#include <cmath>
#include <utility>

#include "engine/muldiv.h"

using engine::MulDiv;

void CDpiHelper::EnsureDpi()
{
    if (m_bDpiRead)
        return;
    // Set before the screen checks, so a failed read is never retried and the values stay at 96.
    m_bDpiRead = 1;
    if (!m_pScreen)
        return;
    const std::optional<ScreenResolution> res = m_pScreen->PrimaryResolution();
    if (!res)
        return;
    m_nDpiX = res->logicalDpiX;
    m_nDpiY = res->logicalDpiY;
    // A non-positive ratio counts as 1; a logical 96 dpi at ratio 1.5 gives class dpi 144.
    const double ratio = res->devicePixelRatio > 0 ? res->devicePixelRatio : 1.0;
    m_nClassDpiX = static_cast<int>(std::lround(m_nDpiX * ratio));
    m_nClassDpiY = static_cast<int>(std::lround(m_nDpiY * ratio));
}

void CDpiHelper::ScaleRect(Rect& r)
{
    if (!m_bScaling)
        return;
    EnsureDpi();
    // Multiplies by dpi/96: at 144 dpi a left of 100 becomes 150.
    r.left = MulDiv(r.left, m_nDpiX, 96);
    r.right = MulDiv(r.right, m_nDpiX, 96);
    r.top = MulDiv(r.top, m_nDpiY, 96);
    r.bottom = MulDiv(r.bottom, m_nDpiY, 96);
}

void CDpiHelper::ScalePoint(Point& p)
{
    if (!m_bScaling)
        return;
    EnsureDpi();
    p.x = MulDiv(p.x, m_nDpiX, 96);
    p.y = MulDiv(p.y, m_nDpiY, 96);
}

void CDpiHelper::UnscalePoint(Point& p)
{
    if (!m_bScaling)
        return;
    EnsureDpi();
    p.x = MulDiv(p.x, 96, m_nDpiX);
    p.y = MulDiv(p.y, 96, m_nDpiY);
}

int CDpiHelper::GetDpiX()
{
    EnsureDpi();
    return m_nDpiX;
}

int CDpiHelper::GetDpiY()
{
    EnsureDpi();
    return m_nDpiY;
}

int CDpiHelper::GetClassDpiX()
{
    EnsureDpi();
    return m_nClassDpiX;
}

int CDpiHelper::GetClassDpiY()
{
    EnsureDpi();
    return m_nClassDpiY;
}

std::uint8_t CDpiHelper::GetDpiClass()
{
    EnsureDpi();
    // Mean of the class dpis: 144 and 144 give 144, above 132 but not above 176, so class 2.
    const int mean = MulDiv(m_nClassDpiX + m_nClassDpiY, 1, 2);
    if (mean > 176)
        return 3;
    if (mean > 132)
        return 2;
    return 0;
}

Size CDpiHelper::GetDesktopSize() const
{
    if (!m_pScreen)
        return {};
    const Rect geometry = m_pScreen->PrimaryGeometry();
    const std::optional<ScreenResolution> res = m_pScreen->PrimaryResolution();
    // Being const, it cannot call EnsureDpi, so it reads the ratio afresh, with 1 when there is
    // none.
    const double ratio = res && res->devicePixelRatio > 0 ? res->devicePixelRatio : 1.0;
    return {static_cast<int>(std::lround(geometry.width() * ratio)),
            static_cast<int>(std::lround(geometry.height() * ratio))};
}

bool CDpiHelper::IsDesktopAtLeast(int cx, int cy) const
{
    if (!m_pScreen)
        return false;
    const Size desktop = GetDesktopSize();
    return desktop.cx >= cx && desktop.cy >= cy;
}

namespace document {

namespace {

DrawingErrorSink& drawingErrorSink()
{
    static DrawingErrorSink sink;
    return sink;
}

}  // namespace

std::string ErrorMB(int flag, const std::string& callerName, const std::string& detail)
{
    std::string text;
    switch (flag) {
    case 0: text = "Error pDC->TextOut() failed - returned 0" + callerName; break;
    case 1: text = "Error pDC->Ellipse() failed - returned 0" + callerName; break;
    case 2: text = "Error pDC->SelectObject(" + detail + ") failed - NULL return Calling func: " + callerName; break;
    case 3: text = "Error Loading String: " + detail; break;
    default: text = "ErrorMB: Undefined Error flag." + callerName; break;
    }
    // An empty std::function tests false; the text is returned either way.
    if (const DrawingErrorSink& sink = drawingErrorSink())
        sink(text);
    return text;
}

DrawingErrorSink SetDrawingErrorSink(DrawingErrorSink sink)
{
    // Installs the new sink and hands back the old one, so a caller can put it back later.
    return std::exchange(drawingErrorSink(), std::move(sink));
}

void RemoveDuplicateFonts(std::vector<std::string>& fonts)
{
    std::vector<std::string> unique;
    std::string previous;
    for (const std::string& face : fonts) {
        // Only neighbours are compared: "A","A","B","A" becomes "A","B","A".
        if (face != previous)
            unique.push_back(face);
        previous = face;
    }
    // The caller's vector is replaced only when something was dropped.
    if (unique.size() < fonts.size() && !unique.empty())
        fonts = std::move(unique);
}

std::uint8_t FindMissingFonts(const std::vector<std::string>& fonts, const std::string& a, const std::string& b,
                              const std::string& c)
{
    std::uint8_t missing = 7;
    for (const std::string& face : fonts) {
        if (face == a)
            missing &= ~1u;
        if (face == b)
            missing &= ~2u;
        if (face == c)
            missing &= ~4u;
        // Stops early once all three are found; a face equal to more than one name clears each of
        // their bits.
        if (missing == 0)
            break;
    }
    return missing;
}

}  // namespace document
