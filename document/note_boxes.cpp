/*
 * Converts between the tick states of the note boxes and a chord held as a pitch-class mask plus
 * flat-spelling flags, reading every box from kNoteBoxes. Mask and flags are built by ORing one
 * field of each ticked box. The reverse ticks one box per pitch class in the mask, choosing the
 * sharp or the flat twin by the flags.
 */
#include "document/note_boxes.h"

#include <bit>
#include <cstdint>

namespace notes {

namespace {

// One word of every ticked box, ORed together.
std::uint16_t OrOfTicked(const NoteChecks& checks, std::uint16_t NoteBox::*word)
{
    // The word pointer-to-member picks which 16-bit field of each ticked box is ORed. Twins share
    // one bit, so ticking both sets it once.
    std::uint16_t result = 0;
    for (std::size_t i = 0; i < kNoteBoxes.size(); ++i) {
        if (checks[i])
            result |= kNoteBoxes[i].*word;
    }
    return result;
}

}  // namespace

PitchClassMask MaskFromNoteChecks(const NoteChecks& checks)
{
    return OrOfTicked(checks, &NoteBox::bit);
}

FlatSpellingFlags FlatFlagsFromNoteChecks(const NoteChecks& checks)
{
    return OrOfTicked(checks, &NoteBox::flatFlag);
}

NoteChecks NoteChecksFromChord(PitchClassMask mask, FlatSpellingFlags flags)
{
    NoteChecks checks{};
    for (int i = 0; i < kNoteBoxCount; ++i) {
        const NoteBox& box = kNoteBoxes[static_cast<std::size_t>(i)];
        if (!(mask & box.bit))
            continue;
        const bool black = box.twin >= 0;
        // A flat box uses its own flag and a sharp box borrows its twin's. For example, A# (index
        // 1) takes Bb's 0x02. A natural has no flag.
        const FlatSpellingFlags flatFlag = box.flatFlag ? box.flatFlag
                                           : black      ? kNoteBoxes[static_cast<std::size_t>(box.twin)].flatFlag
                                                        : 0;
        const bool wantFlat = black && (flags & flatFlag);
        // A natural is always ticked. A black key's box is ticked only when that box being flat
        // matches wantFlat. For example, mask 0x002 with flags 0x02 ticks Bb, not A#.
        if (!black || (box.flatFlag != 0) == wantFlat)
            checks[static_cast<std::size_t>(i)] = 1;
    }
    return checks;
}

int CountNotes(const NoteChecks& checks)
{
    // Counts bits of the mask, so A# and Bb both ticked count as 1.
    return std::popcount(static_cast<unsigned>(MaskFromNoteChecks(checks)));
}

}  // namespace notes
