/*
 * Implements the document's start-up, closing and clearing, its MIDI opening, music lookups
 * through the engine, voicing search and Scratch Pad row access. The constructor builds the tables
 * and the fretboard notes. InitDocument must run once before most else: it stores the settings
 * object, copies settings into the document's fields through kCopiedSettings, bounds them, picks
 * the display size, and opens MIDI and the User Directory. Until then m_pMainFrame is null, so Exp
 * reads 0, OnCloseDocument writes nothing back and OnFileNew stops after emptying. OnCloseDocument
 * writes the copies back through the same table.
 */
#include "document/kvwin_doc.h"

#include <algorithm>
#include <vector>

#include "document/command_ids.h"
#include "document/display_sizes.h"
#include "document/midi_devices.h"
#include "document/midi_texts.h"
#include "document/persistent_settings.h"
#include "engine/chord_names.h"
#include "engine/chord_types.h"
#include "engine/voicings.h"
#include "kvmidi/results.h"

namespace {

// The settings the document works on a copy of: read at start-up and, all
// but the drawing mode, written back at close for the settings save.
struct CopiedSetting {
    std::int32_t PersistentSettings::*setting;
    int CKvwinDoc::*copy;
    // False only for m_nGraphx, whose document value stays out of the saved settings.
    bool writtenBack;
};
constexpr CopiedSetting kCopiedSettings[] = {
    {&PersistentSettings::m_nInstr, &CKvwinDoc::m_nInstrument, true},
    {&PersistentSettings::m_nVel, &CKvwinDoc::m_nVelocity, true},
    {&PersistentSettings::m_nDur, &CKvwinDoc::m_nDuration, true},
    {&PersistentSettings::m_nSep, &CKvwinDoc::m_nStrumDelay, true},
    {&PersistentSettings::m_nSnotes, &CKvwinDoc::m_nSnotes, true},
    {&PersistentSettings::m_nNotefret, &CKvwinDoc::m_nNotefret, true},
    {&PersistentSettings::m_nNocol, &CKvwinDoc::m_nNocol, true},
    {&PersistentSettings::m_nGraphx, &CKvwinDoc::m_nGraphx, false},
    {&PersistentSettings::m_nKvClrprev, &CKvwinDoc::m_nKvClrprev, true},
    {&PersistentSettings::m_nKvClrprevKvdgm, &CKvwinDoc::m_nKvClrprevKvdgm, true},
    {&PersistentSettings::m_nShtNames, &CKvwinDoc::m_nShtNames, true},
    {&PersistentSettings::m_nDeutsch, &CKvwinDoc::m_nDeutsch, true},
    {&PersistentSettings::m_nUdirLoc, &CKvwinDoc::m_nUdirLoc, true},
};

// An on/off setting; anything else reads as off.
constexpr engine::SettingRange kSwitchRange{0, 1, 0};

}  // namespace

CKvwinDoc::CKvwinDoc(Ports ports) : m_ports(ports)
{
    // The three tables are sized before BuildFretboardNotes fills the fret-note table from
    // m_awTuning, which its initializer already set to standard tuning.
    engine::ResetMusicTables();
    m_aFretNotes.Create(engine::kFretNoteRows, engine::kFretNoteCols);
    m_aVoicings.Create(engine::kVoicingRows, voicing::kWords);
    m_aScratchPad.Create(pad::kRows, pad::Words);
    BuildFretboardNotes();
    m_bStandardTuning = true;
    // Counted once here; ShowMidiError shows no box when the port reported no devices.
    m_nMidiDevCount = static_cast<int>(m_ports.midi->NumDevs());
}

CKvwinDoc::~CKvwinDoc()
{
    // The handler set in InitDocument captures this, so it is emptied before the document goes
    // away.
    m_ports.midi->SetOpenedHandler({});
}

void CKvwinDoc::InitDocument(PersistentSettings& frame)
{
    // Stored first, because FindMidiOutDevice and Exp below read through it.
    m_pMainFrame = &frame;

    for (const CopiedSetting& s : kCopiedSettings)
        this->*s.copy = frame.*s.setting;

    if (m_nDeutsch)
        SetNoteNames();

    FindMidiOutDevice();

    // Copies outside their range take the range's fallback, and the switches fall back to off; the
    // other copied settings are kept as read.
    m_nInstrument = engine::kInstrumentRange.OrFallback(m_nInstrument);
    m_nVelocity = engine::kVelocityRange.OrFallback(m_nVelocity);
    m_nDuration = engine::kDurationRange.OrFallback(m_nDuration);
    m_nStrumDelay = engine::kStrumDelayRange.OrFallback(m_nStrumDelay);
    m_nSnotes = kSwitchRange.OrFallback(m_nSnotes);
    m_nNotefret = kSwitchRange.OrFallback(m_nNotefret);
    m_nNocol = kSwitchRange.OrFallback(m_nNocol);
    // Only 16 and 32 are accepted; any other value becomes 32.
    if (m_nGraphx != 16 && m_nGraphx != 32)
        m_nGraphx = 32;

    // The size index comes from Exp(); it sets the size fields and the size box to that size's
    // chords per row.
    const int size = document::SizeIndexOfBits(Exp());
    SetSizeIndex(size);
    SetSizeCombo(document::kDisplaySizes[static_cast<std::size_t>(size)].perRow);

    // Every later open comes after this one.
    m_ports.midi->SetOpenedHandler(
        [this](std::uint32_t opened, std::uint32_t program) { ShowMidiOpened(opened, program); });
    OpenMidi();
    ReadUserDirectory();
}

