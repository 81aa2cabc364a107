/*
 * Tests how PersistentSettings is written to and read back from a settings store, and how the
 * stored window placement is parsed, formatted, placed on the screens and turned into a show
 * command. Each store test fills a MemorySettingsStore, calls document::SaveSettings or
 * document::LoadSettings, and compares the stored text or the loaded fields with a table of rows.
 * Customised moves every field off its default, so a field that a load leaves untouched shows up
 * as a mismatch. The tables use a Field accessor that widens one member to int64, so members of
 * different types share one column. The geometry tests call ParseWindowRect, FormatWindowRect,
 * PlaceWindowRect and ChooseShowCommand directly, with no store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "document/persistent_settings.h"
#include "support/memory_settings_store.h"

// Found by GoogleTest beside the type, so a wrong rectangle reads as numbers.
static void PrintTo(const WindowRect& r, std::ostream* os)
{
    *os << r.left << ' ' << r.top << ' ' << r.right << ' ' << r.bottom;
}

namespace {

using Field = std::function<std::int64_t(const PersistentSettings&)>;

// Every field away from its default, so a value that is not loaded shows.
PersistentSettings Customised()
{
    PersistentSettings s;
    // The high bit is set, so the save test's expected "32773" shows the 16-bit value is written
    // zero-extended and not as a negative number.
    s.m_wExp = 0x8005;
    s.m_bIncHis = 0;
    // The comma and space must survive whole; the save test expects exactly this text under
    // Midi\Output/Name.
    s.m_strMidiOutName = "Synth, port 2";
    s.m_nInstr = 3000;
    s.m_nVel = 127;
    s.m_nDur = 9999;
    s.m_nSep = 2000;
    s.m_nHisBufSz = 200;
    s.m_nSnotes = 1;
    s.m_nNotefret = 1;
    s.m_nNocol = 1;
    s.m_nKvClrprev = 1;
    s.m_nShtNames = 1;
    s.m_nDeutsch = 1;
    s.m_nGraphx = 16;
    s.m_nKvClrprevKvdgm = 1;
    s.m_nUdirLoc = 1;
    // Saved as the decimal "1193046", as are the other colours.
    s.m_nBgcol = 0x123456;
    s.m_nTxtcol = 0xFFFFFF;
    s.m_nApplfont = 2;
    s.m_nApplLmgn = 80;
    s.m_nApplRwsep = 12;
    s.m_nApplRedScale = 1;
    s.m_nApplAp = 1;
    s.m_nApplSpUd = 1;
    // These four default to 1, as DefaultsAsStored shows, so 0 is what moves them off the default.
    s.m_nPgtitle = 0;
    s.m_nChdtitle = 0;
    s.m_nChtitleTop = 0;
    s.m_nApplShrinkPrt = 0;
    // The negative left edge is saved as "-120" while 30 is padded to "0030", which checks both
    // ways a coordinate is formatted.
    s.m_placement.m_rcNormal = {-120, 30, 1800, 1000};
    s.m_placement.m_bIcon = true;
    s.m_placement.m_bMax = true;
    s.m_placement.m_bToolbar = false;
    s.m_placement.m_bStatusBar = false;
    return s;
}

// Loading from an empty store must reset every field, not leave the customised value, so a missing
// key means the default.
TEST(PersistentSettings, FreshUserGetsTheDefaults)
{
    MemorySettingsStore empty;
    PersistentSettings loaded = Customised();
    document::LoadSettings(empty, loaded);

    // Each field is compared through PersistentSettings' operator==.
    EXPECT_EQ(loaded, PersistentSettings{});
    // {10, 10, 500, 400} is the fallback rectangle that the parse and placement tests also expect.
    EXPECT_EQ(loaded.m_placement.m_rcNormal, (WindowRect{10, 10, 500, 400}));
    EXPECT_EQ(document::ChooseShowCommand(loaded.m_placement), ShowCommand::Normal);
}

// One expected entry of the store: the section, the key and the exact text read back.
struct Written {
    const char* section;
    const char* key;
    const char* text;
};

// The store holds exactly these values.
void ExpectWritten(const MemorySettingsStore& store, const std::vector<Written>& rows)
{
    // A missing key reads as "<missing>", so it fails with a readable value; afterwards the
    // store's full key list must equal the rows' keys in order, so an extra or misplaced key fails
    // too.
    std::vector<std::pair<std::string, std::string>> expectedKeys;
    for (const Written& row : rows) {
        expectedKeys.emplace_back(row.section, row.key);
        EXPECT_EQ(store.ReadString(row.section, row.key).value_or("<missing>"), row.text)
            << row.section << "/" << row.key;
    }
    // The tables are therefore written in the order Keys() returns, which is byte order of section
    // then key: "UdirLoc" comes before "deutsch".
    EXPECT_EQ(store.Keys(), expectedKeys);
}

TEST(PersistentSettings, DefaultsAsStored)
{
    MemorySettingsStore store;
    // Pins the stored text of each of the 34 defaults, e.g. the rectangle as "0010 0010 0500 0400"
    // and bgcol as 12632256.
    document::SaveSettings(store, PersistentSettings{});
    // clang-format off
    ExpectWritten(store, {
        {"HTML", "appl_ap", "0"},
        {"HTML", "appl_lmgn", "0"},
        {"HTML", "appl_red_scale", "0"},
        {"HTML", "appl_rwsep", "2"},
        {"HTML", "appl_shrink_prt", "1"},
        {"HTML", "appl_sp_ud", "0"},
        {"HTML", "applfont", "0"},
        {"HTML", "bgcol", "12632256"},
        {"HTML", "txtcol", "0"},
        {"Midi\\Output", "Name", ""},
        {"Misc", "UdirLoc", "0"},
        {"Misc", "deutsch", "0"},
        {"Misc", "dur", "2500"},
        {"Misc", "exp", "0"},
        {"Misc", "graphx", "32"},
        {"Misc", "instr", "3025"},
        {"Misc", "kv_clrprev", "0"},
        {"Misc", "kv_clrprev_kvdgm", "0"},
        {"Misc", "nocol", "0"},
        {"Misc", "notefret", "0"},
        {"Misc", "sep", "30"},
        {"Misc", "sht_names", "0"},
        {"Misc", "snotes", "0"},
        {"Misc", "vel", "64"},
        {"ScratchPad", "chdtitle", "1"},
        {"ScratchPad", "chtitle_top", "1"},
        {"ScratchPad", "pgtitle", "1"},
        {"Settings", "his_buf_sz", "50"},
        {"Settings", "inc_his", "1"},
        {"Window size", "Rect", "0010 0010 0500 0400"},
        {"Window size", "icon", "0"},
        {"Window size", "max", "0"},
        {"Window size", "status", "1"},
        {"Window size", "tool", "1"},
    });
    // clang-format on
}

TEST(PersistentSettings, EveryValueIsWrittenUnderItsSectionAndName)
{
    MemorySettingsStore store;
    // Each customised value must land under its own section and key; a value written under another
    // field's key would show as a mismatch in two rows.
    document::SaveSettings(store, Customised());

    // clang-format off
    ExpectWritten(store, {
        {"HTML", "appl_ap", "1"},
        {"HTML", "appl_lmgn", "80"},
        {"HTML", "appl_red_scale", "1"},
        {"HTML", "appl_rwsep", "12"},
        {"HTML", "appl_shrink_prt", "0"},
        {"HTML", "appl_sp_ud", "1"},
        {"HTML", "applfont", "2"},
        {"HTML", "bgcol", "1193046"},
        {"HTML", "txtcol", "16777215"},
        {"Midi\\Output", "Name", "Synth, port 2"},
        {"Misc", "UdirLoc", "1"},
        {"Misc", "deutsch", "1"},
        {"Misc", "dur", "9999"},
        {"Misc", "exp", "32773"},  // zero-extended
        {"Misc", "graphx", "16"},
        {"Misc", "instr", "3000"},
        {"Misc", "kv_clrprev", "1"},
        {"Misc", "kv_clrprev_kvdgm", "1"},
        {"Misc", "nocol", "1"},
        {"Misc", "notefret", "1"},
        {"Misc", "sep", "2000"},
        {"Misc", "sht_names", "1"},
        {"Misc", "snotes", "1"},
        {"Misc", "vel", "127"},
        {"ScratchPad", "chdtitle", "0"},
        {"ScratchPad", "chtitle_top", "0"},
        {"ScratchPad", "pgtitle", "0"},
        {"Settings", "his_buf_sz", "200"},
        {"Settings", "inc_his", "0"},
        {"Window size", "Rect", "-120 0030 1800 1000"},
        {"Window size", "icon", "1"},
        {"Window size", "max", "1"},
        {"Window size", "status", "0"},
        {"Window size", "tool", "0"},
    });
    // clang-format on
}

TEST(PersistentSettings, RoundTripKeepsEveryField)
{
    MemorySettingsStore store;
    const PersistentSettings saved = Customised();
    // Customised differs from the default in every field, so any field that is not both written
    // and read back fails the comparison.
    document::SaveSettings(store, saved);
    PersistentSettings loaded;
    document::LoadSettings(store, loaded);
    EXPECT_EQ(loaded, saved);
}

// The store checks nothing: the document, the page writer and the history
// check what they use, and a value nobody changed is saved as it was read.
TEST(PersistentSettings, NumbersAreKeptAsRead)
{
    // Each row writes one integer with WriteInt, loads it into a default object, checks the field,
    // then saves again and checks that the same number is written.
    struct Row {
        const char* section;
        const char* key;
        std::int32_t stored;
        std::int64_t loaded;
        Field field;
    };
    // The extremes of int32 show that the load neither clamps nor rejects values that are in
    // range.
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const Field instr = [](const PersistentSettings& s) { return s.m_nInstr; };
    const Field dur = [](const PersistentSettings& s) { return s.m_nDur; };
    const Field snotes = [](const PersistentSettings& s) { return s.m_nSnotes; };
    const Field graphx = [](const PersistentSettings& s) { return s.m_nGraphx; };
    const Field lmgn = [](const PersistentSettings& s) { return s.m_nApplLmgn; };
    const Field rwsep = [](const PersistentSettings& s) { return s.m_nApplRwsep; };
    const Field exp = [](const PersistentSettings& s) { return s.m_wExp; };
    const Field hisBufSz = [](const PersistentSettings& s) { return s.m_nHisBufSz; };
    const Field applfont = [](const PersistentSettings& s) { return s.m_nApplfont; };
    const Field bgcol = [](const PersistentSettings& s) { return s.m_nBgcol; };
    // Values beyond any plausible range for their field, such as graphx 64 or his_buf_sz 5000,
    // must still load unchanged.
    const std::vector<Row> rows = {
        {"Misc", "instr", 2999, 2999, instr},
        {"Misc", "dur", 0, 0, dur},
        {"Misc", "snotes", 2, 2, snotes},
        {"Misc", "graphx", 64, 64, graphx},
        {"Misc", "graphx", kMin, kMin, graphx},
        {"HTML", "appl_lmgn", 81, 81, lmgn},
        {"HTML", "appl_lmgn", -1, -1, lmgn},
        {"HTML", "appl_rwsep", kMax, kMax, rwsep},
        {"Settings", "his_buf_sz", 5000, 5000, hisBufSz},
        {"Settings", "his_buf_sz", kMin, kMin, hisBufSz},
        {"HTML", "applfont", -3, -3, applfont},
        {"HTML", "bgcol", -1, -1, bgcol},
        // exp is held in 16 bits.
        {"Misc", "exp", 0x12346, 0x2346, exp},
        {"Misc", "exp", -1, 0xFFFF, exp},
    };
    for (const Row& row : rows) {
        // A fresh store for each row means only this key is present, and every other field loads
        // its default.
        MemorySettingsStore store;
        store.WriteInt(row.section, row.key, row.stored);
        PersistentSettings loaded;
        document::LoadSettings(store, loaded);
        EXPECT_EQ(row.field(loaded), row.loaded) << row.section << "/" << row.key << " = " << row.stored;
        MemorySettingsStore saved;
        document::SaveSettings(saved, loaded);
        // exp is left out of the write-back check because the truncated value, e.g. 0x2346, no
        // longer equals the stored 0x12346.
        if (std::string_view(row.key) != "exp") {
            EXPECT_EQ(saved.ReadInt(row.section, row.key), row.stored) << row.key;
        }
    }
}

TEST(PersistentSettings, CorruptValuesGetTheirDefaults)
{
    // Each row stores raw text with WriteString, so the load must parse it; a row's expected value
    // is either the parsed number or the field's default.
    struct Row {
        const char* section;
        const char* key;
        const char* text;
        std::int64_t loaded;
        Field field;
    };
    const Field vel = [](const PersistentSettings& s) { return s.m_nVel; };
    const Field hisBufSz = [](const PersistentSettings& s) { return s.m_nHisBufSz; };
    const Field exp = [](const PersistentSettings& s) { return s.m_wExp; };
    const Field tool = [](const PersistentSettings& s) { return s.m_placement.m_bToolbar; };
    const Field icon = [](const PersistentSettings& s) { return s.m_placement.m_bIcon; };
    const Field bgcol = [](const PersistentSettings& s) { return s.m_nBgcol; };
    // vel defaults to 64: words, an empty string, trailing letters, a hex prefix and a decimal
    // point all fall back to it, while surrounding spaces and a leading plus still parse as 100.
    const std::vector<Row> rows = {
        {"Misc", "vel", "loud", 64, vel},
        {"Misc", "vel", "", 64, vel},
        {"Misc", "vel", "100abc", 64, vel},
        {"Misc", "vel", "0x40", 64, vel},
        {"Misc", "vel", "1.5", 64, vel},
        {"Misc", "vel", " 100 ", 100, vel},
        {"Misc", "vel", "+100", 100, vel},
        {"Settings", "his_buf_sz", "4294967295", 50, hisBufSz},
        {"Settings", "his_buf_sz", "-2147483649", 50, hisBufSz},
        {"Settings", "his_buf_sz", "-2147483648", -2147483648LL, hisBufSz},
        {"Misc", "exp", "six", 0, exp},
        {"Window size", "tool", "hidden", 1, tool},
        {"Window size", "tool", "0", 0, tool},
        {"Window size", "icon", "yes", 0, icon},
        {"HTML", "bgcol", "#C0C0C0", 0xC0C0C0, bgcol},
    };
    for (const Row& row : rows) {
        MemorySettingsStore store;
        store.WriteString(row.section, row.key, row.text);
        // Starting from Customised rather than defaults proves that a rejected value is replaced
        // by the default and not left as it was.
        PersistentSettings loaded = Customised();
        document::LoadSettings(store, loaded);
        EXPECT_EQ(row.field(loaded), row.loaded) << row.section << "/" << row.key << " = \"" << row.text << "\"";
    }
}

TEST(PersistentSettings, RectParsing)
{
    struct Row {
        const char* text;
        WindowRect rect;
    };
    // Any text that is rejected parses to this default rectangle.
    const WindowRect fallback{10, 10, 500, 400};
    // Accepted: exactly four integers of any width, separated by any whitespace. Rejected: three
    // or five numbers, letters, no separators, a number outside int range, right not greater than
    // left, or bottom not greater than top.
    const std::vector<Row> rows = {
        {"0010 0010 0500 0400", {10, 10, 500, 400}},
        {"0100 0050 1380 0950", {100, 50, 1380, 950}},
        {"-999 -050 9999 1200", {-999, -50, 9999, 1200}},
        // Wider than the fixed fields: a monitor left of the primary one, a wide desktop.
        {"-1900 0010 -0100 0900", {-1900, 10, -100, 900}},
        {"10000 0020 12000 0800", {10000, 20, 12000, 800}},
        {" 1\t2   300 400 ", {1, 2, 300, 400}},
        {"", fallback},
        {"0010 0010 0500", fallback},
        {"0010 0010 0500 0400 0001", fallback},
        {"0010 0010 0500 04x0", fallback},
        {"a b c d", fallback},
        {"0010001005000400", fallback},
        {"0500 0010 0100 0400", fallback},  // right left of left
        {"0010 0400 0500 0400", fallback},  // no height
        {"0010 0010 0500 99999999999", fallback},
    };
    for (const Row& row : rows)
        EXPECT_EQ(document::ParseWindowRect(row.text), row.rect) << '"' << row.text << '"';
}

// A title bar as tall as the style's estimate before the window has a frame.
constexpr int kTitleBar = 24;

// PlaceWindowRect keeps a stored rectangle that lies within the desktop and touches an available
// screen area, and returns the fallback otherwise.
TEST(PersistentSettings, WindowIsPlacedOnAScreenOrAtTheDefault)
{
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // Two screens side by side; the first has a panel along its bottom.
    const std::vector<Rect> available = {{0, 0, 1920, 1160}, {1920, 0, 3200, 1024}};
    const Rect desktop{0, 0, 3200, 1200};
    const WindowRect fallback{10, 10, 500, 400};
    struct Row {
        const char* label;
        WindowRect stored, placed;
    };
    const std::vector<Row> rows = {
        {"on the first screen", {100, 50, 1380, 950}, {100, 50, 1380, 950}},
        {"across both", {1900, 100, 2600, 700}, {1900, 100, 2600, 700}},
        {"partly on the second", {3100, 900, 3600, 1300}, {3100, 900, 3600, 1300}},
        {"as large as the desktop", {0, 0, 3200, 1200}, {0, 0, 3200, 1200}},
        {"wider than the desktop", {0, 0, 3201, 1200}, fallback},
        {"taller than the desktop", {0, 0, 800, 1201}, fallback},
        {"largest numbers", {0, 0, kMax, kMax}, fallback},
        {"whole number range", {kMin, 0, kMax, 400}, fallback},
        {"off every screen", {-5000, -5000, -4000, -4000}, fallback},
        {"under the panel only", {100, 1165, 600, 1190}, fallback},
        {"no area", {100, 100, 100, 500}, fallback},
        {"turned over", {kMax, kMax, kMin, kMin}, fallback},
    };
    for (const Row& row : rows)
        EXPECT_EQ(document::PlaceWindowRect(row.stored, available, desktop, kTitleBar), row.placed) << row.label;
    // With no screens and an empty desktop, nothing can hold the window and the fallback is
    // returned.
    EXPECT_EQ(document::PlaceWindowRect({100, 50, 600, 450}, {}, Rect{}, kTitleBar), fallback) << "no screen";
}

// A window whose title bar cannot be reached is moved, and where needed cut, so that it fits
// wholly onto the nearest available screen; a window with enough of its title bar in reach is left
// alone.
TEST(PersistentSettings, ATitleBarOutOfReachIsBroughtWhollyOntoTheNearestScreen)
{
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Row {
        const char* label;
        std::vector<Rect> available;
        WindowRect stored;
        int titleBar;
        WindowRect placed;
    };
    // Each row gives the screens' available areas, the stored rectangle and a title bar height, so
    // clamping of extreme heights is also covered.
    const std::vector<Rect> one = {{0, 0, 1280, 1024}};
    // A panel along the top of the first screen; the second, shorter, right of it.
    const std::vector<Rect> two = {{0, 30, 1920, 1200}, {1920, 0, 3200, 1024}};
    const std::vector<Rect> mirrored = {{0, 0, 1280, 1024}, {0, 0, 1280, 1024}};
    const std::vector<Rect> far = {{2000, 0, 3280, 1024}};
    const std::vector<Rect> none = {{500, 500, 500, 900}};  // no area
    const std::vector<Rect> widest = {{kMin, 0, kMax, 1024}};
    const WindowRect fallback{10, 10, 500, 400};
    // clang-format off
    const std::vector<Row> rows = {
        {"title bar above the screen",    one,      {100, -380, 590, 10},           24,   {100, 0, 590, 390}},
        {"49 x 39 at the bottom right",   one,      {1279, 1023, 1769, 1413},       24,   {790, 634, 1280, 1024}},
        {"title bar cut by the bottom",   one,      {300, 1010, 790, 1400},         24,   {300, 634, 790, 1024}},
        {"title bar whole at the bottom", one,      {300, 1000, 790, 1390},         24,   {300, 1000, 790, 1390}},
        {"top row above the screen",      one,      {300, -1, 790, 389},            24,   {300, 0, 790, 390}},
        {"99 px in at the right",         one,      {1181, 200, 1671, 590},         24,   {790, 200, 1280, 590}},
        {"100 px in at the right",        one,      {1180, 200, 1670, 590},         24,   {1180, 200, 1670, 590}},
        {"99 px in at the left",          one,      {-391, 200, 99, 590},           24,   {0, 200, 490, 590}},
        {"100 px in at the left",         one,      {-390, 200, 100, 590},          24,   {-390, 200, 100, 590}},
        {"narrow, whole on the screen",   one,      {1200, 10, 1280, 300},          24,   {1200, 10, 1280, 300}},
        {"narrow, 1 px off the right",    one,      {1201, 10, 1281, 300},          24,   {1200, 10, 1280, 300}},
        {"title bar under the panel",     two,      {100, 10, 590, 400},            24,   {100, 30, 590, 420}},
        {"taller than its screen",        two,      {0, 10, 490, 1200},             24,   {0, 30, 490, 1200}},
        {"title bar across two screens",  two,      {1870, 100, 1990, 400},         24,   {1870, 100, 1990, 400}},
        {"below the second's bottom",     two,      {2500, 1010, 2990, 1190},       24,   {2500, 844, 2990, 1024}},
        {"corner where screens meet",     two,      {1900, 1190, 2390, 1580},       24,   {1430, 810, 1920, 1200}},
        {"right of both, same height",    two,      {3150, 100, 3650, 490},         24,   {2700, 100, 3200, 490}},
        {"mirrored screens",              mirrored, {1279, 1023, 1769, 1413},       24,   {790, 634, 1280, 1024}},
        {"title bar taller than window",  one,      {300, 1020, 790, 1030},         kMax, {300, 1014, 790, 1024}},
        {"no title bar height",           one,      {300, 1023, 790, 1413},         0,    {300, 1023, 790, 1413}},
        {"negative title bar height",     one,      {300, 1023, 790, 1413},         kMin, {300, 1023, 790, 1413}},
        {"end of the number range",       one,      {kMax - 490, 1000, kMax, 1390}, 24,   fallback},
        {"start of the number range",     one,      {kMin, 0, kMin + 490, 390},     24,   fallback},
        {"turned over",                   one,      {1769, 1413, 1279, 1023},       24,   fallback},
        {"screen as wide as the numbers", widest,   {100, 1023, 590, 1413},         24,   {100, 634, 590, 1024}},
        {"default off the only screen",   far,      {-3000, 0, -2510, 390},         24,   {2000, 10, 2490, 400}},
        {"no usable screen",              none,     {100, -380, 590, 10},           24,   fallback},
    };
    // clang-format on
    for (const Row& row : rows) {
        // The desktop grows from a default-constructed Rect to take in each screen's edges through
        // min and max, so the default's corners are part of it too.
        Rect desktop;
        for (const Rect& screen : row.available)
            desktop = {std::min(desktop.left, screen.left), std::min(desktop.top, screen.top),
                       std::max(desktop.right, screen.right), std::max(desktop.bottom, screen.bottom)};
        EXPECT_EQ(document::PlaceWindowRect(row.stored, row.available, desktop, row.titleBar), row.placed) << row.label;
    }
}

TEST(PersistentSettings, RectFormatting)
{
    struct Row {
        WindowRect rect;
        const char* text;
    };
    // Each coordinate is padded with zeros to at least four characters, the minus sign counting
    // toward the width ("-005"), and wider numbers are never cut ("-1900", "12000").
    const std::vector<Row> rows = {
        {{10, 10, 500, 400}, "0010 0010 0500 0400"},
        {{-999, -5, 9999, 0}, "-999 -005 9999 0000"},
        {{-1900, 10, 12000, 900}, "-1900 0010 12000 0900"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(document::FormatWindowRect(row.rect), row.text);
        // Only rectangles with positive width and height are parsed back, because the parser
        // rejects any other.
        if (row.rect.right > row.rect.left && row.rect.bottom > row.rect.top) {
            EXPECT_EQ(document::ParseWindowRect(row.text), row.rect) << row.text;
        }
    }
}

TEST(PersistentSettings, ShowCommandFollowsTheStoredState)
{
    struct Row {
        bool icon, max;
        ShowCommand command;
    };
    // The icon state wins over the maximised state and gives a minimised show without activation;
    // m_bMax is still kept, so a restore goes back to maximised.
    const std::vector<Row> rows = {
        {false, false, ShowCommand::Normal},
        {false, true, ShowCommand::Maximized},
        {true, false, ShowCommand::MinimizedNoActivate},
        {true, true, ShowCommand::MinimizedNoActivate},  // and restores to maximised
    };
    for (const Row& row : rows) {
        PersistentSettings saved;
        saved.m_placement.m_bIcon = row.icon;
        saved.m_placement.m_bMax = row.max;
        MemorySettingsStore store;
        // The flags go through the store, so the test covers how icon and max are saved and read,
        // not only ChooseShowCommand.
        document::SaveSettings(store, saved);
        PersistentSettings loaded;
        document::LoadSettings(store, loaded);
        EXPECT_EQ(document::ChooseShowCommand(loaded.m_placement), row.command) << row.icon << row.max;
        EXPECT_EQ(loaded.m_placement.m_bMax, row.max);
    }
}

TEST(PersistentSettings, UnknownPlacementRestartsNormalAtTheDefaultRect)
{
    PersistentSettings saved = Customised();
    // With the rectangle unknown, the saved placement must not restore a size or state that was
    // never known.
    saved.m_placement.m_bRectKnown = false;
    MemorySettingsStore store;
    document::SaveSettings(store, saved);
    // Rect is written as an empty string rather than left out, and icon and max as 0.
    EXPECT_EQ(store.ReadString("Window size", "Rect"), "");
    EXPECT_EQ(store.ReadInt("Window size", "icon"), 0);
    EXPECT_EQ(store.ReadInt("Window size", "max"), 0);

    PersistentSettings loaded;
    document::LoadSettings(store, loaded);
    // The empty Rect text parses to the default rectangle, as RectParsing's "" row shows, and the
    // zeroed flags give a normal show.
    EXPECT_EQ(loaded.m_placement.m_rcNormal, (WindowRect{10, 10, 500, 400}));
    EXPECT_EQ(document::ChooseShowCommand(loaded.m_placement), ShowCommand::Normal);
    // The bars are stored whatever the placement.
    EXPECT_FALSE(loaded.m_placement.m_bToolbar);
    EXPECT_FALSE(loaded.m_placement.m_bStatusBar);
}

}  // namespace
