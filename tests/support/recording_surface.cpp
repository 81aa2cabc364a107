/*
 * Fakes a drawing surface by logging each state change and draw call as a RecordedOp that carries
 * a copy of the surface state at that moment, and renders the log as text lines for tests to
 * compare. stateChanged turns each change into a select or set op, each draw call adds its own op
 * and reports failure when m_bFails is set, and measureText estimates size from the font height
 * alone.
 */
#include "tests/support/recording_surface.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// Joined by appending: GCC 12's -Wrestrict misreads a literal put in front
// of a std::string (an insert at 0) in optimised builds.
template <typename... Pieces>
std::string cat(const Pieces&... pieces)
{
    // The fold appends each piece in order, left to right.
    std::string out;
    (out += ... += pieces);
    return out;
}

std::string hex(std::uint32_t v, int digits)
{
    char buf[16];
    // Pads to `digits` upper-case hex digits after "0x", e.g. hex(0xFF, 6) gives "0x0000FF".
    std::snprintf(buf, sizeof buf, "0x%0*X", digits, static_cast<unsigned>(v));
    return buf;
}

std::string point(Point p)
{
    return cat("(", std::to_string(p.x), ",", std::to_string(p.y), ")");
}

std::string rect(const Rect& r)
{
    return cat("(", std::to_string(r.left), ",", std::to_string(r.top), ",", std::to_string(r.right), ",",
               std::to_string(r.bottom), ")");
}

std::string pen(const Pen& p)
{
    return cat(std::to_string(p.width), "/", hex(p.colour, 6));
}

std::string font(const LogFont& f)
{
    std::string s = cat(f.face, "/", std::to_string(f.height), "/", std::to_string(f.weight));
    // Italic and pitch-and-family are added only when set, so a plain font prints as
    // face/height/weight alone.
    if (f.italic)
        s += "/italic";
    if (f.pitchAndFamily != 0)
        s += cat("/", hex(f.pitchAndFamily, 2));
    return s;
}

std::string bkMode(BkMode m)
{
    return m == BkMode::Opaque ? "opaque" : "transparent";
}

std::size_t codePoints(std::string_view text)
{
    std::size_t n = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte character
    // counts once.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

}  // namespace

std::string toString(const RecordedOp& op)
{
    const SurfaceState& s = op.state;
    using K = RecordedOp::Kind;
    switch (op.kind) {
    case K::SelectPen: return cat("selectPen ", pen(s.pen));
    case K::SelectBrush: return cat("selectBrush ", hex(s.brush.colour, 6));
    case K::SelectFont: return cat("selectFont ", font(s.font));
    case K::SetTextColour: return cat("setTextColour ", hex(s.textColour, 6));
    case K::SetBkColour: return cat("setBkColour ", hex(s.bkColour, 6));
    case K::SetBkMode: return cat("setBkMode ", bkMode(s.bkMode));
    case K::SetDcPenColour: return cat("setDcPenColour ", hex(s.dcPenColour, 6));
    case K::MoveTo: return cat("moveTo ", point(op.to));
    case K::LineTo: return cat("lineTo ", point(op.from), "-", point(op.to), " pen=", pen(s.pen));
    case K::TextOut:
        return cat("textOut ", point(op.to), " \"", op.text, "\" font=", font(s.font), " text=", hex(s.textColour, 6),
                   " bk=", bkMode(s.bkMode), "/", hex(s.bkColour, 6));
    case K::Ellipse: return cat("ellipse ", rect(op.rect), " pen=", pen(s.pen), " brush=", hex(s.brush.colour, 6));
    case K::PlusEllipse:
        // Eight digits, as the colour here includes its alpha.
        return cat("plusEllipse ", rect(op.rect), " ", hex(op.argb, 8), op.filled ? " filled" : " outline");
    case K::InvertRect: return cat("invertRect ", rect(op.rect));
    }
    // Reached only by a kind value outside the enumerators.
    return "?";
}

// Copies of the matching ops, in the order they were recorded.
std::vector<RecordedOp> RecordingSurface::ops(RecordedOp::Kind kind) const
{
    std::vector<RecordedOp> out;
    for (const RecordedOp& op : m_log)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

std::vector<std::string> RecordingSurface::lines() const
{
    std::vector<std::string> out;
    out.reserve(m_log.size());
    for (const RecordedOp& op : m_log)
        out.push_back(toString(op));
    return out;
}

RecordedOp& RecordingSurface::record(RecordedOp::Kind kind)
{
    // The state copied here is the one in force at this call, so a line shows the pen, font and
    // colours it was drawn with, not any set later.
    RecordedOp& op = m_log.emplace_back();
    op.kind = kind;
    op.state = state();
    return op;
}

void RecordingSurface::stateChanged(Change change)
{
    using K = RecordedOp::Kind;
    switch (change) {
    case Change::Pen: record(K::SelectPen); break;
    case Change::Brush: record(K::SelectBrush); break;
    case Change::Font: record(K::SelectFont); break;
    case Change::TextColour: record(K::SetTextColour); break;
    case Change::BkColour: record(K::SetBkColour); break;
    case Change::BkMode: record(K::SetBkMode); break;
    case Change::DcPenColour: record(K::SetDcPenColour); break;
    // A position change is logged as a moveTo holding the new current position.
    case Change::Position: record(K::MoveTo).to = state().position; break;
    }
}

bool RecordingSurface::drawLine(Point from, Point to)
{
    RecordedOp& op = record(RecordedOp::Kind::LineTo);
    op.from = from;
    op.to = to;
    // The op is logged even when the call reports failure.
    return !m_bFails;
}

bool RecordingSurface::drawText(Point topLeft, std::string_view text)
{
    RecordedOp& op = record(RecordedOp::Kind::TextOut);
    op.to = topLeft;
    op.text = std::string(text);
    return !m_bFails;
}

Size RecordingSurface::measureText(std::string_view text) const
{
    // A zero height falls back to 100 and a negative one counts by its size: height -12 and "abc"
    // give 3*12/2 = 18 wide, 12 high.
    const int height = state().font.height != 0 ? std::abs(state().font.height) : 100;
    return {static_cast<int>(codePoints(text)) * height / 2, height};
}

bool RecordingSurface::drawEllipse(const Rect& box)
{
    record(RecordedOp::Kind::Ellipse).rect = box;
    return !m_bFails;
}

void RecordingSurface::drawPlusEllipse(const Rect& box, Argb colour, bool filled)
{
    RecordedOp& op = record(RecordedOp::Kind::PlusEllipse);
    op.rect = box;
    op.argb = colour;
    op.filled = filled;
}

void RecordingSurface::drawInvertedRect(const Rect& rect)
{
    record(RecordedOp::Kind::InvertRect).rect = rect;
}

}  // namespace platform
