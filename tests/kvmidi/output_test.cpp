/*
 * kvmidi::Output is tested here against a RecordingBackend that logs each event with the clock
 * time at which it was sent. Most tests use RecordingOutput, whose manual clock moves only through
 * RunTo or clock.Set, so every expected log is exact to the millisecond. The tests cover delayed
 * notes and their note-offs, a close, the program sent again after each open, result codes, device
 * numbers across backends, and one run on real time and threads. Opens held back by the backend
 * (kOpening) buffer what comes meanwhile and report through the opened handler.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "kvmidi/clock.h"
#include "kvmidi/output.h"
#include "support/manual_clock.h"
#include "support/recording_backend.h"
#include "support/recording_output.h"

namespace {

using kvmidi::ManualClock;
using kvmidi::Output;
using kvmidi::RecordingBackend;
using kvmidi::RecordingOutput;
using Entry = RecordingBackend::Entry;
using Log = std::vector<Entry>;

// One call per string, as a clicked chord makes them.
void Strum(RecordingOutput& rec, const std::vector<std::uint32_t>& notes, int strumMs, std::uint32_t velocity,
           int durationMs)
{
    // Note i is asked for with a delay of i * strumMs. With 30 ms, six notes start at 0, 30, 60,
    // 90, 120 and 150.
    for (std::size_t i = 0; i < notes.size(); ++i)
        EXPECT_EQ(rec.output->PlayNote(static_cast<int>(i) * strumMs, notes[i], velocity, durationMs), kvmidi::kOk);
}

const std::vector<std::uint32_t> kSixNotes = {64, 60, 55, 52, 48, 43};

// Polls condition until it holds, or for at most the limit; true when it held.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(10))
{
    // Polling yields rather than sleeps, so the check comes round again as soon as the scheduler
    // allows. The deadline is on steady_clock, so changes to the wall clock cannot stretch or cut
    // it.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// The notes struck since the log held `from` entries.
int NotesStruckSince(const RecordingBackend& backend, std::size_t from)
{
    // The log is copied once, so the count does not change under a sender thread. An entry counts
    // as a strike when it starts with "on ": rfind at position 0 is a prefix test.
    const Log log = backend.Log();
    int struck = 0;
    for (std::size_t i = from; i < log.size(); ++i)
        struck += log[i].event.rfind("on ", 0) == 0 ? 1 : 0;
    return struck;
}

TEST(KvMidiSchedule, StrumSpacesTheNotesAndEndsEachAfterItsDuration)
{
    RecordingOutput rec;
    ASSERT_EQ(rec.output->Open(0), kvmidi::kOk);
    // Cleared after the open, so "open Port A" is not among the expected entries.
    rec.backend->ClearLog();
    Strum(rec, kSixNotes, 30, 100, 1000);
    // 1300 is past the last note-off at 1150, so every scheduled event has been sent.
    rec.RunTo(1300);
    // clang-format off
    const Log expected = {
        {0, "on 64 100"},    {30, "on 60 100"},   {60, "on 55 100"},   {90, "on 52 100"},
        {120, "on 48 100"},  {150, "on 43 100"},  {1000, "off 64"},    {1030, "off 60"},
        {1060, "off 55"},    {1090, "off 52"},    {1120, "off 48"},    {1150, "off 43"},
    };
    // clang-format on
    EXPECT_EQ(rec.backend->Log(), expected);
}

struct Call {
    // delayMs and durationMs are signed because rows test a negative delay and a zero duration.
    int atMs;  // clock time of the call
    std::int32_t delayMs;
    std::uint32_t note;
    std::int32_t durationMs;
};

struct ScheduleRow {
    const char* name;
    std::vector<Call> calls;
    Log expected;
};

TEST(KvMidiSchedule, Table)
{
    // clang-format off
    const std::vector<ScheduleRow> rows = {
        {"negative delay counts as 0, zero duration as 1 ms",
         {{0, -50, 60, 0}},
         {{0, "on 60 90"}, {1, "off 60"}}},
        {"a key struck again within its duration is not cut short",
         {{0, 0, 60, 1000}, {500, 0, 60, 1000}},
         {{0, "on 60 90"}, {500, "on 60 90"}, {1500, "off 60"}}},
        {"a shorter second strike ends the key; the first note-off is dropped",
         {{0, 0, 60, 1000}, {200, 0, 60, 100}},
         {{0, "on 60 90"}, {200, "on 60 90"}, {300, "off 60"}}},
        {"a note queued first but starting later keeps its own note-off",
         {{0, 5000, 60, 100}, {0, 0, 60, 100}},
         {{0, "on 60 90"}, {100, "off 60"}, {5000, "on 60 90"}, {5100, "off 60"}}},
        {"back to back on one key: the note-off goes before the next note-on",
         {{0, 0, 60, 100}, {0, 100, 60, 100}},
         {{0, "on 60 90"}, {100, "off 60"}, {100, "on 60 90"}, {200, "off 60"}}},
        {"other keys are not touched by a restrike",
         {{0, 0, 60, 300}, {0, 0, 64, 300}, {100, 0, 60, 300}},
         {{0, "on 60 90"}, {0, "on 64 90"}, {100, "on 60 90"}, {300, "off 64"}, {400, "off 60"}}},
    };
    // clang-format on
    for (const ScheduleRow& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingOutput rec;
        ASSERT_EQ(rec.output->Open(0), kvmidi::kOk);
        rec.backend->ClearLog();
        int end = 0;
        for (const Call& call : row.calls) {
            // The clock moves to the call's time before the call, so the call's delay counts from
            // atMs.
            rec.RunTo(call.atMs);
            EXPECT_EQ(rec.output->PlayNote(call.delayMs, call.note, 90, call.durationMs), kvmidi::kOk);
            // This is the latest note-off, with the same clamps the rows expect: a negative delay
            // counts as 0 and a duration under 1 as 1. For {0, 5000, 60, 100} it gives 0 + 5000 +
            // 100 = 5100.
            end = std::max(end, call.atMs + std::max(call.delayMs, 0) + std::max(call.durationMs, 1));
        }
        // The 100 ms past the last expected event would let any stray or late event show in the
        // log.
        rec.RunTo(end + 100);
        EXPECT_EQ(rec.backend->Log(), row.expected);
    }
}

TEST(KvMidiSchedule, CloseDropsPendingNotesAndReleasesOnlySoundingKeys)
{
    RecordingOutput rec;
    ASSERT_EQ(rec.output->Open(0), kvmidi::kOk);
    // This note ends at 10 ms, long before the close at 70, so the close has no note-off to send
    // for key 40.
    EXPECT_EQ(rec.output->PlayNote(0, 40, 100, 10), kvmidi::kOk);  // over before the close
    Strum(rec, kSixNotes, 30, 100, 1000);
    // At 70 ms keys 64, 60 and 55 (struck at 0, 30 and 60) sound. Key 52, due at 90, and the three
    // after it are still pending.
    rec.RunTo(70);
    rec.backend->ClearLog();

    EXPECT_EQ(rec.output->Close(), kvmidi::kOk);
    // At the close, only the sounding keys get a note-off, in the reverse of their strike order.
    // Then controller 123 and the port's close follow, all at the same time.
    const Log atClose = {
        {70, "off 55"}, {70, "off 60"}, {70, "off 64"}, {70, "cc 123"}, {70, "close Port A"},
    };
    EXPECT_EQ(rec.backend->Log(), atClose);

    // The log stays as it was at the close, so the pending notes were dropped and not merely held
    // back.
    rec.RunTo(2000);
    EXPECT_EQ(rec.backend->Log(), atClose);
    EXPECT_EQ(rec.output->PlayNote(0, 60, 100, 100), kvmidi::kInvalidHandle);
    // A second close returns kOk and sends nothing.
    EXPECT_EQ(rec.output->Close(), kvmidi::kOk);
    EXPECT_EQ(rec.backend->Log(), atClose);
}

TEST(KvMidiProgram, LastProgramIsSentAfterEveryOpen)
{
    RecordingOutput rec;
    ASSERT_EQ(rec.output->Open(0), kvmidi::kOk);
    EXPECT_EQ(rec.output->ProgramChange(25), kvmidi::kOk);
    // Out of range, so it is rejected, and 25 stays the program sent after the next open.
    EXPECT_EQ(rec.output->ProgramChange(128), kvmidi::kInvalidParam);  // not remembered
    rec.backend->ClearLog();

    // A device change, as the Options sheet makes it: close, then open.
    EXPECT_EQ(rec.output->Close(), kvmidi::kOk);
    // Port B gets the remembered program 25 right after its open.
    EXPECT_EQ(rec.output->Open(1), kvmidi::kOk);
    // An open over an open device closes that first.
    EXPECT_EQ(rec.output->Open(0), kvmidi::kOk);
    // clang-format off
    const Log expected = {
        {0, "cc 123"}, {0, "close Port A"},
        {0, "open Port B"}, {0, "program 25"},
        {0, "cc 123"}, {0, "close Port B"},
        {0, "open Port A"}, {0, "program 25"},
    };
    // clang-format on
    EXPECT_EQ(rec.backend->Log(), expected);
}

TEST(KvMidiProgram, ProgramAskedForWhileNothingIsOpenReachesTheNextDevice)
{
    // Start-up whose open failed, then a device chosen in the Options.
    RecordingOutput rec;
    // The backend's next opens fail with this code.
    rec.backend->SetOpenResult(kvmidi::kNoAudioOutput);
    EXPECT_EQ(rec.output->Open(0), kvmidi::kNoAudioOutput);
    // Rejected for now because nothing is open, yet the expected log shows program 40 sent after
    // the later open of Port B.
    EXPECT_EQ(rec.output->ProgramChange(40), kvmidi::kInvalidHandle);
    rec.backend->SetOpenResult(kvmidi::kOk);
    EXPECT_EQ(rec.output->Open(1), kvmidi::kOk);
    const Log expected = {{0, "open Port B"}, {0, "program 40"}};
    EXPECT_EQ(rec.backend->Log(), expected);
}

TEST(KvMidiProgram, NoProgramIsSentBeforeOneWasSet)
{
    RecordingOutput rec;
    ASSERT_EQ(rec.output->Open(0), kvmidi::kOk);
    // With no ProgramChange yet, an open sends nothing but itself.
    EXPECT_EQ(rec.backend->Log(), (Log{{0, "open Port A"}}));
}

struct CodeRow {
    const char* name;
    std::vector<std::string> ports;
    // Runs the case on a fresh RecordingOutput and returns the code to compare with expected.
    std::function<std::uint32_t(RecordingOutput&)> call;
    std::uint32_t expected;
};

TEST(KvMidiResultCodes, Table)
{
    using namespace kvmidi;
    // Rows that need an open device call this first. It checks Open(0) succeeds, so a row's code
    // comes only from its own last call.
    auto opened = [](RecordingOutput& r) { EXPECT_EQ(r.output->Open(0), kOk); };
    // clang-format off
    const std::vector<CodeRow> rows = {
        {"open with no device", {}, [](RecordingOutput& r) { return r.output->Open(0); }, kNoDevice},
        {"open past the last device", {"A", "B"}, [](RecordingOutput& r) { return r.output->Open(2); }, kBadDeviceId},
        {"open, the port will not open", {"A"},
         [](RecordingOutput& r) { r.backend->SetOpenResult(kPortNotOpened); return r.output->Open(0); },
         kPortNotOpened},
        {"open, no memory", {"A"},
         [](RecordingOutput& r) { r.backend->SetOpenResult(kNoMemory); return r.output->Open(0); }, kNoMemory},
        {"a failed open leaves nothing open", {"A"},
         [&](RecordingOutput& r) {
             // An open that fails over an open device must not leave the earlier device open: the
             // PlayNote after it returns kInvalidHandle.
             opened(r);
             r.backend->SetOpenResult(kInvalidParam);
             EXPECT_EQ(r.output->Open(0), kInvalidParam);
             return r.output->PlayNote(0, 60, 100, 100);
         },
         kInvalidHandle},
        {"close before any open", {"A"}, [](RecordingOutput& r) { return r.output->Close(); }, kOk},
        {"program change, nothing open", {"A"}, [](RecordingOutput& r) { return r.output->ProgramChange(25); },
         kInvalidHandle},
        {"program change 127", {"A"}, [&](RecordingOutput& r) { opened(r); return r.output->ProgramChange(127); }, kOk},
        {"program change 128", {"A"}, [&](RecordingOutput& r) { opened(r); return r.output->ProgramChange(128); },
         kInvalidParam},
        {"program change, the send fails", {"A"},
         [&](RecordingOutput& r) { opened(r); r.backend->SetSendsFail(true); return r.output->ProgramChange(25); },
         kNotReady},
        {"play note, nothing open", {"A"}, [](RecordingOutput& r) { return r.output->PlayNote(0, 60, 100, 100); },
         kInvalidHandle},
        {"play note 127 at velocity 127", {"A"},
         [&](RecordingOutput& r) { opened(r); return r.output->PlayNote(0, 127, 127, 100); }, kOk},
        {"play note 128", {"A"}, [&](RecordingOutput& r) { opened(r); return r.output->PlayNote(0, 128, 100, 100); },
         kInvalidParam},
        {"play velocity 128", {"A"}, [&](RecordingOutput& r) { opened(r); return r.output->PlayNote(0, 60, 128, 100); },
         kInvalidParam},
    };
    // clang-format on
    for (const CodeRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own output whose backend has the row's port names. An empty list gives
        // kNoDevice on open.
        RecordingOutput rec(row.ports);
        EXPECT_EQ(row.call(rec), row.expected);
    }
}

TEST(KvMidiResultCodes, RejectedCallsSendNothing)
{
    RecordingOutput rec;
    ASSERT_EQ(rec.output->Open(0), kvmidi::kOk);
    rec.backend->ClearLog();
    EXPECT_EQ(rec.output->PlayNote(0, 128, 100, 100), kvmidi::kInvalidParam);
    EXPECT_EQ(rec.output->PlayNote(0, 60, 200, 100), kvmidi::kInvalidParam);
    EXPECT_EQ(rec.output->ProgramChange(300), kvmidi::kInvalidParam);
    // Running to 500 ms would let any note that had been scheduled despite its rejection show in
    // the log.
    rec.RunTo(500);
    EXPECT_TRUE(rec.backend->Log().empty());
}

TEST(KvMidiDevices, SnapshotNumbersTheBackendsInOrder)
{
    ManualClock clock;
    auto first = std::make_unique<RecordingBackend>(std::vector<std::string>{"Synth"});
    auto second = std::make_unique<RecordingBackend>(std::vector<std::string>{"P1", "P2"});
    RecordingBackend* ports = second.get();
    std::vector<std::unique_ptr<kvmidi::Backend>> backends;
    backends.push_back(std::move(first));
    backends.push_back(std::move(second));
    // Devices are numbered across the backends in their order: 0 is "Synth", 1 is "P1" and 2 is
    // "P2".
    Output output(std::move(backends), clock);

    ASSERT_EQ(output.GetNumDevs(), 3u);
    kvmidi::MidiOutCaps caps;
    ASSERT_EQ(output.GetDevCaps(2, caps), kvmidi::kOk);
    EXPECT_EQ(caps.name, "P2");
    EXPECT_EQ(caps.technology, kvmidi::kMidiPort);
    caps.name = "stale";
    // A bad id clears the name that was passed in ("stale"), so a failed call leaves no old data.
    EXPECT_EQ(output.GetDevCaps(3, caps), kvmidi::kBadDeviceId);
    EXPECT_EQ(caps.name, "");

    // Ports that come and go change nothing until the next count.
    ports->SetNames({"P0", "P1", "P2"});
    // The device list is still the one from the last count, so device 2 is still P2 after the
    // ports changed.
    EXPECT_EQ(output.Open(2), kvmidi::kOk);
    EXPECT_EQ(ports->Log().back().event, "open P2");
    // GetNumDevs counts again: 1 + 3 = 4, and device 1 now maps to P0.
    EXPECT_EQ(output.GetNumDevs(), 4u);
    EXPECT_EQ(output.Open(1), kvmidi::kOk);
    EXPECT_EQ(ports->Log().back().event, "open P0");
}

// Real time and real threads: whatever the interleaving, every note-off
// follows a note-on of its key, and the close leaves no key sounding.
TEST(KvMidiSchedule, SteadyClockStressKeepsKeysBalanced)
{
    auto owned = std::make_unique<RecordingBackend>();
    // The raw pointer is kept before ownership moves into the Output, so the test can read the log
    // later.
    RecordingBackend* backend = owned.get();
    std::vector<std::unique_ptr<kvmidi::Backend>> backends;
    backends.push_back(std::move(owned));
    // No clock is passed, and the log times here follow real time, so the checks below look only
    // at the order of events.
    Output output(std::move(backends));

    for (int round = 0; round < 5; ++round) {
        const std::size_t logged = backend->Log().size();
        ASSERT_EQ(output.Open(0), kvmidi::kOk);
        EXPECT_EQ(output.ProgramChange(static_cast<std::uint32_t>(round)), kvmidi::kOk);
        // Delays of 0–6 ms, keys 60–64 and durations of 1–4 ms crowd many note-ons and note-offs
        // of the same keys together. Return codes are not checked.
        for (int i = 0; i < 60; ++i)
            output.PlayNote(i % 7, static_cast<std::uint32_t>(60 + i % 5), 100, 1 + i % 4);
        // Each round closes at another point of its 60 notes, however busy
        // the machine: at once, then once 12, 24, 36 and 48 have struck.
        const int struck = 12 * round;
        ASSERT_TRUE(WaitUntil([&] { return NotesStruckSince(*backend, logged) >= struck; }))
            << "round " << round << ": " << NotesStruckSince(*backend, logged) << " notes struck";
        output.Close();
    }

    // Holds one flag per MIDI key, 0–127.
    std::array<bool, 128> sounding{};
    int closes = 0;
    for (const Entry& e : backend->Log()) {
        SCOPED_TRACE(e.event);
        if (e.event.rfind("on ", 0) == 0) {
            // stoul stops at the space after the key, so "on 60 100" gives 60.
            sounding[std::stoul(e.event.substr(3))] = true;
        } else if (e.event.rfind("off ", 0) == 0) {
            const auto key = std::stoul(e.event.substr(4));
            // Each note-off must follow a note-on of the same key that has not yet been released.
            EXPECT_TRUE(sounding[key]);
            sounding[key] = false;
        } else if (e.event == "cc 123") {
            // Controller 123 comes at a close, after the close's note-offs, so no key may still be
            // sounding by then.
            for (bool s : sounding)
                EXPECT_FALSE(s);
        } else if (e.event.rfind("close", 0) == 0) {
            ++closes;
        }
    }
    // One close per round, even for rounds that closed before any strike.
    EXPECT_EQ(closes, 5);
}

}  // namespace

namespace {

// The results an output reports for opens that took their time.
struct OpenedLog {
    // The handler may run on whichever thread finishes an open, so reading and writing both take
    // the lock.
    std::mutex mutex;
    std::vector<kvmidi::Output::Opened> results;

    void Listen(Output& output)
    {
        output.SetOpenedHandler([this](kvmidi::Output::Opened opened) {
            std::lock_guard lock(mutex);
            results.push_back(opened);
        });
    }
    // Each pair is the opened result's open code and its program code.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Codes()
    {
        std::lock_guard lock(mutex);
        std::vector<std::pair<std::uint32_t, std::uint32_t>> codes;
        for (const kvmidi::Output::Opened& r : results)
            codes.emplace_back(r.open, r.program);
        return codes;
    }
};

using Codes = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// A slow device opens aside: what is asked for meanwhile is answered at once
// and sent when it is open, the instrument first, the notes from then on
// with the spacing they were asked for with.
TEST(KvMidiOpenAside, WhatComesDuringTheOpenFollowsItInTime)
{
    RecordingOutput rec;
    OpenedLog opened;
    opened.Listen(*rec.output);
    // Opens stay pending until ReleaseOpens, so Open returns kOpening and the calls below arrive
    // mid-open.
    rec.backend->HoldOpens();
    ASSERT_EQ(rec.output->Open(0), kvmidi::kOpening);
    EXPECT_EQ(rec.output->ProgramChange(40), kvmidi::kOk);
    Strum(rec, {64, 60, 55}, 30, 100, 200);
    // The clock moves while the open is held. The open completes at 50, so each note is shifted by
    // 50 ms from when it was asked for. Notes asked at 0 with delays 0, 30 and 60 play at 50, 80
    // and 110. Key 72, asked at 10, plays at 60 and ends at 110. The strum ends at 250, 280 and
    // 310.
    rec.clock.Set(std::chrono::milliseconds(10));
    EXPECT_EQ(rec.output->PlayNote(0, 72, 90, 50), kvmidi::kOk);
    // Bad values are still rejected at once during the open, and nothing of them appears in the
    // log.
    EXPECT_EQ(rec.output->PlayNote(0, 128, 90, 50), kvmidi::kInvalidParam);
    EXPECT_EQ(rec.output->ProgramChange(128), kvmidi::kInvalidParam);
    rec.clock.Set(std::chrono::milliseconds(50));
    rec.backend->ReleaseOpens();
    rec.RunTo(400);
    // clang-format off
    const Log expected = {
        {50, "open Port A"}, {50, "program 40"}, {50, "on 64 100"}, {60, "on 72 90"}, {80, "on 60 100"},
        {110, "on 55 100"},  {110, "off 72"},    {250, "off 64"},   {280, "off 60"}, {310, "off 55"},
    };
    // clang-format on
    EXPECT_EQ(rec.backend->Log(), expected);
    // The opened handler reports the open once, after it completes.
    EXPECT_EQ(opened.Codes(), (Codes{{kvmidi::kOk, kvmidi::kOk}}));
    // Open now: calls go straight through.
    EXPECT_EQ(rec.output->ProgramChange(41), kvmidi::kOk);
}

// An open that fails late reports once; the device is then not open, and
// the program asked for meanwhile is kept for the next open.
TEST(KvMidiOpenAside, AFailureComesOnceAndTheProgramWaitsForTheNextOpen)
{
    RecordingOutput rec;
    OpenedLog opened;
    opened.Listen(*rec.output);
    rec.backend->SetOpenResult(kvmidi::kNoAudioOutput);
    rec.backend->HoldOpens();
    ASSERT_EQ(rec.output->Open(0), kvmidi::kOpening);
    EXPECT_EQ(rec.output->ProgramChange(40), kvmidi::kOk);
    Strum(rec, {64, 60}, 30, 100, 200);
    rec.backend->ReleaseOpens();
    // Waits for the open in progress to finish and report before anything is checked.
    rec.output->WaitIdle();
    EXPECT_EQ(opened.Codes(), (Codes{{kvmidi::kNoAudioOutput, kvmidi::kOk}}));
    EXPECT_EQ(rec.output->PlayNote(0, 64, 100, 200), kvmidi::kInvalidHandle);
    // Empty log: the failed open logs nothing, and the strum asked for during it is never sent.
    EXPECT_TRUE(rec.backend->Log().empty());

    rec.backend->SetOpenResult(kvmidi::kOk);
    ASSERT_EQ(rec.output->Open(1), kvmidi::kOpening);
    rec.output->WaitIdle();
    // The program 40 asked for during the failed open arrives right after the open of Port B.
    EXPECT_EQ(rec.backend->Log(), (Log{{0, "open Port B"}, {0, "program 40"}}));
    EXPECT_EQ(opened.Codes(), (Codes{{kvmidi::kNoAudioOutput, kvmidi::kOk}, {kvmidi::kOk, kvmidi::kOk}}));
}

// Closed, or gone with the program, while the device still opens: the close
// waits for the open, nothing held is sent, and that open reports nothing.
TEST(KvMidiOpenAside, ClosedDuringTheOpenEndsCleanly)
{
    struct Row {
        const char* what;
        std::function<void(RecordingOutput&)> end;
        Log log;
        Codes codes;
    };
    // The held open completes and is closed at once: controller 123 and the close, with no program
    // and none of the strum sent.
    const Log closedA = {{0, "open Port A"}, {0, "cc 123"}, {0, "close Port A"}};
    Log thenB = closedA;
    thenB.push_back({0, "open Port B"});
    // clang-format off
    const Row rows[] = {
        {"close", [](RecordingOutput& rec) { EXPECT_EQ(rec.output->Close(), kvmidi::kOk); }, closedA, {}},
        {"another open", [](RecordingOutput& rec) { EXPECT_EQ(rec.output->Open(1), kvmidi::kOpening); }, thenB,
         {{kvmidi::kOk, kvmidi::kOk}}},
        // The backend goes with the output: its log cannot be read then.
        {"the output destroyed", [](RecordingOutput& rec) { rec.output.reset(); }, {}, {}},
    };
    // clang-format on
    for (const Row& row : rows) {
        RecordingOutput rec;
        OpenedLog opened;
        opened.Listen(*rec.output);
        rec.backend->HoldOpens();
        ASSERT_EQ(rec.output->Open(0), kvmidi::kOpening) << row.what;
        Strum(rec, kSixNotes, 30, 100, 1000);
        // The open ends only once the close waits for it, however late the
        // close comes. The output may be going: it is watched by its address.
        Output* output = rec.output.get();
        // The open is released only once OpenCancelled shows that the ending call has begun, so
        // each row ends while the open is still pending.
        std::thread release([&rec, output] {
            EXPECT_TRUE(WaitUntil([output] { return output->OpenCancelled(); }));
            rec.backend->ReleaseOpens();
        });
        row.end(rec);
        // Joined before any check, so the release and the end have both finished.
        release.join();
        // After the third row the output and its backend are gone, so only the reported codes are
        // checked.
        if (rec.output) {
            rec.output->WaitIdle();
            EXPECT_EQ(rec.backend->Log(), row.log) << row.what;
        }
        // In the "another open" row the single report belongs to the open of Port B, because the
        // cancelled open of Port A reports nothing.
        EXPECT_EQ(opened.Codes(), row.codes) << row.what;
    }
}

}  // namespace
