/*
 * Backs the library's free functions with one process-wide output built on first use; each
 * forwards its arguments and result unchanged.
 */
#include "kvmidi/kvmidi.h"

#include "kvmidi/fluid_backend.h"
#include "kvmidi/output.h"
#include "kvmidi/rtmidi_backend.h"

namespace kvmidi {

namespace {

std::vector<std::unique_ptr<Backend>> SystemBackends()
{
    // The order sets the device numbers: the snapshot lists each backend's devices in turn, so the
    // synth comes first when its soundfont is present.
    std::vector<std::unique_ptr<Backend>> backends;
    FluidSynthOptions synth;
    synth.openAside = true;
    backends.push_back(std::make_unique<FluidSynthBackend>(std::move(synth)));
    backends.push_back(std::make_unique<RtMidiBackend>());
    return backends;
}

Output& TheOutput()
{
    // Built once on the first call, and destroyed at exit, when its destructor closes whatever is
    // still open.
    static Output output(SystemBackends());
    return output;
}

}  // namespace

std::uint32_t KvMidiOpen(std::uint32_t deviceId)
{
    return TheOutput().Open(deviceId);
}

std::uint32_t KvMidiClose()
{
    return TheOutput().Close();
}

std::uint32_t KvMidiProgramChange(std::uint32_t program)
{
    return TheOutput().ProgramChange(program);
}

std::uint32_t KvMidiPlayNote(std::int32_t delayMs, std::uint32_t note, std::uint32_t velocity, std::int32_t durationMs)
{
    return TheOutput().PlayNote(delayMs, note, velocity, durationMs);
}

void KvMidiSetOpenedHandler(Output::OpenedHandler handler)
{
    TheOutput().SetOpenedHandler(std::move(handler));
}

std::uint32_t MidiOutGetNumDevs()
{
    return TheOutput().GetNumDevs();
}

std::uint32_t MidiOutGetDevCaps(std::uint32_t id, MidiOutCaps& caps)
{
    return TheOutput().GetDevCaps(id, caps);
}

}  // namespace kvmidi
