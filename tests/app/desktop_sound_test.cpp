#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QCoreApplication>
#include <QTest>

#include "app_fixture.h"
#include "dialogs/search/search_sheet.h"
#include "dialogs/search/search_templates.h"
#include "document/command_ids.h"
#include "support/offline_synth.h"
#include "support/onsets.h"
#include "support/pulse_sink.h"
#include "support/scripted_dialog_runner.h"
#include "view/kvwin_view.h"
#include "view/view_geometry.h"

namespace {

using std::chrono::milliseconds;
using testsupport::PulseNullSink;

constexpr double kRate = PulseNullSink::kRate;
constexpr int kTakes = 3;
constexpr float kHeard = 1e-3f;  // -60 dBFS: the sound has begun

double Ms(std::size_t frames)
{
    return 1000.0 * static_cast<double>(frames) / kRate;
}

std::size_t Frames(double ms)
{
    return static_cast<std::size_t>(std::ceil(ms * kRate / 1000.0));
}

// The first frame of a recording that is heard, if any.
std::optional<std::size_t> FirstHeard(const testsupport::Recording& recording)
{
    const std::vector<float>& samples = recording.samples;
    const auto heard = std::find_if(samples.begin(), samples.end(), [](float s) { return std::fabs(s) > kHeard; });
    if (heard == samples.end())
        return std::nullopt;
    return static_cast<std::size_t>(heard - samples.begin()) / static_cast<std::size_t>(recording.channels);
}

double Dbfs(float peak)
{
    return 20.0 * std::log10(std::max(peak, 1e-10f));
}

// CI sets it: there the test must run, not skip.
bool AudioRequired()
{
    const char* required = std::getenv("TONALITH_REQUIRE_AUDIO");
    return required && std::string(required) == "1";
}

// What the sink heard, measured.
struct Take {
    std::size_t firstSound = 0;  // frames
    std::size_t lastSound = 0;
    float peak = 0;
    double dropoutMs = 0;  // runs of digital silence inside the sound: the machine fell behind
    std::vector<float> mono;
};

Take Measure(const std::vector<float>& stereo)
{
    Take take;
    const std::size_t frames = stereo.size() / 2;
    take.mono.resize(frames);
    bool heard = false;
    for (std::size_t i = 0; i < frames; ++i) {
        const float left = stereo[2 * i], right = stereo[2 * i + 1];
        take.mono[i] = 0.5f * (left + right);
        const float level = std::max(std::fabs(left), std::fabs(right));
        take.peak = std::max(take.peak, level);
        if (level > kHeard && !heard) {
            heard = true;
            take.firstSound = i;
        }
        if (level > 1e-4f)
            take.lastSound = i;
    }
    std::size_t run = 0;
    for (std::size_t i = take.firstSound; heard && i <= take.lastSound; ++i) {
        if (stereo[2 * i] == 0.0f && stereo[2 * i + 1] == 0.0f) {
            ++run;
            continue;
        }
        if (run >= 48)
            take.dropoutMs += Ms(run);
        run = 0;
    }
    return take;
}

// The sound of each note alone from the built-in synth rendered offline,
// from its first sample on.
std::vector<std::vector<float>> NoteSounds(const std::vector<int>& keys, std::uint32_t program, std::uint32_t velocity)
{
    std::vector<std::vector<float>> sounds;
    for (const int key : keys) {
        testsupport::OfflineSynthOutput synth;
        EXPECT_EQ(synth.output->GetNumDevs(), 1u);
        EXPECT_EQ(synth.output->Open(0), kvmidi::kOk);
        EXPECT_EQ(synth.output->ProgramChange(program), kvmidi::kOk);
        testsupport::SynthProbe probe(synth.backend->LastEngine()->Synth(), kvmidi::kSynthSampleRate, true);
        EXPECT_EQ(synth.output->PlayNote(0, static_cast<std::uint32_t>(key), velocity, 2500), kvmidi::kOk);
        probe.Render(400);
        const std::vector<float>& all = probe.Samples();
        const auto start = std::find_if(all.begin(), all.end(), [](float s) { return s != 0.0f; });
        sounds.emplace_back(start, all.end());
    }
    return sounds;
}

// The real main window on the desktop's PulseAudio server, with the
// built-in synth behind it, playing into a null sink of the test's own.
class DesktopSound : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        std::string problem;
        if (!testsupport::OfflineSynthOutput::SoundfontInstalled())
            problem = std::string("no soundfont at ") + kvmidi::kDefaultSoundfont;
        else {
            m_sink = std::make_unique<PulseNullSink>("tonalith_test_" + std::to_string(getpid()));
            problem = m_sink->Problem();
        }
        if (!problem.empty()) {
            if (AudioRequired())
                FAIL() << problem;
            GTEST_SKIP() << problem;
        }
        // Every stream of this process, the synth's included, plays into that
        // sink, with room on the server for 200 ms of sound: a busy machine
        // then delays the synth's sound rather than dropping it.
        m_sink->MakeDefault();
        setenv("PULSE_LATENCY_MSEC", "200", 1);
        useSystemMidi = true;
    }

    void TearDown() override
    {
        AppFixture::TearDown();
        m_sink.reset();
        unsetenv("PULSE_SINK");
        unsetenv("PULSE_LATENCY_MSEC");
    }

    // The viewport pixel of the point u, v units into cell i of the page.
    QPoint At(int i, int u, int v)
    {
        CKvwinView& view = *GetApp().View();
        const int n = view::GridDimension(Doc());
        const int s = Doc().m_nScale;
        Point logical{((i % n) * view::kCellWidth + u) * s, -((i / n) * view::kChordRowHeight + v) * s};
        view.Dpi().SetScaling(true);
        view.Dpi().ScalePoint(logical);
        const Point p = platform::Mapping::screen(view.GetDeviceScrollPosition()).lpToDp(logical);
        return {p.x, p.y};
    }

    // C major through the Notes page, as the user asks for it.
    void SearchCMajor()
    {
        runner.Expect([](platform::Dialog& d) {
            auto& notes = dynamic_cast<dialogs::SearchSheet&>(d).Notes();
            for (int box : {4, 10, 14})  // C, E, G
                QTest::mouseClick(
                    platform::Control<QCheckBox>(notes, dialogs::kNoteBoxIds[static_cast<std::size_t>(box)]),
                    Qt::LeftButton);
            platform::PressOk(d);
        });
        Frame().Commands().Action(cmd::SearchTonalith)->trigger();
    }

    // The notes voicing i sounds, lowest string first, as a strum plays them.
    std::vector<int> VoicingNotes(int i)
    {
        std::vector<int> keys;
        for (int string = 6; string >= 1; --string) {
            const int fret =
                *Doc().m_aVoicings.At(static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(string - 1));
            if (fret != 21)
                keys.push_back(Doc().m_abTuningNotes[static_cast<std::size_t>(string - 1)] + fret);
        }
        return keys;
    }

    std::unique_ptr<PulseNullSink> m_sink;
};