void CKvwinDoc::FindMidiOutDevice()
{
    if (m_pMainFrame)
        m_strMidiDevice = m_pMainFrame->m_strMidiOutName;
    // A name that matches no listed device selects device 0.
    m_nMidiDevice = document::LastDeviceNamed(document::ListMidiDevices(*m_ports.midi), m_strMidiDevice).value_or(0);
}

void CKvwinDoc::ShowMidiError(const std::string& text) const
{
    // No box is shown when the port had no devices at construction, or when there is no error
    // text.
    if (m_nMidiDevCount != 0 && !text.empty())
        m_ports.ui->MessageBox(text);
}

void CKvwinDoc::ShowMidiOpened(std::uint32_t opened, std::uint32_t program) const
{
    ShowMidiError(document::MidiOpenErrorText(opened));
    // After a failed open the library keeps the program for the next open,
    // and its "nothing is open" would only repeat the first box.
    if (opened == kvmidi::kOk)
        ShowMidiError(document::MidiProgramChangeErrorText(program));
}

void CKvwinDoc::OpenMidi()
{
    // The program change is sent even when the open failed; ShowMidiOpened then shows only the
    // open's error.
    const std::uint32_t opened = m_ports.midi->Open(m_nMidiDevice);
    ShowMidiOpened(opened, m_ports.midi->ProgramChange(GetMidiProgram()));
}

void CKvwinDoc::OnCloseDocument()
{
    // Before start-up the copies still hold the constructor's values, which
    // must not overwrite the user's settings.
    if (!m_pMainFrame)
        return;
    PersistentSettings& frame = *m_pMainFrame;
    // The device name is saved along with every copied setting marked writtenBack.
    frame.m_strMidiOutName = m_strMidiDevice;
    for (const CopiedSetting& s : kCopiedSettings) {
        if (s.writtenBack)
            frame.*s.setting = this->*s.copy;
    }
}

bool CKvwinDoc::DeleteContents()
{
    // The User Directory is written before the session is emptied, so a failed write still closes
    // MIDI and empties the history; its result is returned after.
    const bool written = WriteUserDirectory();
    DeleteSessionContents();
    return written;
}

void CKvwinDoc::DeleteSessionContents()
{
    ResetHistory();
    m_ports.midi->Close();
    m_astrFonts.clear();
    // Otherwise the next initial update finds an empty list it thinks is complete.
    m_bFontsEnumerated = false;
}

bool CKvwinDoc::OnNewDocument()
{
    // Whether the User Directory was written is not passed on; a new document always succeeds.
    DeleteContents();
    return true;
}

void CKvwinDoc::OnFileNew()
{
    // A User Directory that could not be written stays as it is, for the
    // close to save, rather than read over.
    const bool written = DeleteContents();
    // Before start-up there is nothing to read back or reopen.
    if (!m_pMainFrame)
        return;
    if (written)
        ReadUserDirectory();
    OpenMidi();
}

const std::string& CKvwinDoc::GetNoteName(PitchClassMask mask, std::string& name, COLORREF& colour, int flags,
                                          bool pad) const
{
    return engine::GetNoteName(mask, name, colour, flags, pad, {m_wFlatFlags, m_nDeutsch != 0, m_nNocol != 0});
}

PitchClassMask CKvwinDoc::NoteNameToMask(const std::string& name)
{
    return engine::NoteNameToMask(name);
}

void CKvwinDoc::SetNoteNames()
{
    engine::SetNoteNames(m_nDeutsch != 0);
}

std::uint8_t CKvwinDoc::GetMidiProgram() const
{
    return engine::GetMidiProgram(m_nInstrument);
}

bool CKvwinDoc::GetChordName(PitchClassMask mask, std::string& name) const
{
    return engine::GetChordName(mask, name, m_listUserDir);
}

