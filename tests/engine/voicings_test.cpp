/*
 * Tests the fretboard note table built from a tuning, and the chord-shape search FindVoicings. A
 * tuning gives six open-string masks with index 0 first; standard is {128, 4, 1024, 32, 1, 128},
 * high E down to low E. The search fills rows of seven values, a fret or kFretNotPlayed for each
 * string followed by the window's first fret, and returns how many rows it wrote, up to
 * kMaxVoicings. Results are checked against fixed shapes, against baseline::FindVoicings on every
 * mask and on random tables, and against enumerateByRule, an independent listing of what the rule
 * admits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/voicings.h"
#include "tests/support/voicings_baseline.h"

namespace {

using Row = std::array<std::uint16_t, 7>;
using Rows = std::vector<Row>;
constexpr std::uint16_t X = kFretNotPlayed;

CWord2DimArray fretTable(const engine::Tuning& tuning)
{
    CWord2DimArray notes;
    engine::BuildFretboardNotes(tuning, notes);
    return notes;
}

CWord2DimArray voicingTable()
{
    CWord2DimArray table;
    table.Create(engine::kVoicingRows, engine::kVoicingCols);
    return table;
}

// Copies the first count rows, seven columns each, into values that compare and print in failure
// messages.
Rows rowsOf(const CWord2DimArray& table, int count)
{
    Rows rows;
    for (int r = 0; r < count; ++r) {
        Row row{};
        for (std::uint16_t k = 0; k < 7; ++k)
            row[k] = *table.At(static_cast<std::uint16_t>(r), k);
        rows.push_back(row);
    }
    return rows;
}

// Runs the search into a fresh table and keeps only the rows it reports.
Rows search(const CWord2DimArray& notes, PitchClassMask mask, int spanExtra)
{
    CWord2DimArray table = voicingTable();
    const int count = engine::FindVoicings(notes, mask, spanExtra, table);
    return rowsOf(table, count);
}

Rows searchBaseline(const CWord2DimArray& notes, PitchClassMask mask, int spanExtra)
{
    CWord2DimArray table = voicingTable();
    const int count = baseline::FindVoicings(notes, mask, spanExtra, table);
    return rowsOf(table, count);
}

// Every shape the rule admits, uncapped, built from the consequences of the
// rule rather than its loops: a shape belongs to the window that starts at its
// lowest played fret, stays inside that window, plays only chord notes, leaves
// a string silent only when the window has no chord note on it, and sounds the
// whole chord. Ordered by sorting on (start, string 1, ..., string 6).
Rows enumerateByRule(const CWord2DimArray& notes, PitchClassMask mask, bool reducedSpan)
{
    auto note = [&notes](int s, int f) {
        return *notes.At(static_cast<std::uint16_t>(s), static_cast<std::uint16_t>(f));
    };
    // A fret is playable only if it sounds something and every bit it sounds is in the chord; a
    // fret sounding a chord note plus a foreign one is not.
    auto isChordNote = [mask](PitchClassMask n) { return n != 0 && (n & mask) == n; };

    Rows shapes;
    for (int start = 0; start < 12; ++start) {
        // Window width by start fret: 4 from fret 0; from 1 to 7, 3 reduced or 4 wide; from 8 up,
        // 4 reduced or 5 wide, so start 11 wide ends at fret 15.
        int width = 4;
        if (start >= 1 && start <= 7)
            width = reducedSpan ? 3 : 4;
        else if (start >= 8)
            width = reducedSpan ? 4 : 5;
        const int last = start + width - 1;

        std::array<std::vector<std::uint16_t>, 6> choices;
        for (int s = 0; s < 6; ++s) {
            bool windowHasChordNote = false;
            for (int f = start; f <= last; ++f) {
                // Overlap, not containment, decides whether the string may stay silent, so a
                // string whose only chord notes come with foreign bits gets no choice at all and
                // empties the window.
                if ((note(s, f) & mask) != 0)
                    windowHasChordNote = true;
                if (isChordNote(note(s, f)))
                    choices[s].push_back(static_cast<std::uint16_t>(f));
            }
            if (!windowHasChordNote)
                choices[s].push_back(X);
        }

        // The product of the choice counts; one string without choices makes it 0, and that window
        // yields nothing.
        std::size_t total = 1;
        for (const auto& c : choices)
            total *= c.size();
        for (std::size_t index = 0; index < total; ++index) {
            Row shape{};
            std::size_t rest = index;
            // Decodes index in mixed radix with string 5 varying fastest, so every combination is
            // visited exactly once.
            for (int s = 5; s >= 0; --s) {
                shape[s] = choices[s][rest % choices[s].size()];
                rest /= choices[s].size();
            }
            shape[6] = static_cast<std::uint16_t>(start);
            PitchClassMask sounding = 0;
            int lowest = X;
            for (int s = 0; s < 6; ++s) {
                if (shape[s] == X)
                    continue;
                sounding = static_cast<PitchClassMask>(sounding | note(s, shape[s]));
                lowest = std::min<int>(lowest, shape[s]);
            }
            // lowest == start keeps a shape only in the window starting at its lowest played fret,
            // so a shape fitting several overlapping windows is listed once; equality with mask
            // means every chord note sounds, since played frets add nothing foreign.
            if (sounding == mask && lowest == start)
                shapes.push_back(shape);
        }
    }
    // Orders by start fret, then by strings 0 to 5, the order the search is expected to fill rows
    // in.
    std::sort(shapes.begin(), shapes.end(), [](const Row& a, const Row& b) {
        const std::array<std::uint16_t, 7> ka = {a[6], a[0], a[1], a[2], a[3], a[4], a[5]};
        const std::array<std::uint16_t, 7> kb = {b[6], b[0], b[1], b[2], b[3], b[4], b[5]};
        return ka < kb;
    });
    return shapes;
}

Rows capped(Rows rows)
{
    // Keeps the first kMaxVoicings in order, matching a search that stops once the table is full.
    if (rows.size() > static_cast<std::size_t>(engine::kMaxVoicings))
        rows.resize(engine::kMaxVoicings);
    return rows;
}

std::string describe(const Rows& rows)
{
    std::string text;
    for (const Row& r : rows) {
        for (std::uint16_t v : r)
            text += std::to_string(v) + " ";
        text += "\n";
    }
    return text;
}

const CWord2DimArray& standardNotes()
{
    // Built once and shared by every test, since none of them writes to it.
    static const CWord2DimArray notes = fretTable(engine::kStandardTuning);
    return notes;
}

constexpr PitchClassMask kCMajor = 0x488;
// The spanExtra values: 0 narrows the windows from fret 1 up, 1 gives the wider ones.
constexpr int kReducedSpan = 0;
constexpr int kWide = 1;

TEST(FretboardNotes, HighFretsRepeatTheOpenOctave)
{
    // The second tuning has a silent string; column 16 is preset to 0xFFFF to show that the build
    // clears it to 0.
    const engine::Tuning tunings[] = {engine::kStandardTuning, {2048, 1, 0, 4, 2048, 8}};
    for (const auto& tuning : tunings) {
        CWord2DimArray notes;
        notes.Create(6, 17);
        for (std::uint16_t s = 0; s < 6; ++s)
            *notes.At(s, 16) = 0xFFFF;
        engine::BuildFretboardNotes(tuning, notes);
        for (std::uint16_t s = 0; s < 6; ++s) {
            EXPECT_EQ(*notes.At(s, 0), tuning[s]);
            for (std::uint16_t f = 12; f <= 15; ++f)
                EXPECT_EQ(*notes.At(s, f), *notes.At(s, static_cast<std::uint16_t>(f - 12))) << s << "/" << f;
            EXPECT_EQ(*notes.At(s, 16), 0) << s;
        }
    }
}

TEST(FretboardNotes, FretsRaiseTheOpenNoteBySemitones)
{
    struct Case {
        int string;
        int fret;
        PitchClassMask note;
    };
    // Each fret raises the open mask by one bit, bit 11 wrapping to bit 0, so string 4 tuned to G#
    // (2048) gives A (1) at fret 1.
    const engine::Tuning tuning = {128, 4, 1024, 32, 2048, 0};
    // clang-format off
    const Case cases[] = {
        {0, 5, 0x001},   // E + 5 = A
        {0, 8, 0x008},   // E + 8 = C
        {0, 4, 0x800},   // E + 4 = G#
        {1, 1, 0x008},   // B + 1 = C
        {2, 14, 0x001},  // G + 2 = A
        {4, 1, 0x001},   // G# + 1 wraps to A
        {4, 13, 0x001},
        {5, 7, 0x000},   // a string with no note stays silent everywhere
    };
    // clang-format on
    const CWord2DimArray notes = fretTable(tuning);
    for (const auto& c : cases)
        EXPECT_EQ(*notes.At(static_cast<std::uint16_t>(c.string), static_cast<std::uint16_t>(c.fret)), c.note)
            << "string index " << c.string << " fret " << c.fret;
}

TEST(FretboardNotes, OnlyEBGDAEIsStandard)
{
    // Only this exact order is standard: lowering any one string a semitone (a right shift), or
    // rotating the strings, fails.
    EXPECT_TRUE(engine::IsStandardTuning({128, 4, 1024, 32, 1, 128}));
    for (int s = 0; s < 6; ++s) {
        engine::Tuning changed = engine::kStandardTuning;
        changed[static_cast<std::size_t>(s)] = static_cast<PitchClassMask>(changed[static_cast<std::size_t>(s)] >> 1);
        EXPECT_FALSE(engine::IsStandardTuning(changed)) << "string index " << s;
    }
    EXPECT_FALSE(engine::IsStandardTuning({128, 128, 4, 1024, 32, 1}));
}

// The first expected row is the open C shape: E open, C on B fret 1, G open, E on D fret 2, C on A
// fret 3, low E open, window 0.
TEST(Voicings, CMajorWithReducedSpan)
{
    // clang-format off
    const Rows expected = {
        {0, 1, 0, 2, 3, 0, 0},      {0, 1, 0, 2, 3, 3, 0},      {3, 1, 0, 2, 3, 0, 0},
        {3, 1, 0, 2, 3, 3, 0},      {3, 1, X, 2, 3, 3, 1},      {3, X, X, 2, 3, 3, 2},
        {3, 5, 5, 5, 3, 3, 3},      {X, 5, 5, 5, 7, X, 5},      {8, 8, 9, X, 7, 8, 7},
        {8, 8, 9, 10, 10, 8, 8},    {12, X, 9, 10, 10, 12, 9},  {12, 13, 12, 10, 10, 12, 10},
    };
    // clang-format on
    const Rows found = search(standardNotes(), kCMajor, kReducedSpan);
    EXPECT_EQ(found, expected) << describe(found);
}

TEST(Voicings, CMajorWithWideWindows)
{
    const Rows found = search(standardNotes(), kCMajor, kWide);
    // Wider windows add eight shapes; the four from window 0 agree, and window 2 may now reach
    // fret 5.
    ASSERT_EQ(found.size(), 20u) << describe(found);
    const Rows reduced = search(standardNotes(), kCMajor, kReducedSpan);
    EXPECT_TRUE(std::equal(reduced.begin(), reduced.begin() + 4, found.begin()));
    EXPECT_EQ(found[4], (Row{3, 1, X, 2, 3, 3, 1}));
    EXPECT_EQ(found[5], (Row{3, 5, 5, 2, 3, 3, 2}));
}

TEST(Voicings, SingleNoteA)
{
    const Rows found = search(standardNotes(), 0x001, kReducedSpan);
    ASSERT_EQ(found.size(), 5u) << describe(found);
    // A string must be played when its window holds an A, so the first shape plays both As within
    // frets 0 to 3: G string fret 2 and open A.
    EXPECT_EQ(found[0], (Row{X, X, 2, X, 0, X, 0}));
}

TEST(Voicings, EmptyChordFindsNothingAndLeavesTheTable)
{
    for (int span : {kReducedSpan, kWide}) {
        CWord2DimArray table = voicingTable();
        *table.At(0, 0) = 7;
        // An empty chord returns 0 without writing, so the preset 7 survives.
        EXPECT_EQ(engine::FindVoicings(standardNotes(), 0, span, table), 0);
        EXPECT_EQ(*table.At(0, 0), 7);
    }
}

TEST(Voicings, ANoteOffTheFretboardFindsNothing)
{
    // Bit 12 is no pitch class, so any mask holding it finds nothing.
    EXPECT_TRUE(search(standardNotes(), 0x1000, kWide).empty());
    EXPECT_TRUE(search(standardNotes(), 0x1488, kWide).empty());
}

TEST(Voicings, CapKeepsTheFirst150InOrder)
{
    const CWord2DimArray notes = fretTable({512, 2048, 256, 1024, 1, 256});
    // Here the rule admits 349 shapes, more than the cap; row 150 holds a sentinel to show nothing
    // is written past the cap, and both searches must keep the first 150 in rule order.
    const Rows all = enumerateByRule(notes, 0xF80, false);
    ASSERT_EQ(all.size(), 349u);
    CWord2DimArray table = voicingTable();
    *table.At(150, 0) = 99;
    ASSERT_EQ(engine::FindVoicings(notes, 0xF80, kWide, table), 150);
    EXPECT_EQ(rowsOf(table, 150), capped(all));
    EXPECT_EQ(searchBaseline(notes, 0xF80, kWide), capped(all));
    EXPECT_EQ(*table.At(150, 0), 99);
}

TEST(Voicings, StandardTuningMaxima)
{
    // The largest counts over all 4096 masks in standard tuning, both below the cap; the table is
    // reused across calls and only the counts are compared.
    for (auto [span, most] : {std::pair{kReducedSpan, 35}, std::pair{kWide, 91}}) {
        int largest = 0;
        CWord2DimArray table = voicingTable();
        for (unsigned mask = 0; mask < 4096; ++mask)
            largest = std::max(largest,
                               engine::FindVoicings(standardNotes(), static_cast<PitchClassMask>(mask), span, table));
        EXPECT_EQ(largest, most) << "span " << span;
    }
}

TEST(Voicings, MatchesThePlainSearchOnEveryChord)
{
    for (int span : {kReducedSpan, kWide})
        for (unsigned mask = 0; mask < 4096; ++mask) {
            const auto m = static_cast<PitchClassMask>(mask);
            ASSERT_EQ(search(standardNotes(), m, span), searchBaseline(standardNotes(), m, span))
                << "mask " << std::hex << mask << " span " << span;
        }
}

// Tables no tuning produces: random notes of several bits, frets that sound
// chord notes mixed with foreign ones, so a string can have a chord note in the
// window yet no fret it may be played at.
TEST(Voicings, MatchesThePlainSearchOnOddTables)
{
    std::mt19937 random(7);
    for (int trial = 0; trial < 300; ++trial) {
        CWord2DimArray notes;
        notes.Create(6, 17);
        std::uniform_int_distribution<int> bits(0, 11);
        for (std::uint16_t s = 0; s < 6; ++s)
            for (std::uint16_t f = 0; f < 16; ++f) {
                // About one note in four gets a second bit, and about one in ten is silent.
                PitchClassMask n = static_cast<PitchClassMask>(1u << bits(random));
                if (random() % 4 == 0)
                    n = static_cast<PitchClassMask>(n | (1u << bits(random)));
                if (random() % 10 == 0)
                    n = 0;
                *notes.At(s, f) = n;
            }
        for (int k = 0; k < 20; ++k) {
            PitchClassMask mask = 0;
            // Chords are ORs of one to five notes read from the table, so they are built from
            // notes the table can sound, foreign bits included.
            for (int n = 0; n < 1 + k % 5; ++n)
                mask = static_cast<PitchClassMask>(
                    mask
                    | *notes.At(static_cast<std::uint16_t>(random() % 6), static_cast<std::uint16_t>(random() % 16)));
            for (int span : {kReducedSpan, kWide})
                ASSERT_EQ(search(notes, mask, span), searchBaseline(notes, mask, span))
                    << "trial " << trial << " mask " << std::hex << mask << " span " << span;
        }
    }
}

struct NamedTuning {
    const char* name;
    engine::Tuning tuning;
};

// Lets GoogleTest print a tuning parameter by its name.
void PrintTo(const NamedTuning& t, std::ostream* out)
{
    *out << t.name;
}

class VoicingRule : public ::testing::TestWithParam<NamedTuning> {};

TEST_P(VoicingRule, SearchFindsWhatTheRuleAdmits)
{
    const CWord2DimArray notes = fretTable(GetParam().tuning);
    for (int span : {kReducedSpan, kWide})
        for (unsigned mask = 0; mask < 4096; ++mask) {
            const auto m = static_cast<PitchClassMask>(mask);
            // Six strings sound at most six notes.
            if (std::popcount(mask) > 6)
                ASSERT_TRUE(search(notes, m, span).empty()) << std::hex << mask;
            else
                ASSERT_EQ(search(notes, m, span), capped(enumerateByRule(notes, m, span == kReducedSpan)))
                    << "mask " << std::hex << mask << " span " << span;
        }
}

// Each tuning becomes its own test, named by its name field; the cap test's tuning and a silent
// string are among them.
INSTANTIATE_TEST_SUITE_P(Tunings, VoicingRule,
                         ::testing::Values(NamedTuning{"standard", engine::kStandardTuning},
                                           NamedTuning{"dropD", {128, 4, 1024, 32, 1, 32}},
                                           NamedTuning{"DADGAD", {32, 1, 1024, 32, 1, 32}},
                                           NamedTuning{"openG", {32, 4, 1024, 32, 1024, 32}},
                                           NamedTuning{"openOfTheCapCase", {512, 2048, 256, 1024, 1, 256}},
                                           NamedTuning{"unison", {1, 1, 1, 1, 1, 1}},
                                           NamedTuning{"oneStringSilent", {128, 4, 1024, 32, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