TEST_F(DesktopSound, ClickedChordIsHeardOnTimeAndFallsSilentWhenTheWindowCloses)
{
    for (int attempt = 1; attempt <= kTakes; ++attempt) {
        ASSERT_TRUE(m_sink->StartRecording()) << "parec recorded nothing from " << m_sink->Name() << ".monitor";
        Start();
        // The synth loads aside; a box about it would come when it is done.
        ASSERT_TRUE(WaitForMidiOpen());
        QCoreApplication::processEvents();
        ASSERT_TRUE(runner.messages.empty()) << runner.messages.front().text.toStdString();
        SearchCMajor();
        ASSERT_EQ(Doc().m_wChordMask, 0x488);
        const std::vector<int> keys = VoicingNotes(1);
        ASSERT_EQ(keys.size(), 6u) << "the second C major diagram sounds six strings";

        QTest::mouseClick(GetApp().View()->viewport(), Qt::LeftButton, {}, At(1, 21, 40));
        const auto clicked = std::chrono::steady_clock::now();
        // What is measured: the window stays open for 1 s of the strum's 2.5 s
        // notes, so the sound must end when it closes, not when they end.
        QTest::qWait(1000);
        Stop();
        const double heldMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - clicked).count();
        // The recording goes on until it holds half a second past the latest
        // end of the sound accepted below, however far the recorder lags: a
        // sound that went on after the close cannot end unseen.
        const double acceptedMs = heldMs + 150.0;
        const bool recordedPast = QTest::qWaitFor(
            [&] {
                return m_sink->Inspect([&](const testsupport::Recording& r) {
                    const std::optional<std::size_t> first = FirstHeard(r);
                    return first && r.Frames() > *first + Frames(acceptedMs + 500.0);
                });
            },
            10000);
        const Take take = Measure(m_sink->StopRecording());

        ASSERT_GT(take.peak, kHeard) << "nothing reached the sink";
        ASSERT_TRUE(recordedPast) << "the recording ended " << Ms(take.mono.size()) - Ms(take.firstSound)
                                  << " ms after the sound began";
        if (take.dropoutMs > 0 && attempt < kTakes) {
            std::cout << "take " << attempt << ": the sound server dropped " << take.dropoutMs
                      << " ms of sound; again\n";
            continue;
        }
        EXPECT_EQ(take.dropoutMs, 0.0) << "the sound server dropped sound in every take: is the machine busy?";

        const double peakDbfs = Dbfs(take.peak);
        EXPECT_GE(peakDbfs, -12.0);
        EXPECT_LE(peakDbfs, -3.0);

        const std::size_t from = take.firstSound > 480 ? take.firstSound - 480 : 0;
        const std::vector<std::size_t> starts = testsupport::NoteStartsInRecording(take.mono, NoteSounds(keys, 25, 64),
                                                                                   from, take.firstSound + 12000, 1920);
        std::cout << "peak " << peakDbfs << " dBFS; onsets (ms after the first):";
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const double onset = Ms(starts[i]) - Ms(starts[0]);
            std::cout << " " << onset;
            EXPECT_NEAR(onset, 30.0 * static_cast<double>(i), 3.0) << "string " << i << " of the strum";
        }
        const double soundMs = Ms(take.lastSound) - Ms(take.firstSound);
        std::cout << "; heard for " << soundMs << " ms of the " << heldMs << " ms before the close\n";

        // Still sounding when the window closed, silent from then on; the
        // server's buffer puts the sound's start up to 200 ms after the click.
        EXPECT_GT(soundMs, heldMs - 400.0);
        EXPECT_LT(soundMs, acceptedMs) << "the sound went on after the window closed";
        return;
    }
}

}  // namespace

