/*
 * Loads and saves PersistentSettings through a SettingsStore, and places a stored main-window
 * rectangle where it can be seen and grabbed. Most integer settings go through one table of
 * section, key and member pointer, so load and save walk the same keys in the same order. The
 * window rectangle, the window flags, "exp" and the MIDI output name are handled by hand around
 * that table. PlaceWindowRect keeps the stored rectangle when it fits the desktop, overlaps a
 * screen and has a reachable title bar; otherwise it moves the window onto the nearest screen.
 */
#include "document/persistent_settings.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "document/settings_store.h"

namespace {

namespace section = settings_section;

// One stored integer: where it lives in the store and which 32-bit field of PersistentSettings it
// fills.
struct IntSetting {
    std::string_view section;
    std::string_view key;
    std::int32_t PersistentSettings::*field;
};

// In load and save order; "exp" and "Name" are handled on their own. Every
// value is kept as read: the document, the page writer and the history check
// the ones they use, so a value the program does not use comes back unchanged.
const std::array<IntSetting, 27> kIntSettings = {{
    {section::kSettings, "inc_his", &PersistentSettings::m_bIncHis},
    {section::kSettings, "his_buf_sz", &PersistentSettings::m_nHisBufSz},
    {section::kMisc, "instr", &PersistentSettings::m_nInstr},
    {section::kMisc, "vel", &PersistentSettings::m_nVel},
    {section::kMisc, "dur", &PersistentSettings::m_nDur},
    {section::kMisc, "sep", &PersistentSettings::m_nSep},
    {section::kMisc, "snotes", &PersistentSettings::m_nSnotes},
    {section::kMisc, "notefret", &PersistentSettings::m_nNotefret},
    {section::kMisc, "nocol", &PersistentSettings::m_nNocol},
    {section::kMisc, "graphx", &PersistentSettings::m_nGraphx},
    {section::kMisc, "kv_clrprev", &PersistentSettings::m_nKvClrprev},
    {section::kMisc, "kv_clrprev_kvdgm", &PersistentSettings::m_nKvClrprevKvdgm},
    {section::kMisc, "sht_names", &PersistentSettings::m_nShtNames},
    {section::kMisc, "deutsch", &PersistentSettings::m_nDeutsch},
    {section::kMisc, "UdirLoc", &PersistentSettings::m_nUdirLoc},
    {section::kHtml, "bgcol", &PersistentSettings::m_nBgcol},
    {section::kHtml, "txtcol", &PersistentSettings::m_nTxtcol},
    {section::kHtml, "applfont", &PersistentSettings::m_nApplfont},
    {section::kHtml, "appl_lmgn", &PersistentSettings::m_nApplLmgn},
    {section::kHtml, "appl_red_scale", &PersistentSettings::m_nApplRedScale},
    {section::kHtml, "appl_ap", &PersistentSettings::m_nApplAp},
    {section::kHtml, "appl_sp_ud", &PersistentSettings::m_nApplSpUd},
    {section::kHtml, "appl_rwsep", &PersistentSettings::m_nApplRwsep},
    {section::kScratchPad, "pgtitle", &PersistentSettings::m_nPgtitle},
    {section::kScratchPad, "chdtitle", &PersistentSettings::m_nChdtitle},
    {section::kScratchPad, "chtitle_top", &PersistentSettings::m_nChtitleTop},
    {section::kHtml, "appl_shrink_prt", &PersistentSettings::m_nApplShrinkPrt},
}};

// Key names handled outside kIntSettings. All but "exp" and "Name" live in the window-size
// section.
constexpr std::string_view kRect = "Rect";
constexpr std::string_view kIcon = "icon";
constexpr std::string_view kMax = "max";
constexpr std::string_view kTool = "tool";
constexpr std::string_view kStatus = "status";
constexpr std::string_view kExp = "exp";
constexpr std::string_view kName = "Name";

// A key that is absent from the store yields def.
std::int32_t ReadIntOr(const SettingsStore& store, std::string_view sec, std::string_view key, std::int32_t def)
{
    return store.ReadInt(sec, key).value_or(def);
}

// Window flags are stored as integers, and any nonzero value reads as true.
bool ReadFlag(const SettingsStore& store, std::string_view key, bool def)
{
    return ReadIntOr(store, section::kWindowSize, key, def ? 1 : 0) != 0;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A whole token as a 32-bit decimal integer.
bool ParseToken(std::string_view token, std::int32_t& value)
{
    // strtoll needs a terminated string, which a string_view does not guarantee.
    const std::string text(token);
    char* end = nullptr;
    // errno is cleared so that ERANGE reflects this call alone.
    errno = 0;
    const long long parsed = std::strtoll(text.c_str(), &end, 10);
    // Rejects trailing characters ("12px"), values beyond long long, and values beyond int32 such
    // as "3000000000".
    if (end != text.c_str() + text.size() || errno == ERANGE || parsed < std::numeric_limits<std::int32_t>::min()
        || parsed > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(parsed);
    return true;
}

// Widths and distances of rectangles that may lie anywhere in the 32-bit range.
using Span = std::int64_t;

// The strip of the window that its title bar takes, in 64 bits.
struct Strip {
    Span left, top, right, bottom;
};

Strip TitleBar(const WindowRect& window, int titleBarHeight)
{
    // The bar is at least 1 high and never taller than the window. For example, a height of 30 on
    // a window 20 high gives 20.
    const Span height = std::clamp<Span>(titleBarHeight, 1, Span{window.bottom} - window.top);
    return {window.left, window.top, window.right, window.top + height};
}

// Overlap must be strict, so a window that only touches a screen's edge is not on it.
bool OnAnyScreen(const WindowRect& window, const std::vector<Rect>& available)
{
    return std::any_of(available.begin(), available.end(), [&](const Rect& screen) {
        return std::max(window.left, screen.left) < std::min(window.right, screen.right)
               && std::max(window.top, screen.top) < std::min(window.bottom, screen.bottom);
    });
}

// Whether the title bar can be grabbed: the longest run of it that lies on
// the screens at its full height, where screens side by side join into one.
bool TitleBarReachable(const WindowRect& window, const std::vector<Rect>& available, int titleBarHeight)
{
    const Strip bar = TitleBar(window, titleBarHeight);
    std::vector<std::pair<Span, Span>> runs;
    for (const Rect& screen : available) {
        const Span left = std::max<Span>(bar.left, screen.left);
        const Span right = std::min<Span>(bar.right, screen.right);
        // Only screens that hold the bar's full height contribute a run, clipped to the bar's
        // horizontal extent.
        if (screen.top <= bar.top && bar.bottom <= screen.bottom && left < right)
            runs.emplace_back(left, right);
    }
    std::sort(runs.begin(), runs.end());
    // A bar narrower than kReachableTitleBarWidth needs only its own width.
    const Span needed = std::min<Span>(document::kReachableTitleBarWidth, bar.right - bar.left);
    std::optional<std::pair<Span, Span>> run;
    for (const auto& [left, right] : runs) {
        // Runs are sorted by left edge. A run starting at or before the current run's end joins
        // it, so screens 0..600 and 600..1200 under a bar 0..1000 merge into 0..1000.
        if (!run || left > run->second)
            run.emplace(left, right);
        else
            run->second = std::max(run->second, right);
        if (run->second - run->first >= needed)
            return true;
    }
    return false;
}

// How far apart two ranges lie, 0 when they touch or overlap.
Span Gap(Span left, Span right, Span otherLeft, Span otherRight)
{
    // For example, 0..10 against 15..20 gives 5, and overlapping ranges give 0.
    return std::max<Span>({0, otherLeft - right, left - otherRight});
}

// The screen closest to the title bar; of screens equally close, the one that
// shows most of the window.
const Rect* NearestScreen(const WindowRect& window, const std::vector<Rect>& available, int titleBarHeight)
{
    const Strip bar = TitleBar(window, titleBarHeight);
    const Rect* nearest = nullptr;
    double nearestDistance = 0;
    double nearestShown = 0;
    for (const Rect& screen : available) {
        // A screen with no area is never chosen.
        if (screen.isEmpty())
            continue;
        const auto dx = static_cast<double>(Gap(bar.left, bar.right, screen.left, screen.right));
        const auto dy = static_cast<double>(Gap(bar.top, bar.bottom, screen.top, screen.bottom));
        // The squared distance is enough to compare screens, so no square root is taken.
        const double distance = dx * dx + dy * dy;
        const Span shownWidth =
            std::max<Span>(0, std::min<Span>(window.right, screen.right) - std::max<Span>(window.left, screen.left));
        const Span shownHeight =
            std::max<Span>(0, std::min<Span>(window.bottom, screen.bottom) - std::max<Span>(window.top, screen.top));
        const double shown = static_cast<double>(shownWidth) * static_cast<double>(shownHeight);
        // The comparisons are strict, so on a full tie the earlier screen in available wins.
        if (!nearest || distance < nearestDistance || (distance == nearestDistance && shown > nearestShown)) {
            nearest = &screen;
            nearestDistance = distance;
            nearestShown = shown;
        }
    }
    return nearest;
}

// The least move that puts the whole window on the screen, narrowed or
// shortened only where the screen is smaller.
WindowRect MoveOnto(const WindowRect& window, const Rect& screen)
{
    // The size shrinks only where the screen is smaller than the window.
    const Span width = std::min<Span>(Span{window.right} - window.left, Span{screen.right} - screen.left);
    const Span height = std::min<Span>(Span{window.bottom} - window.top, Span{screen.bottom} - screen.top);
    // Because width is no larger than the screen, the clamp range is valid. For example, a window
    // 400 wide at left 1800 on screen 0..1920 moves to left 1520.
    const Span left = std::clamp<Span>(window.left, screen.left, screen.right - width);
    const Span top = std::clamp<Span>(window.top, screen.top, screen.bottom - height);
    return {static_cast<std::int32_t>(left), static_cast<std::int32_t>(top), static_cast<std::int32_t>(left + width),
            static_cast<std::int32_t>(top + height)};
}

}  // namespace

namespace document {

// %04d pads each value to four characters, so 5 becomes "0005" and -12 becomes "-012".
// ParseWindowRect reads these back as the same decimals.
std::string FormatWindowRect(const WindowRect& rect)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d %04d %04d %04d", static_cast<int>(rect.left), static_cast<int>(rect.top),
                  static_cast<int>(rect.right), static_cast<int>(rect.bottom));
    return buffer;
}

WindowRect ParseWindowRect(const std::string& text)
{
    std::vector<std::int32_t> numbers;
    std::size_t pos = 0;
    // Tokens are separated by any run of whitespace, so leading, trailing and repeated spaces are
    // allowed.
    while (pos < text.size()) {
        if (IsSpace(text[pos])) {
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && !IsSpace(text[end]))
            ++end;
        std::int32_t value = 0;
        // A fifth token or any malformed token rejects the whole text at once.
        if (numbers.size() == 4 || !ParseToken(std::string_view(text).substr(pos, end - pos), value))
            return WindowRect{};
        numbers.push_back(value);
        pos = end;
    }
    if (numbers.size() != 4)
        return WindowRect{};
    const WindowRect rect{numbers[0], numbers[1], numbers[2], numbers[3]};
    // A window with no area could not be seen or grabbed again.
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return WindowRect{};
    return rect;
}

WindowRect PlaceWindowRect(const WindowRect& stored, const std::vector<Rect>& available, const Rect& desktop,
                           int titleBarHeight)
{
    // Sizes are computed in 64 bits so that subtracting extreme 32-bit coordinates cannot
    // overflow.
    const Span width = Span{stored.right} - stored.left;
    const Span height = Span{stored.bottom} - stored.top;
    const bool fits = width > 0 && height > 0 && width <= Span{desktop.right} - desktop.left
                      && height <= Span{desktop.bottom} - desktop.top;
    // The stored rectangle is used only when it fits within the desktop and overlaps some screen.
    // Otherwise placement starts from WindowRect{}.
    const WindowRect window = fits && OnAnyScreen(stored, available) ? stored : WindowRect{};
    if (TitleBarReachable(window, available, titleBarHeight))
        return window;
    const Rect* screen = NearestScreen(window, available, titleBarHeight);
    // With no screen that has area, the window is returned unmoved.
    return screen ? MoveOnto(window, *screen) : window;
}

ShowCommand ChooseShowCommand(const WindowPlacement& placement)
{
    // Minimized takes precedence over maximized.
    if (placement.m_bIcon)
        return ShowCommand::MinimizedNoActivate;
    if (placement.m_bMax)
        return ShowCommand::Maximized;
    return ShowCommand::Normal;
}

void LoadSettings(const SettingsStore& store, PersistentSettings& settings)
{
    // A default-constructed PersistentSettings supplies the value for every key that is missing.
    const PersistentSettings defaults;

    WindowPlacement& placement = settings.m_placement;
    // A missing Rect key reads as "", which ParseWindowRect turns into WindowRect{}.
    placement.m_rcNormal = ParseWindowRect(store.ReadString(section::kWindowSize, kRect).value_or(""));
    // After a load the rectangle counts as known even when it failed to parse, so SaveSettings
    // will write it back.
    placement.m_bRectKnown = true;
    placement.m_bIcon = ReadFlag(store, kIcon, defaults.m_placement.m_bIcon);
    placement.m_bMax = ReadFlag(store, kMax, defaults.m_placement.m_bMax);

    // Only the low 16 bits are kept. For example, 0x12345 becomes 0x2345 and -1 becomes 0xFFFF.
    settings.m_wExp = static_cast<std::uint16_t>(ReadIntOr(store, section::kMisc, kExp, defaults.m_wExp) & 0xFFFF);
    settings.m_strMidiOutName = store.ReadString(section::kMidiOutput, kName).value_or(defaults.m_strMidiOutName);
    for (const IntSetting& s : kIntSettings)
        settings.*s.field = ReadIntOr(store, s.section, s.key, defaults.*s.field);

    // The toolbar and status flags are read after the table, in the same order SaveSettings writes
    // them.
    placement.m_bToolbar = ReadFlag(store, kTool, defaults.m_placement.m_bToolbar);
    placement.m_bStatusBar = ReadFlag(store, kStatus, defaults.m_placement.m_bStatusBar);
}

void SaveSettings(SettingsStore& store, const PersistentSettings& settings)
{
    const WindowPlacement& placement = settings.m_placement;
    const bool known = placement.m_bRectKnown;
    // While the rectangle is unknown, Rect is written as empty and the icon and max flags as 0.
    store.WriteString(section::kWindowSize, kRect, known ? FormatWindowRect(placement.m_rcNormal) : "");
    store.WriteInt(section::kWindowSize, kIcon, known && placement.m_bIcon ? 1 : 0);
    store.WriteInt(section::kWindowSize, kMax, known && placement.m_bMax ? 1 : 0);

    // The 16-bit value is written as a nonnegative integer, which LoadSettings masks back
    // unchanged.
    store.WriteInt(section::kMisc, kExp, settings.m_wExp);
    store.WriteString(section::kMidiOutput, kName, settings.m_strMidiOutName);
    for (const IntSetting& s : kIntSettings)
        store.WriteInt(s.section, s.key, settings.*s.field);

    store.WriteInt(section::kWindowSize, kTool, placement.m_bToolbar ? 1 : 0);
    store.WriteInt(section::kWindowSize, kStatus, placement.m_bStatusBar ? 1 : 0);
}

}  // namespace document
