/*
 * Builds the Chord Directory's text. RootUp and RootDown step a root page through twelve
 * single-bit values, and FillChordList writes one line for each chord type with that root, in the
 * long or short form. For a root with two names, a spelling table chooses the sharp name, the flat
 * name or both. For a single-spelling root with long names, FillChordList writes the root into the
 * shared long-name table in place, so that table keeps the root shown last.
 */
#include "dialogs/search/chord_directory_logic.h"

#include "engine/chord_types.h"

namespace dialogs {

// Root pages are the bits 1..2048, one per pitch. Up doubles the page, for example 8 to 16, and
// 2048 wraps to 1.
int RootUp(int rootPage)
{
    return rootPage == 2048 ? 1 : rootPage * 2;
}

int RootDown(int rootPage)
{
    // Down halves the page, for example 16 to 8, and 1 wraps to 2048.
    return rootPage == 1 ? 2048 : rootPage / 2;
}

namespace {

// One row for each root page: its display text, its flat alternative, and which spelling table
// decides between them.
struct RootSpellings {
    int rootPage;
    const char* text;
    const char* flatText;  // null for a root with one spelling
    int table;             // index into g_SpellingTables, -1 for one spelling
};

// clang-format off
constexpr RootSpellings kRoots[] = {
    {1, "A ", nullptr, -1},   {2, "Bb", nullptr, -1},   {4, "B ", nullptr, -1},   {8, "C ", nullptr, -1},
    {16, "C#", "Db", 0},      {32, "D ", nullptr, -1},  {64, "Eb", nullptr, -1},  {128, "E ", nullptr, -1},
    {256, "F ", nullptr, -1}, {512, "F#", "Gb", 1},     {1024, "G ", nullptr, -1}, {2048, "G#", "Ab", 2},
};
// clang-format on
constexpr RootSpellings kNoRoot = {0, "ZZ", nullptr, -1};

// Linear search. Any page not listed, 0 for instance, gets kNoRoot, which has no spelling table.
const RootSpellings& Root(int rootPage)
{
    for (const RootSpellings& r : kRoots) {
        if (r.rootPage == rootPage)
            return r;
    }
    return kNoRoot;
}

// Only a natural root stands as its letter alone in a short name.
std::string ShortRoot(const std::string& text)
{
    // Needs at least two characters. Every kRoots text has exactly two, so "C " becomes "C" and
    // "Bb" stays "Bb".
    return text[1] == ' ' ? text.substr(0, 1) : text;
}

std::string Line(const std::string& longName, int type, const RootSpellings& root, bool shortNames)
{
    // A long name holds its root in its first two characters and a short name in its first one.
    // field is how many to drop before the root is put back in front.
    const std::string& base = shortNames ? g_ChordTypeShortNames[static_cast<std::size_t>(type)] : longName;
    const std::size_t field = shortNames ? 1 : 2;
    const std::string rest = base.size() > field ? base.substr(field) : std::string();
    // A root with one name is simply prefixed, cut to its letter for short names.
    if (root.table < 0) {
        const std::string text = root.text;
        return (shortNames ? ShortRoot(text) : text) + rest;
    }
    // The table entry for this root and chord type picks the flat name, both names (for example
    // "C#/Db"), or by default the sharp name.
    switch (g_SpellingTables[static_cast<std::size_t>(root.table)][static_cast<std::size_t>(type)]) {
    case kSpellFlat: return root.flatText + rest;
    case kSpellBoth: return std::string(root.text) + "/" + root.flatText + rest;
    default: return root.text + rest;
    }
}

}  // namespace

std::string RootText(int rootPage)
{
    return Root(rootPage).text;
}

std::vector<std::string> FillChordList(int rootPage, bool shortNames)
{
    const RootSpellings& root = Root(rootPage);
    std::vector<std::string> lines;
    lines.reserve(kChordTypeCount);
    for (int type = 0; type < kChordTypeCount; ++type) {
        std::string& longName = g_ChordTypeLongNames[static_cast<std::size_t>(type)];
        // For long names of a one-spelling root, the global long name itself is overwritten at its
        // first two characters and then copied. All other cases go through Line.
        if (!shortNames && root.table < 0) {
            longName.replace(0, 2, root.text);
            lines.push_back(longName);
        } else {
            lines.push_back(Line(longName, type, root, shortNames));
        }
    }
    return lines;
}

}  // namespace dialogs