namespace {

// The built-in synth loads while the window is up: with or without a sound
// server, whatever the user does meanwhile ends cleanly.
struct SynthLoad : AppFixture {
    void SetUp() override
    {
        AppFixture::SetUp();
        if (!testsupport::OfflineSynthOutput::SoundfontInstalled())
            GTEST_SKIP() << "no soundfont at " << kvmidi::kDefaultSoundfont;
        useSystemMidi = true;
    }
};

TEST_F(SynthLoad, TheWindowClosedDuringTheLoadEndsCleanly)
{
    const std::vector<std::pair<const char*, std::function<void()>>> rows = {
        {"at once", [] {}},
        {"after the first events", [] { QCoreApplication::processEvents(); }},
        {"after File New", [this] { Frame().Commands().Action(cmd::FileNew)->trigger(); }},
    };
    for (const auto& [what, before] : rows) {
        Start();
        before();
        const auto started = std::chrono::steady_clock::now();
        Stop();
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << what;
        QCoreApplication::processEvents();
        EXPECT_TRUE(runner.messages.empty()) << what << ": " << runner.messages.front().text.toStdString();
    }
}

// With no sound server the box that says so comes once, when the load ends.
TEST_F(SynthLoad, NoAudioOutputIsSaidOnceWhenTheLoadEnds)
{
    const char* server = std::getenv("PULSE_SERVER");
    const std::string saved = server ? server : "";
    setenv("PULSE_SERVER", "unix:/nonexistent/pulse/native", 1);
    Start();
    EXPECT_TRUE(WaitForMidiOpen());
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    if (server)
        setenv("PULSE_SERVER", saved.c_str(), 1);
    else
        unsetenv("PULSE_SERVER");
    if (runner.messages.empty())
        GTEST_SKIP() << "an audio output started without the sound server";
    ASSERT_EQ(runner.messages.size(), 1u);
    EXPECT_EQ(runner.messages.front().text, QStringLiteral("Midi: The built-in synthesizer found no audio output."));
}

}  // namespace
