/*
 * Stands in for a MIDI output backend in tests. ListDevices takes a snapshot of the configured
 * names, Open wraps a logging Sink in a ScheduledDevice, and every sink call appends a
 * time-stamped text entry to one shared log. Tests can rename devices, force an open error, make
 * program changes fail, or hold every Open until ReleaseOpens.
 */
#include "tests/support/recording_backend.h"

#include "kvmidi/clock.h"
#include "kvmidi/midi_sink.h"
#include "kvmidi/scheduler.h"

namespace kvmidi {

namespace {

// Milliseconds since the clock's epoch, the time stamp of a logged event.
std::int64_t MillisecondsOf(Clock::TimePoint t)
{
    // duration_cast truncates, so a point 2.9 ms past the epoch logs as 2.
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

}  // namespace

class RecordingBackend::Sink : public MidiSink {
public:
    Sink(RecordingBackend& owner, const Clock& clock, std::string name)
        : m_owner(owner), m_clock(clock), m_name(std::move(name))
    {
        Log("open " + m_name);
    }
    ~Sink() override { Log("close " + m_name); }

    void NoteOn(std::uint8_t note, std::uint8_t velocity) override
    {
        Log("on " + std::to_string(note) + " " + std::to_string(velocity));
    }
    void NoteOff(std::uint8_t note) override { Log("off " + std::to_string(note)); }
    bool Program(std::uint8_t program) override
    {
        // A failed program change leaves no entry, so the log shows it as never sent.
        if (m_owner.m_sendsFail)
            return false;
        Log("program " + std::to_string(program));
        return true;
    }
    void AllNotesOff() override { Log("cc 123"); }

private:
    // Stamped by the clock given to Open, so entries follow that clock's time rather than the wall
    // clock.
    void Log(std::string event) { m_owner.Append(MillisecondsOf(m_clock.Now()), std::move(event)); }

    RecordingBackend& m_owner;
    const Clock& m_clock;
    std::string m_name;
};

RecordingBackend::RecordingBackend(std::vector<std::string> names) : m_names(std::move(names)) {}

std::vector<MidiOutCaps> RecordingBackend::ListDevices()
{
    std::lock_guard lock(m_mutex);
    // Open indexes this snapshot, not m_names: a SetNames after listing counts only from the next
    // ListDevices, and before any listing every Open returns kBadDeviceId.
    m_listed = m_names;
    return MidiPortCaps(m_listed);
}

std::uint32_t RecordingBackend::Open(std::size_t index, const Clock& clock, std::unique_ptr<Device>& device)
{
    std::string name;
    {
        std::unique_lock lock(m_mutex);
        // Waits before checking the index and result, so a held open sees them as they are when it
        // is released.
        m_released.wait(lock, [this] { return !m_held; });
        if (index >= m_listed.size())
            return kBadDeviceId;
        if (m_openResult != kOk)
            return m_openResult;
        name = m_listed[index];
    }
    // Built outside the lock: the Sink's constructor logs "open <name>" through Append, which
    // locks m_mutex again.
    device = std::make_unique<ScheduledDevice>(std::make_unique<Sink>(*this, clock, std::move(name)), clock);
    return kOk;
}

bool RecordingBackend::SlowToOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_slow;
}

void RecordingBackend::HoldOpens()
{
    std::lock_guard lock(m_mutex);
    // m_slow stays set after ReleaseOpens, which clears only m_held.
    m_slow = m_held = true;
}

void RecordingBackend::ReleaseOpens()
{
    // Notified under the lock: once the open it lets go has returned, the
    // backend may be destroyed with its output.
    std::lock_guard lock(m_mutex);
    m_held = false;
    m_released.notify_all();
}

void RecordingBackend::SetNames(std::vector<std::string> names)
{
    std::lock_guard lock(m_mutex);
    m_names = std::move(names);
}

void RecordingBackend::SetOpenResult(std::uint32_t code)
{
    std::lock_guard lock(m_mutex);
    m_openResult = code;
}

void RecordingBackend::SetSendsFail(bool fail)
{
    m_sendsFail = fail;
}

std::vector<RecordingBackend::Entry> RecordingBackend::Log() const
{
    std::lock_guard lock(m_mutex);
    // A copy, so a test can read it while devices keep logging.
    return m_log;
}

void RecordingBackend::ClearLog()
{
    std::lock_guard lock(m_mutex);
    m_log.clear();
}

void RecordingBackend::Append(std::int64_t ms, std::string event)
{
    std::lock_guard lock(m_mutex);
    m_log.push_back({ms, std::move(event)});
}

}  // namespace kvmidi
