/*
 * Checks the Sound page's logic apart from any window. It covers how each scroll bar steps and
 * clamps its value, how a value is padded for its field, the timed note calls of the test chord,
 * which program change each choose, test, apply and cancel step sends, the instrument names in the
 * string table, and the MIDI output capability texts. Each table row gives the inputs and the
 * single value expected back.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dialogs/options/sound_logic.h"
#include "res/string_table.h"
#include "tests/support/general_midi_names.h"

using sound::Bar;
using sound::ScrollCode;

namespace {

TEST(SoundBars, StepAsTheirTablesSayAndStopAtTheirEnds)
{
    // One scroll event: from is the stored value, thumb is the drag position, and to is the value
    // expected.
    struct Row {
        Bar bar;
        ScrollCode code;
        int from;
        int thumb;
        int to;
    };
    // The rows fix each bar's range and page step: Velocity 0..127 by 5, Duration 1..9999 by 100,
    // Separation 0..2000 by 100. Velocity and Separation lines step by 1. A page step that would
    // cross an end stops there, e.g. Velocity 122 PageRight gives 127 and 6 PageLeft gives 1.
    const Row rows[] = {
        {Bar::Velocity, ScrollCode::LineLeft, 0, 0, 0},
        {Bar::Velocity, ScrollCode::LineLeft, 64, 0, 63},
        {Bar::Velocity, ScrollCode::LineRight, 127, 0, 127},
        {Bar::Velocity, ScrollCode::PageLeft, 5, 0, 0},
        {Bar::Velocity, ScrollCode::PageLeft, 6, 0, 1},
        {Bar::Velocity, ScrollCode::PageRight, 121, 0, 126},
        {Bar::Velocity, ScrollCode::PageRight, 122, 0, 127},
        {Bar::Velocity, ScrollCode::PageRight, 125, 0, 127},
        {Bar::Velocity, ScrollCode::Thumb, 64, 100, 100},
        {Bar::Velocity, ScrollCode::Thumb, 64, 300, 127},
        {Bar::Velocity, ScrollCode::Other, 64, 0, 64},
        {Bar::Duration, ScrollCode::LineLeft, 1, 0, 1},
        {Bar::Duration, ScrollCode::LineRight, 9999, 0, 9999},
        {Bar::Duration, ScrollCode::PageLeft, 150, 0, 50},
        {Bar::Duration, ScrollCode::PageLeft, 60, 0, 1},
        {Bar::Duration, ScrollCode::PageLeft, 101, 0, 1},
        {Bar::Duration, ScrollCode::PageLeft, 102, 0, 2},
        {Bar::Duration, ScrollCode::PageRight, 9899, 0, 9999},
        {Bar::Duration, ScrollCode::PageRight, 9898, 0, 9998},
        {Bar::Duration, ScrollCode::Thumb, 2500, 0, 1},
        {Bar::Separation, ScrollCode::LineLeft, 0, 0, 0},
        {Bar::Separation, ScrollCode::LineRight, 30, 0, 31},
        {Bar::Separation, ScrollCode::LineRight, 2000, 0, 2000},
        {Bar::Separation, ScrollCode::PageLeft, 100, 0, 0},
        {Bar::Separation, ScrollCode::PageLeft, 130, 0, 30},
        {Bar::Separation, ScrollCode::PageRight, 1900, 0, 2000},
        {Bar::Separation, ScrollCode::PageRight, 1899, 0, 1999},
        {Bar::Separation, ScrollCode::Thumb, 30, -5, 0},
        // A hand-edited setting far out of range comes back into it on the first step.
        {Bar::Velocity, ScrollCode::LineLeft, 5000, 0, 127},
        {Bar::Duration, ScrollCode::LineRight, -7, 0, 1},
    };
    // Thumb takes the drag position clamped to the bar's range: 300 gives 127, -5 gives 0, and
    // Duration's 0 gives 1. Other leaves the value unchanged.
    for (const Row& row : rows)
        EXPECT_EQ(sound::StepBar(row.bar, row.code, row.from, row.thumb), row.to)
            << static_cast<int>(row.bar) << " code " << static_cast<int>(row.code) << " from " << row.from;
}

TEST(SoundBars, ValuesShowInTheirFieldWidths)
{
    // Velocity is right-aligned in three characters, and Duration and Separation in four, so 5
    // reads "  5" and 50 reads "  50".
    EXPECT_EQ(sound::BarValueText(Bar::Velocity, 5), "  5");
    EXPECT_EQ(sound::BarValueText(Bar::Velocity, 127), "127");
    EXPECT_EQ(sound::BarValueText(Bar::Duration, 50), "  50");
    EXPECT_EQ(sound::BarValueText(Bar::Separation, 2000), "2000");
}

TEST(SoundTestChord, SilentStringsKeepTheirTimeSlots)
{
    using Calls = std::vector<sound::NoteCall>;
    // With no notes given, the default six notes play and string i is delayed i times the
    // separation: 40 at 0 ms up to 64 at 150 ms for 30 ms. A separation of 0 sounds them together.
    EXPECT_EQ(sound::TestChordCalls({}, 30), (Calls{{0, 40}, {30, 47}, {60, 52}, {90, 56}, {120, 59}, {150, 64}}));
    EXPECT_EQ(sound::TestChordCalls({}, 0), (Calls{{0, 40}, {0, 47}, {0, 52}, {0, 56}, {0, 59}, {0, 64}}));
    // x32010: the 6th string silent, its slot kept.
    EXPECT_EQ(sound::TestChordCalls({0, 48, 52, 55, 60, 64}, 100),
              (Calls{{100, 48}, {200, 52}, {300, 55}, {400, 60}, {500, 64}}));
    // A 0 note is silent but keeps its slot, so the lone note at index 5 still waits 5 × 10 = 50
    // ms.
    EXPECT_EQ(sound::TestChordCalls({0, 0, 0, 0, 0, 64}, 10), (Calls{{50, 64}}));
}

// What the Sound page sends, step by step; the document itself sends a
// program only when an applied instrument differs from its own.
TEST(SoundProgramMemory, SendsWhatKeepsTheOutputOnTheSetting)
{
    // One user action. Only c uses instrument, a string id that is 3000 plus the program. sent is
    // the program expected back from that action.
    struct Step {
        char op;  // c choose, t test, a apply (OK or Apply Now), x cancel
        int instrument = 0;
        int sent = -1;  // -1 nothing
    };
    struct Row {
        const char* what;
        std::vector<Step> steps;
    };
    // Reading across the rows: a test of a new choice sends it, and a second test sends nothing.
    // Cancel after any choice since the last apply sends the applied program back. Apply after a
    // test of another instrument sends the chosen one. Apply and cancel send nothing when no
    // choice is pending or the output already plays the choice.
    const Row rows[] = {
        {"test then cancel sends the new and the old", {{'c', 3040}, {'t', 0, 40}, {'x', 0, 25}}},
        {"cancel without test still sends the old", {{'c', 3040}, {'x', 0, 25}}},
        {"nothing chosen sends nothing", {{'t'}, {'x'}, {'a'}}},
        {"default raises the change even on the same instrument", {{'c', 3025}, {'t', 0, 25}, {'x'}}},
        {"a second test sends no program", {{'c', 3040}, {'t', 0, 40}, {'t'}}},
        {"test, then the old instrument again, then cancel", {{'c', 3040}, {'t', 0, 40}, {'c', 3025}, {'x', 0, 25}}},
        {"test, then the old instrument again, then OK", {{'c', 3040}, {'t', 0, 40}, {'c', 3025}, {'a', 0, 25}}},
        {"apply now then cancel keeps the applied", {{'c', 3040}, {'a'}, {'x'}}},
        {"test, apply now, cancel", {{'c', 3040}, {'t', 0, 40}, {'a'}, {'x'}}},
        {"after apply now cancel returns to the applied",
         {{'c', 3040}, {'a'}, {'c', 3050}, {'t', 0, 50}, {'x', 0, 40}}},
        {"after apply now the old instrument is another again",
         {{'c', 3040}, {'a'}, {'c', 3025}, {'t', 0, 25}, {'a'}, {'x'}}},
    };
    for (const Row& row : rows) {
        // Each row starts on a new memory whose setting is program 25 (id 3025).
        sound::ProgramMemory memory(3025);
        for (const Step& step : row.steps) {
            std::optional<std::uint8_t> sent;
            switch (step.op) {
            case 'c': memory.Choose(step.instrument); break;
            case 't': sent = memory.Test(); break;
            case 'a': sent = memory.Apply(); break;
            // Any op other than c, t or a (here x) is a cancel.
            default: sent = memory.Cancel(); break;
            }
            // An empty optional is compared as -1, the rows' value for nothing sent.
            EXPECT_EQ(sent ? int(*sent) : -1, step.sent) << row.what << ", step " << step.op;
        }
    }
}

TEST(SoundInstruments, TheListHasTheGeneralMidiNamesInProgramOrder)
{
    // Ids 3000 to 3127 hold the 128 instrument names; the ids on either side load as empty.
    EXPECT_EQ(res::LoadString(3000), "Piano");
    EXPECT_EQ(res::LoadString(3025), "Acoustic Steel Guitar");
    EXPECT_EQ(res::LoadString(3073), "Flute");
    EXPECT_EQ(res::LoadString(3127), "Gunshot");
    EXPECT_EQ(res::LoadString(2999), "");
    EXPECT_EQ(res::LoadString(3128), "");
    // Every program's name must match the reference General MIDI list, offset by kFirstInstrument.
    for (std::size_t program = 0; program < testsupport::kGeneralMidiNames.size(); ++program)
        EXPECT_EQ(res::LoadString(engine::kFirstInstrument + static_cast<int>(program)),
                  testsupport::kGeneralMidiNames[program])
            << "program " << program;
    // A set catches any name used twice, so 128 distinct non-empty names means each id has its
    // own.
    std::set<std::string_view> names;
    for (int id = engine::kFirstInstrument; id < engine::kFirstInstrument + engine::kInstrumentCount; ++id)
        names.insert(res::LoadString(id));
    EXPECT_EQ(names.size(), 128u);
    EXPECT_EQ(names.count(""), 0u);
}

TEST(MidiOutDevices, CapabilityTexts)
{
    const char* const names[] = {"Unrecognised Technology",        "MIDI hardware port",   "Synthesizer",
                                 "Square wave synthesizer",        "FM synthesizer",       "MIDI mapper",
                                 "Hardware wavetable synthesizer", "Software synthesizer", "Unrecognised Technology"};
    // Indices 1 to 7 have names; 0, 8 and anything outside that range read as unrecognised.
    for (int t = 0; t <= 8; ++t)
        EXPECT_EQ(sound::MidiTechnologyName(t), names[t]) << t;
    EXPECT_EQ(sound::MidiTechnologyName(-1), "Unrecognised Technology");
    EXPECT_EQ(sound::MidiTechnologyName(65535), "Unrecognised Technology");

    using Lines = std::vector<std::string>;
    // No feature bits gives the single line None. Bits other than 0x1, 0x2 and 0x4 add no line,
    // and on their own they leave the list empty rather than None.
    EXPECT_EQ(sound::MidiFeatureLines(0), Lines{"None"});
    EXPECT_EQ(sound::MidiFeatureLines(0x8), Lines{});
    EXPECT_EQ(sound::MidiFeatureLines(0x1), Lines{"Volume Control"});
    EXPECT_EQ(sound::MidiFeatureLines(0xF), (Lines{"Volume Control", "Left/Right Volume Controls", "Patch Caching"}));
    EXPECT_EQ(sound::MidiFeatureLines(0xFFFFFFF0), Lines{});
}

}  // namespace
