// The attributes dialog's chord apart from its widgets: radios, base-fret
// moves, labels and spellings, on the standard tuning.
#include <gtest/gtest.h>

#include "dialogs/pad_attributes/pad_attributes_logic.h"
#include "document/pad_attributes_dialog_port.h"
#include "tests/document/doc_fixture.h"

using dialogs::PadChordEdit;

namespace {

using Frets = std::array<int, 6>;  // string 1 first
using Radios = std::array<int, 6>;
using Labels = std::array<std::string, 6>;

// Fixture that starts a document before each test, since Chord takes its fret-note table from that
// document's first pad preset.
struct PadAttributesLogic : DocFixture {
    void SetUp() override { startDoc(); }

    // Builds a chord the way the dialog does. The note names are switched first. The fields are
    // copied, and the fret notes come from preset 0. The radios are derived from the frets last,
    // so every case starts with radios that match its frets and base fret.
    PadChordEdit Chord(Frets frets, int baseFret, FlatSpellingFlags flags = 0, bool deutsch = false)
    {
        engine::SetNoteNames(deutsch);  // as the document installs them
        PadChordEdit chord;
        chord.frets = frets;
        chord.baseFret = baseFret;
        chord.flags = flags;
        chord.deutsch = deutsch;
        // The fret-note table comes from preset 0 of the fixture's document, which is on the
        // standard tuning, so the labels below assume it.
        chord.fretNotes = doc->MakePadAttributesPreset(0).fretNotes;
        // Must run after frets and baseFret are set, because the radios are computed from both.
        chord.FretsToRadios();
        return chord;
    }

