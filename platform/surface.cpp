/*
 * Maps logical coordinates to device pixels and keeps the drawing state that drawing calls read.
 * Mapping scales by device dots per inch over logical units per inch (1000 for HiEnglish, 1440 for
 * Twips), flips y so logical y grows upward, and subtracts the scroll offset. Surface's select and
 * set methods store one part of the state, report it through stateChanged and return the old value
 * so a caller can put it back; its drawing methods forward to drawLine, drawText and the other
 * draw hooks.
 */
#include "platform/surface.h"

#include <cstdlib>

#include "engine/muldiv.h"

namespace platform {

using engine::MulDiv;

namespace {
constexpr int kHiEnglishPerInch = 1000;
constexpr int kTwipsPerInch = 1440;
constexpr int kScreenPixelsPerInch = 96;
}  // namespace

Mapping::Mapping(MapMode mode, Point scroll, int deviceDpiX, int deviceDpiY, int logPixelsX, int logPixelsY)
    : m_mode(mode), m_scroll(scroll), m_unitsPerInch(mode == MapMode::HiEnglish ? kHiEnglishPerInch : kTwipsPerInch),
      m_deviceDpiX(deviceDpiX), m_deviceDpiY(deviceDpiY), m_logPixelsX(logPixelsX), m_logPixelsY(logPixelsY)
{
}

Mapping Mapping::screen(Point scroll, int logPixelsX, int logPixelsY)
{
    return Mapping(MapMode::HiEnglish, scroll, kScreenPixelsPerInch, kScreenPixelsPerInch, logPixelsX, logPixelsY);
}

Mapping Mapping::printer(int dpiX, int dpiY)
{
    return Mapping(MapMode::Twips, {}, dpiX, dpiY, dpiX, dpiY);
}

Point Mapping::lpToDp(Point p) const
{
    // Example on the screen mapping with no scroll: (1000, -500) becomes (96, 48), one inch right
    // and half an inch down.
    return {MulDiv(p.x, m_deviceDpiX, m_unitsPerInch) - m_scroll.x,
            MulDiv(-p.y, m_deviceDpiY, m_unitsPerInch) - m_scroll.y};
}

Point Mapping::dpToLp(Point p) const
{
    // Inverse of lpToDp: the scroll offset is added back before scaling and y is negated after, so
    // pixel (96, 48) returns to (1000, -500).
    return {MulDiv(p.x + m_scroll.x, m_unitsPerInch, m_deviceDpiX),
            -MulDiv(p.y + m_scroll.y, m_unitsPerInch, m_deviceDpiY)};
}

Rect Mapping::lpToDp(const Rect& r) const
{
    const Point a = lpToDp(r.topLeft());
    const Point b = lpToDp(r.bottomRight());
    return {a.x, a.y, b.x, b.y};
}

Rect Mapping::dpToLp(const Rect& r) const
{
    const Point a = dpToLp(r.topLeft());
    const Point b = dpToLp(r.bottomRight());
    return {a.x, a.y, b.x, b.y};
}

Size Mapping::lpToDp(Size s) const
{
    // Sizes carry no sign and no offset: both extents come out positive whatever the sign of the
    // input.
    return {std::abs(MulDiv(s.cx, m_deviceDpiX, m_unitsPerInch)), std::abs(MulDiv(s.cy, m_deviceDpiY, m_unitsPerInch))};
}

int Mapping::lengthToLpX(int deviceLength) const
{
    return MulDiv(deviceLength, m_unitsPerInch, m_deviceDpiX);
}

int Mapping::lengthToLpY(int deviceLength) const
{
    return MulDiv(deviceLength, m_unitsPerInch, m_deviceDpiY);
}

int Mapping::penWidthToDp(int logicalWidth) const
{
    const int w = std::abs(MulDiv(logicalWidth, m_deviceDpiX, m_unitsPerInch));
    // Clamped to at least one pixel so a very narrow logical pen still draws.
    return w < 1 ? 1 : w;
}

int Mapping::fontHeightToDp(int logicalHeight) const
{
    return std::abs(MulDiv(logicalHeight, m_deviceDpiY, m_unitsPerInch));
}

int Mapping::pointFontHeight(int tenths) const
{
    // Tenths of a point become pixels at the logical resolution (720 tenths per inch), then
    // logical units, returned negative. E.g. 120 tenths at 96 logical pixels per inch gives 16
    // pixels, which on the screen mapping is about 167 HiEnglish units, so about -167.
    const int pixels = MulDiv(tenths, m_logPixelsY, 720);
    return -std::abs(MulDiv(pixels, m_unitsPerInch, m_deviceDpiY));
}

int Surface::deviceCaps(DeviceCap cap) const
{
    switch (cap) {
    // NumColors answers -1, and any capability not listed falls through to 0.
    case DeviceCap::NumColors: return -1;
    case DeviceCap::LogPixelsX: return m_mapping.logPixelsX();
    case DeviceCap::LogPixelsY: return m_mapping.logPixelsY();
    }
    return 0;
}

Pen Surface::selectPen(const Pen& pen)
{
    Pen old = m_state.pen;
    m_state.pen = pen;
    stateChanged(Change::Pen);
    return old;
}

Brush Surface::selectBrush(const Brush& brush)
{
    Brush old = m_state.brush;
    m_state.brush = brush;
    stateChanged(Change::Brush);
    return old;
}

LogFont Surface::selectFont(const LogFont& font)
{
    LogFont old = m_state.font;
    m_state.font = font;
    stateChanged(Change::Font);
    return old;
}

Colour Surface::setTextColour(Colour colour)
{
    const Colour old = m_state.textColour;
    m_state.textColour = colour;
    stateChanged(Change::TextColour);
    return old;
}

Colour Surface::setBkColour(Colour colour)
{
    const Colour old = m_state.bkColour;
    m_state.bkColour = colour;
    stateChanged(Change::BkColour);
    return old;
}

BkMode Surface::setBkMode(BkMode mode)
{
    const BkMode old = m_state.bkMode;
    m_state.bkMode = mode;
    stateChanged(Change::BkMode);
    return old;
}

Colour Surface::setDcPenColour(Colour colour)
{
    const Colour old = m_state.dcPenColour;
    m_state.dcPenColour = colour;
    stateChanged(Change::DcPenColour);
    return old;
}

void Surface::moveTo(Point p)
{
    m_state.position = p;
    stateChanged(Change::Position);
}

bool Surface::lineTo(Point p)
{
    // The position moves to p whether or not drawLine succeeds.
    const bool ok = drawLine(m_state.position, p);
    m_state.position = p;
    return ok;
}

bool Surface::textOut(Point topLeft, std::string_view text)
{
    return drawText(topLeft, text);
}

Size Surface::textExtent(std::string_view text) const
{
    return measureText(text);
}

bool Surface::ellipse(const Rect& box)
{
    return drawEllipse(box);
}

void Surface::plusEllipse(const Rect& box, Argb colour, bool filled)
{
    drawPlusEllipse(box, colour, filled);
}

void Surface::invertRect(const Rect& rect)
{
    drawInvertedRect(rect);
}

}  // namespace platform
