// The Sound and MIDI Out pages in the real Options sheet, applied by the
// document, on kvmidi's recording ports: what the output is sent, and that
// it plays what the settings say afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>

#include "dialogs/options/options_dialog_port_adapter.h"
#include "dialogs/options/options_sheet.h"
#include "dialogs/options/options_templates.h"
#include "document/kvwin_doc.h"
#include "document/persistent_settings.h"
#include "engine/chord_types.h"
#include "kvmidi/output.h"
#include "tests/support/fake_ports.h"
#include "tests/support/options_sheet_driver.h"
#include "tests/support/output_port.h"
#include "tests/support/recording_output.h"
#include "tests/support/scripted_dialog_runner.h"

using namespace dialogs;
using Entry = kvmidi::RecordingBackend::Entry;

namespace {

// A started document whose output is two recording ports, Port A open.
struct RecordedDocument : kvmidi::RecordingOutput {
    // Built over the recording output in the constructor and passed to the document by pointer, so
    // it has to stay alive until the destructor has reset doc.
    std::unique_ptr<OutputPort> port;
    FakeUi ui;
    // Frame settings handed to InitDocument; only the MIDI output name is set here, to Port A.
    PersistentSettings frame;
    OptionsDialogPortAdapter optionsDialogs;
    std::unique_ptr<CKvwinDoc> doc;

    // The steps run in a fixed order. The port exists before the document takes it, the output
    // name is in frame before InitDocument reads it, and WaitIdle lets start-up traffic reach the
    // log before its length is saved in m_startUp, so Switches leaves that traffic out.
    RecordedDocument()
    {
        port = std::make_unique<OutputPort>(*output);
        CKvwinDoc::Ports ports{&ui, port.get()};
        ports.optionsDialogs = &optionsDialogs;
        doc = std::make_unique<CKvwinDoc>(ports);
        doc->OnNewDocument();
        frame.m_strMidiOutName = "Port A";
        doc->InitDocument(frame);
        output->WaitIdle();
        m_startUp = backend->Log().size();
    }

    ~RecordedDocument()
    {
        // ResetMusicTables runs after the document is gone, so the next RecordedDocument starts
        // from reset music tables.
        doc->DeleteContents();
        doc.reset();
        engine::ResetMusicTables();
    }

    // Program changes and device switches since start-up, in order.
    std::vector<std::string> Switches() const
    {
        std::vector<std::string> events;
        // The log is copied once and read from index m_startUp. rfind with position 0 is a prefix
        // test, so only entries beginning with program, open or close are kept and note traffic is
        // dropped.
        const std::vector<Entry> log = backend->Log();
        for (auto e = log.begin() + static_cast<std::ptrdiff_t>(m_startUp); e != log.end(); ++e)
            if (e->event.rfind("program", 0) == 0 || e->event.rfind("open", 0) == 0 || e->event.rfind("close", 0) == 0)
                events.push_back(e->event);
        return events;
    }