    // Collects the six note labels, string 1 first, so one EXPECT compares the whole chord.
    static Labels NoteLabels(const PadChordEdit& chord)
    {
        Labels labels;
        for (int s = 0; s < 6; ++s)
            labels[static_cast<std::size_t>(s)] = chord.NoteLabel(s);
        return labels;
    }
    // Same as NoteLabels, for the accidental label of each string.
    static Labels AccidentalLabels(const PadChordEdit& chord)
    {
        Labels labels;
        for (int s = 0; s < 6; ++s)
            labels[static_cast<std::size_t>(s)] = chord.AccidentalLabel(s);
        return labels;
    }
};

// Each case gives the frets and base fret, and expects the radios and both label rows. Fret 21
// marks a string not played: radio 0 and a note label of two spaces. At base 0 a radio is fret +
// 1, so in x32010 fret 3 is radio 4. At a higher base the base fret sits on radio 2, so at base 5
// fret 7 is radio 4. A fret outside the window, such as fret 9 at base 3, gets radio 0 but keeps
// its note label.
TEST_F(PadAttributesLogic, RadiosAndLabelsOfAChord)
{
    struct Case {
        const char* what;
        Frets frets;
        int baseFret;
        FlatSpellingFlags flags;
        bool deutsch;
        Radios radios;
        Labels notes;
        Labels accidentals;
    };
    // clang-format off
    const Case cases[] = {
        {"C major x32010", {3, 1, 0, 2, 3, 21}, 0, 0, false, {4, 2, 1, 3, 4, 0},
         {"G", "C", "G", "E", "C", "  "}, {" ", " ", " ", " ", " ", " "}},
        {"A major at base 5, first-fret row above", {5, 5, 6, 7, 7, 5}, 5, 0, false, {2, 2, 3, 4, 4, 2},
         {"A", "E", "C#", "A", "E", "A"}, {" ", " ", "b", " ", " ", " "}},
        {"Db major spelled flat, German", {4, 6, 6, 6, 4, 21}, 4, 0x08 | 0x01, true, {2, 4, 4, 4, 2, 0},
         {"As", "F", "Des", "As", "Des", "  "}, {"es", " ", "es", "es", "es", " "}},
        {"sharp in German", {4, 6, 6, 6, 4, 21}, 4, 0, true, {2, 4, 4, 4, 2, 0},
         {"Gis", "F", "Cis", "Gis", "Cis", "  "}, {"is", " ", "is", "is", "is", " "}},
        {"outside the window: Not Played", {9, 1, 3, 21, 4, 3}, 3, 0, false, {0, 0, 2, 0, 3, 2},
         {"C#", "C", "A#", "  ", "C#", "G"}, {"b", " ", "b", " ", "b", " "}},
        {"fret 19 at base 15, read as fret 7", {19, 15, 21, 21, 21, 20}, 15, 0, false, {6, 2, 0, 0, 0, 0},
         {"B", "D", "  ", "  ", "  ", "C"}, {" ", " ", " ", " ", " ", " "}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Tags every failure in this iteration with the case's text, since the loop alone would
        // report only the line.
        SCOPED_TRACE(c.what);
        const PadChordEdit chord = Chord(c.frets, c.baseFret, c.flags, c.deutsch);
        EXPECT_EQ(chord.radios, c.radios);
        EXPECT_EQ(NoteLabels(chord), c.notes);
        // In English the accidental label shows the other spelling: C# shows b. In German it shows
        // the suffix of the current spelling: Cis shows is.
        EXPECT_EQ(AccidentalLabels(chord), c.accidentals);
    }
}

// One radio click per case. The fret follows from the position: at base 0 the fret equals the
// position, and at other bases it is base + position - 1. So base 3 with position 2 gives fret 4,
// and base 15 with position 5 gives fret 19. The radio is always position + 1. kNotPlayedPosition
// gives fret 21 and radio 0.
TEST_F(PadAttributesLogic, ARadioSetsItsStringsFret)
{
    struct Case {
        int baseFret;
        int string;  // 0 the 1st
        int position;
        int fret;
        int radio;
    };
    // clang-format off
    const Case cases[] = {
        {3, 3, 2, 4, 3},
        {3, 3, dialogs::kNotPlayedPosition, 21, 0},
        {0, 5, 0, 0, 1},
        {0, 0, 5, 5, 6},
        {15, 2, 5, 19, 6},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A fresh chord for each case, so every click starts from the same frets; only the base
        // fret differs.
        PadChordEdit chord = Chord({0, 1, 0, 2, 3, 21}, c.baseFret);
        chord.SetStringFret(c.string, c.position);
        // The streamed base and position identify the failing case, as this loop has no
        // SCOPED_TRACE.
        EXPECT_EQ(chord.frets[static_cast<std::size_t>(c.string)], c.fret) << c.baseFret << " " << c.position;
        EXPECT_EQ(chord.radios[static_cast<std::size_t>(c.string)], c.radio) << c.baseFret << " " << c.position;
    }
}

// ChangeBaseFret moves the frets one fret toward the new base and returns whether the radios
// moved. Between bases 0 and 1 the rows shift, because base 0 puts fret 0 on radio 1 while other
// bases put the base fret on radio 2. Between two nonzero bases the radios stay. Frets are clamped
// to 0..20, and 21 is untouched. A typed jump from 0 to 5 still moves only one fret, so fret 4
// lands on radio 1 and the rest fall outside the window.
TEST_F(PadAttributesLogic, TheBaseFretMovesTheShape)
{
    struct Case {
        const char* what;
        Frets frets;
        int from, to;
        Frets moved;
        Radios radios;
        bool radiosMoved;
    };
    // clang-format off
    const Case cases[] = {
        {"0 to 1: a fret up and a row down", {0, 1, 0, 2, 3, 21}, 0, 1, {1, 2, 1, 3, 4, 21}, {2, 3, 2, 4, 5, 0},
         true},
        {"1 to 0 undoes it", {1, 2, 1, 3, 4, 21}, 1, 0, {0, 1, 0, 2, 3, 21}, {1, 2, 1, 3, 4, 0}, true},
        {"1 to 2: a fret up, the rows kept", {1, 2, 1, 3, 4, 21}, 1, 2, {2, 3, 2, 4, 5, 21}, {2, 3, 2, 4, 5, 0},
         false},
        {"5 to 4: a fret down, the rows kept", {5, 5, 6, 7, 7, 5}, 5, 4, {4, 4, 5, 6, 6, 4}, {2, 2, 3, 4, 4, 2},
         false},
        {"strings not played stay at 21", {21, 21, 21, 21, 21, 21}, 0, 1, {21, 21, 21, 21, 21, 21},
         {0, 0, 0, 0, 0, 0}, false},
        {"a fret never leaves 0..20", {0, 20, 2, 21, 20, 1}, 3, 2, {0, 19, 1, 21, 19, 0}, {0, 0, 1, 0, 0, 0},
         false},
        {"nor goes past 20", {20, 4, 21, 21, 21, 21}, 0, 1, {20, 5, 21, 21, 21, 21}, {0, 6, 0, 0, 0, 0}, true},
        {"a typed jump from 0 moves one fret", {0, 1, 0, 2, 3, 21}, 0, 5, {1, 2, 1, 3, 4, 21}, {0, 0, 0, 0, 1, 0},
         true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PadChordEdit chord = Chord(c.frets, c.from);
        EXPECT_EQ(chord.ChangeBaseFret(c.to), c.radiosMoved);
        EXPECT_EQ(chord.baseFret, c.to);
        EXPECT_EQ(chord.frets, c.moved);
        EXPECT_EQ(chord.radios, c.radios);
    }
    // Asking for the current base fret changes nothing and returns false.
    PadChordEdit same = Chord({0, 1, 0, 2, 3, 21}, 0);
    EXPECT_FALSE(same.ChangeBaseFret(0));
    EXPECT_EQ(same.frets, (Frets{0, 1, 0, 2, 3, 21}));
}

// A jump out and back is checked only for range: each fret must be on the neck (0..20) or not
// played (21).
TEST_F(PadAttributesLogic, TypedJumpsThereAndBackKeepEveryFretOnTheNeck)
{
    PadChordEdit chord = Chord({0, 1, 0, 2, 3, 21}, 0);
    chord.ChangeBaseFret(5);
    chord.ChangeBaseFret(0);
    for (const int fret : chord.frets)
        EXPECT_TRUE((fret >= 0 && fret <= 20) || fret == 21) << fret;
}

// Toggling the accidental of a string respells that pitch class on every string that holds it, and
// returns true. Each note keeps its own flag bit.
TEST_F(PadAttributesLogic, AnAccidentalRespellsEveryStringWithThatNote)
{
    struct Case {
        bool deutsch;
        Labels notes;
        Labels accidentals;
    };
    const Case cases[] = {
        {false, {"Ab", "F", "Db", "Ab", "Db", "  "}, {"#", " ", "#", "#", "#", " "}},
        {true, {"As", "F", "Des", "As", "Des", "  "}, {"es", " ", "es", "es", "es", " "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deutsch);
        PadChordEdit chord = Chord({4, 6, 6, 6, 4, 21}, 4, 0, c.deutsch);  // G# and C#, sharp
        EXPECT_TRUE(chord.ToggleAccidental(2));                            // C# on the 3rd and 5th strings
        EXPECT_TRUE(chord.ToggleAccidental(3));                            // G# on the 4th and 1st strings
        // C# and G# toggled together give 0x09.
        EXPECT_EQ(chord.flags, 0x09);
        EXPECT_EQ(NoteLabels(chord), c.notes);
        EXPECT_EQ(AccidentalLabels(chord), c.accidentals);
        // A white key and a string not played have nothing to respell.
        EXPECT_FALSE(chord.ToggleAccidental(1));
        EXPECT_FALSE(chord.ToggleAccidental(5));
        EXPECT_EQ(chord.flags, 0x09);
        // String 1 holds G#, like string 4, so this undoes the second toggle. That leaves C#'s
        // 0x08, which shows G#'s bit is 0x01.
        EXPECT_TRUE(chord.ToggleAccidental(0));
        EXPECT_EQ(chord.flags, 0x08);
    }
}

// AccidentalLabel on a note mask follows the same rule as the chord labels: the other spelling in
// English and the current suffix in German. Each note reads its own flag bit, so 0x800 is flat
// under 0x01 and sharp under 0x08. A white key, an empty mask, or a mask of two notes gives a
// blank whatever the flags, even 0xFF.
TEST(AccidentalLabel, ShowsTheSwitchInEnglishAndTheSuffixInGerman)
{
    struct Case {
        PitchClassMask note;
        FlatSpellingFlags flags;
        const char* english;
        const char* german;
    };
    // clang-format off
    const Case cases[] = {
        {0x010, 0, "b", "is"},     {0x010, 0x08, "#", "es"}, {0x002, 0x02, "#", "es"},
        {0x040, 0x00, "b", "is"},  {0x200, 0x40, "#", "es"}, {0x800, 0x01, "#", "es"},
        {0x800, 0x08, "b", "is"},  {0x008, 0xFF, " ", " "},  {0x000, 0, " ", " "},
        {0x012, 0x0A, " ", " "},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The note and flags are streamed so that a failure names its case.
        EXPECT_EQ(dialogs::AccidentalLabel(c.note, c.flags, false), c.english) << c.note << " " << c.flags;
        EXPECT_EQ(dialogs::AccidentalLabel(c.note, c.flags, true), c.german) << c.note << " " << c.flags;
    }
}

// Packs six fingers and six marks into one value, then checks it through a row. In every case
// marks fill the low six bits and each finger takes three bits from bit 6 up. For example, finger
// 5 on string 6 is 5 << 21 = 0xA00000, giving high word 0x00A0. The mark on string 1 gives low
// word 0x0001.
TEST(PadAttributes, FingersAndMarksPackIntoWordsNineAndTen)
{
    struct Case {
        std::array<int, 6> fingers;
        std::array<int, 6> marks;
        std::uint16_t high, low;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 5}, {1, 0, 0, 0, 0, 0}, 0x00A0, 0x0001},
        {{1, 2, 3, 4, 5, 0}, {0, 0, 0, 0, 0, 0}, 0x0016, 0x3440},
        {{0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1}, 0x0000, 0x003F},
        {{5, 5, 5, 5, 5, 5}, {0, 1, 0, 1, 0, 1}, 0x00B6, 0xDB6A},
    };
    for (const Case& c : cases) {
        // A scratch row exposes its raw words through w, so the packed value is checked word by
        // word and then read back per string.
        ScratchPadChordRow row;
        row.SetAttributes(pad::PackAttributes(c.fingers, c.marks));
        EXPECT_EQ(row.w[pad::AttributesHigh], c.high);
        EXPECT_EQ(row.w[pad::AttributesLow], c.low);
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(row.Finger(k), c.fingers[static_cast<std::size_t>(k)]) << k;
            // Marked is compared with mark != 0, so any nonzero mark in the table must read back
            // as true.
            EXPECT_EQ(row.Marked(k), c.marks[static_cast<std::size_t>(k)] != 0) << k;
        }
    }
}

}  // namespace