PitchClassMask CKvwinDoc::noteAt(int stringIndex, int fret) const
{
    // Only strings 0..5 and frets 0..20 are looked up; others give 0. The table holds one octave,
    // so fret 14 reads column 2, the same note as fret 2.
    if (stringIndex < 0 || stringIndex > 5 || fret < 0 || fret > 20)
        return 0;
    return *m_aFretNotes.At(static_cast<std::uint16_t>(stringIndex), static_cast<std::uint16_t>(fret % 12));
}

bool CKvwinDoc::BuildFretboardNotes()
{
    engine::BuildFretboardNotes(m_awTuning, m_aFretNotes);
    // The flag is set again on each build so it follows m_awTuning; the result is always true.
    m_bStandardTuning = engine::IsStandardTuning(m_awTuning);
    return true;
}

void CKvwinDoc::FindVoicings(PitchClassMask mask)
{
    // Bit 0 of Exp() gives the extra span, 0 or 1.
    m_nSpanExtra = static_cast<std::int16_t>(Exp() & 1);
    m_nPageCount = 0;
    m_nVoicingCount = engine::FindVoicings(m_aFretNotes, mask, m_nSpanExtra, m_aVoicings);
    // With voicings, the title is the chord name of m_wChordMask and the pages are recounted; with
    // none the title is emptied. Either way the search counts as done.
    if (m_nVoicingCount != 0) {
        GetChordName(m_wChordMask, m_strChordTitle);
        RecountPages();
    } else {
        m_strChordTitle.clear();
    }
    m_bSearched = true;
}

std::uint16_t CKvwinDoc::Exp() const
{
    // Reads 0 before start-up, and SetExp does nothing until then.
    return m_pMainFrame ? m_pMainFrame->m_wExp : 0;
}

void CKvwinDoc::SetExp(std::uint16_t exp)
{
    if (m_pMainFrame)
        m_pMainFrame->m_wExp = exp;
}

std::string CKvwinDoc::GetContextMenuItemText(int item) const
{
    // Only item 0 exists, matching GetContextMenuItemCount; any other item gives an empty text and
    // id 0.
    return item == 0 ? "Add Chord to User Directory" : std::string();
}

int CKvwinDoc::GetContextMenuItemId(int item) const
{
    return item == 0 ? cmd::AddChordToUserDirectory : 0;
}

ScratchPadChordRow CKvwinDoc::GetPadRow(int row) const
{
    ScratchPadChordRow chord;
    // Copies all eleven words of the row.
    for (std::uint16_t c = 0; c < pad::Words; ++c)
        chord.w[c] = *m_aScratchPad.At(static_cast<std::uint16_t>(row), c);
    return chord;
}

void CKvwinDoc::SetPadRow(int row, const ScratchPadChordRow& chord)
{
    for (std::uint16_t c = 0; c < pad::Words; ++c)
        *m_aScratchPad.At(static_cast<std::uint16_t>(row), c) = chord.w[c];
}

bool CKvwinDoc::MoveScratchPadChords(int first, int count, int before)
{
    // Only the first kMaxChords chords can move, even when m_nPadCount is larger; before may equal
    // that count to mean after the last chord.
    const int chords = std::min(m_nPadCount, pad::kMaxChords);
    if (first < 0 || first >= chords || count < 1 || count > chords - first || before < 0 || before > chords)
        return false;
    // A move back turns the rows from the place to the run's end so that the
    // run comes first; a move on turns those from the run to the place so
    // that the run comes last.
    int from = before, middle = first, to = first + count;
    // First 1, count 2, before 5: rows 1..4 become 3, 4, 1, 2. First 4, count 2, before 1: rows
    // 1..5 become 4, 5, 1, 2, 3.
    if (before > first + count) {
        from = first;
        middle = first + count;
        to = before;
    } else if (before >= first) {
        return true;
    }
    std::vector<ScratchPadChordRow> rows;
    for (int i = from; i < to; ++i)
        rows.push_back(GetPadRow(i));
    std::rotate(rows.begin(), rows.begin() + (middle - from), rows.end());
    for (int i = from; i < to; ++i)
        SetPadRow(i, rows[static_cast<std::size_t>(i - from)]);
    // Both name lists are rotated over the same span so each name stays with its chord.
    for (auto* names : {&m_astrPadNames, &m_astrPadNames2})
        std::rotate(names->begin() + from, names->begin() + middle, names->begin() + to);
    return true;
}

VoicingRow CKvwinDoc::GetVoicing(int row) const
{
    VoicingRow v;
    // Copies seven words: the six frets, then the window start.
    for (std::uint16_t c = 0; c < voicing::kWords; ++c)
        v[c] = *m_aVoicings.At(static_cast<std::uint16_t>(row), c);
    return v;
}