    // The port open now and the program it plays, read off the log.
    std::pair<std::string, std::string> Playing() const
    {
        // Reads the whole log, start-up included, and keeps the last open and the last program
        // seen; close entries are skipped. For example "open Port A", "program 25", "close Port
        // A", "open Port B", "program 25" yields Port B and "program 25"; substr(5) strips the
        // "open " prefix.
        std::string device, program;
        for (const Entry& e : backend->Log()) {
            if (e.event.rfind("open ", 0) == 0)
                device = e.event.substr(5);
            else if (e.event.rfind("program", 0) == 0)
                program = e.event;
        }
        return {device, program};
    }

private:
    // Log length right after start-up; Switches begins its scan at this index.
    std::size_t m_startUp = 0;
};

enum class Step { Test, ApplyNow, Flute, SteelGuitar, Piano, PortB };

// Each Step is one user action on the sheet. choose turns to the page, sets the combo index and
// then emits activated itself, because Qt emits activated only for user interaction and
// setCurrentIndex alone would not reach the sheet's handler. A failed ASSERT_NE returns only from
// the lambda.
void Do(OptionsSheet& sheet, Step step)
{
    const auto choose = [&](int page, int comboId, int entry) {
        auto* combo = platform::Control<QComboBox>(testsupport::Turn(sheet, page), comboId);
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(entry);
        emit combo->activated(entry);
    };
    switch (step) {
    case Step::Test: platform::ClickControl(testsupport::Turn(sheet, kSoundPage), id::kTest); break;
    case Step::ApplyNow: sheet.ApplyButton()->click(); break;
    // The entry index is the program the rows expect on the wire: Flute sends "program 73",
    // SteelGuitar "program 25" and Piano "program 0".
    case Step::Flute: choose(kSoundPage, id::kInstrument, 73); break;
    case Step::SteelGuitar: choose(kSoundPage, id::kInstrument, 25); break;
    case Step::Piano: choose(kSoundPage, id::kInstrument, 0); break;
    // Entry 1 of the output device list is Port B in these rows' expectations.
    case Step::PortB: choose(kMidiOutPage, id::kOutputDevice, 1); break;
    }
}

// Each row starts from a document playing program 25 on Port A. sent is what Switches records
// after start-up, and instrument is the document's m_nInstrument, which holds 3000 plus the
// program.
TEST(OptionsSound, TestApplyNowOkAndCancelLeaveTheOutputPlayingTheSetting)
{
    using S = Step;
    // Worked row "apply now, test another, cancel": Flute then Apply commits 3073 and sends
    // program 73, and Piano then Test sends program 0. Cancel then sends 73 again, because the
    // output returns to the applied setting, not to the start-up 25.
    struct Row {
        const char* what;
        std::vector<Step> steps;
        bool ok;
        std::vector<std::string> sent;
        int instrument;
        const char* device;
    };
    // clang-format off
    const Row rows[] = {
        {"test, cancel", {S::Flute, S::Test}, false, {"program 73", "program 25"}, 3025, "Port A"},
        {"cancel without test", {S::Flute}, false, {"program 25"}, 3025, "Port A"},
        {"OK", {S::Flute}, true, {"program 73"}, 3073, "Port A"},
        {"test, OK", {S::Flute, S::Test}, true, {"program 73", "program 73"}, 3073, "Port A"},
        {"apply now, cancel", {S::Flute, S::ApplyNow}, false, {"program 73"}, 3073, "Port A"},
        {"test, the old instrument again, OK", {S::Flute, S::Test, S::SteelGuitar}, true,
         {"program 73", "program 25"}, 3025, "Port A"},
        {"test, the old instrument again, cancel", {S::Flute, S::Test, S::SteelGuitar}, false,
         {"program 73", "program 25"}, 3025, "Port A"},
        {"apply now, test another, cancel", {S::Flute, S::ApplyNow, S::Piano, S::Test}, false,
         {"program 73", "program 0", "program 73"}, 3073, "Port A"},
        {"another device keeps the instrument", {S::PortB}, true,
         {"close Port A", "open Port B", "program 25"}, 3025, "Port B"},
        {"another device and instrument", {S::Flute, S::PortB}, true,
         {"program 73", "close Port A", "open Port B", "program 73"}, 3073, "Port B"},
        {"test, device, apply now, cancel", {S::Flute, S::Test, S::PortB, S::ApplyNow}, false,
         {"program 73", "program 73", "close Port A", "open Port B", "program 73"}, 3073, "Port B"},
    };
    // clang-format on
    for (const Row& row : rows) {
        // A fresh document per row keeps one row's log and settings out of the next.
        RecordedDocument rec;
        platform::ScriptedDialogRunner runner;
        const platform::ScopedDialogRunner scope(runner);
        // The script must be queued before OnToolsOptions, which opens the sheet and hands it to
        // the runner.
        runner.Expect([&](platform::Dialog& d) {
            auto& sheet = testsupport::AsOptionsSheet(d);
            for (const Step step : row.steps)
                Do(sheet, step);
            if (row.ok)
                platform::PressOk(d);
            else
                platform::PressCancel(d);
        });
        rec.doc->OnToolsOptions();
        // Waits until the output has logged everything queued, so the checks below see the last
        // program and device.
        rec.output->WaitIdle();

        EXPECT_EQ(runner.dialogsLeftOpen, 0) << row.what;
        EXPECT_EQ(rec.Switches(), row.sent) << row.what;
        EXPECT_EQ(rec.doc->m_nInstrument, row.instrument) << row.what;
        EXPECT_EQ(rec.doc->m_strMidiDevice, row.device) << row.what;
        // Whatever path the row took, the last open and program in the log must match the
        // settings: 3073 minus 3000 gives "program 73".
        EXPECT_EQ(rec.Playing(),
                  std::make_pair(std::string(row.device), "program " + std::to_string(row.instrument - 3000)))
            << row.what << ": the output plays what the settings say";
        // None of these paths shows the user a message.
        EXPECT_TRUE(rec.ui.messages.empty()) << row.what;
    }
}

TEST(OptionsSound, TestStrumsTheFirstChordFoundAtThePagesValues)
{
    RecordedDocument rec;
    // Gives the document chords, so Test has a first chord to strum; GetVoicing(0) below reads the
    // same chord.
    rec.doc->SearchNewChord(0x488, true);
    platform::ScriptedDialogRunner runner;
    const platform::ScopedDialogRunner scope(runner);
    runner.Expect([&](platform::Dialog& d) {
        auto& sheet = testsupport::AsOptionsSheet(d);
        platform::PropertyPage& sound = testsupport::Turn(sheet, kSoundPage);
        auto* velocity = platform::Control<QScrollBar>(sound, id::kVelocityBar);
        velocity->triggerAction(QAbstractSlider::SliderPageStepAdd);  // 69
        // These page steps give the 130 ms spacing and the 2400 ms duration that the expectation
        // below is built from.
        platform::Control<QScrollBar>(sound, id::kSeparationBar)->triggerAction(QAbstractSlider::SliderPageStepAdd);
        platform::Control<QScrollBar>(sound, id::kDurationBar)->triggerAction(QAbstractSlider::SliderPageStepSub);
        // Cleared just before Test, so the log holds only the strum.
        rec.backend->ClearLog();
        platform::ClickControl(sound, id::kTest);
        // Runs the recording output to 3000 ms, far enough for the 2400 ms note-offs to be logged
        // before Cancel.
        rec.RunTo(3000);
        platform::PressCancel(d);
    });
    rec.doc->OnToolsOptions();

    // Lowest string first, each sounding string at its slot of 130 ms, for 2400 ms.
    std::vector<Entry> expected;
    int firstNote = -1;
    const VoicingRow first = rec.doc->GetVoicing(0);
    // Slot 0 is string index 5, the lowest. A string marked kFretNotPlayed leaves its slot empty
    // instead of shifting the rest, so if index 5 is not played the first note sounds at 130 ms.
    for (int slot = 0; slot < 6; ++slot) {
        const int string = 5 - slot;
        const int fret = first[static_cast<std::size_t>(string)];
        if (fret == kFretNotPlayed)
            continue;
        // The sounding pitch is the string's tuning note plus the fret.
        const int note = rec.doc->m_abTuningNotes[static_cast<std::size_t>(string)] + fret;
        expected.push_back({130 * slot, "on " + std::to_string(note) + " 69"});
        if (firstNote < 0)
            firstNote = note;
    }
    // Only note-ons are compared, as whole entries, so the times, the order and velocity 69 must
    // all match.
    std::vector<Entry> ons;
    const std::vector<Entry> log = rec.backend->Log();
    for (const Entry& e : log)
        if (e.event.rfind("on ", 0) == 0)
            ons.push_back(e);
    EXPECT_EQ(ons, expected);
    // The first sounded note must go off exactly 2400 ms after it went on.
    const Entry firstOff{expected.front().ms + 2400, "off " + std::to_string(firstNote)};
    EXPECT_NE(std::find(log.begin(), log.end(), firstOff), log.end()) << "each note lasts the page's duration";
    // Cancel leaves the document's velocity at 64, though the page sent 69 while testing.
    EXPECT_EQ(rec.doc->m_nVelocity, 64) << "cancelled: the document keeps its own";
}

}  // namespace
