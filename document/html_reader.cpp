/*
 * Reads a saved chord applet page back into Scratch Pad chords. parseAppletPage removes a trailing
 * CR from each of up to kMaxLines lines, decodes it and hands it to a PageReader. The PageReader
 * waits for a line holding the title, then picks the numbered info and chname parameters into a
 * ParsedPage. The first info parameter fixes the record form, and the count of its records fixes
 * the row length that places every later info and chname parameter. applyToScratchPad then copies
 * the leading run of parsed chords, their names and the title into the document, or reports a
 * fretboard page or a page without chords and leaves the document alone.
 */
#include "document/html_page.h"

#include <array>

#include "document/display_sizes.h"
#include "document/text_decoding.h"

namespace {

constexpr int kMaxLines = 2000;
constexpr std::size_t kTitleLength = 30;
// A name whose UTF-8 length reaches this many code points is dropped whole, not cut.
constexpr std::size_t kNameTooLong = 29;
// Records are read at fixed offsets: character 1 is the position, 2..6 are the string offsets,
// 8..13 are the spelling codes and, in the longer form, 14..19 are the attributes.
constexpr std::size_t kRecordSize = 20;
constexpr std::size_t kOlderRecordSize = 14;  // without the attribute digits
// A full Scratch Pad at three a row, one parameter a row.
constexpr int kMaxParams = pad::kMaxChords / document::kThreeARow.perRow;
constexpr int kMaxPerRow = document::kSixARow.perRow;

// Gives 0..15 for a hex digit of either case and -1 for anything else.
int HexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

// Folds the digits most significant first, four bits each, so "1A" gives 26. An empty view gives
// 0, and any non-hex digit gives no value.
std::optional<std::uint32_t> HexNumber(std::string_view digits)
{
    std::uint32_t value = 0;
    for (char ch : digits) {
        const int digit = HexValue(ch);
        if (digit < 0)
            return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}

// The number 1..12 of a parameter line that begins with `prefix` ("<param
// name=\"info", ...) followed by the number and the closing quote; 0 otherwise.
int ParamNumber(std::string_view line, std::string_view prefix)
{
    if (line.size() < prefix.size() + 2 || line.substr(0, prefix.size()) != prefix)
        return 0;
    int number = 0;
    std::size_t at = prefix.size();
    for (; at < line.size() && at < prefix.size() + 2 && line[at] >= '0' && line[at] <= '9'; ++at)
        number = number * 10 + (line[at] - '0');
    // One or two digits must be read, the first not 0, and the next character must be the quote.
    // So info12" gives 12, while info07", info123" and info" give 0.
    if (at == prefix.size() || line[prefix.size()] == '0' || at >= line.size() || line[at] != '"')
        return 0;
    return number >= 1 && number <= kMaxParams ? number : 0;
}

// The text between value=" and the next "> of the line.
std::optional<std::string_view> ParamValue(std::string_view line, std::size_t from)
{
    constexpr std::string_view kValue = "value=\"";
    std::size_t start = line.find(kValue, from);
    if (start == std::string_view::npos)
        return std::nullopt;
    start += kValue.size();
    const std::size_t end = line.find("\">", start);
    if (end == std::string_view::npos)
        return std::nullopt;
    return line.substr(start, end - start);
}

// record always holds at least kOlderRecordSize characters, as ReadInfo cuts it. A position digit
// below 1 or bad offset digits reject the whole record.
std::optional<ScratchPadChordRow> ParseRecord(std::string_view record, bool older)
{
    const int position = HexValue(record[1]);
    const std::optional<std::uint32_t> offsets = HexNumber(record.substr(2, 5));
    if (position < 1 || !offsets)
        return std::nullopt;
    ScratchPadChordRow row;
    const int base = position - 2;
    for (int s = 0; s < 6; ++s) {
        // Each string takes three bits, string 1 lowest. Offset 0 means not played; otherwise the
        // fret is position - 2 + offset, so position 1 with offset 1 gives the open string and
        // position 5 with offset 3 gives fret 6. Frets outside 0..20 also read as not played.
        const int offset = static_cast<int>(*offsets >> (3 * s) & 7);
        const int fret = base + offset;
        row.w[static_cast<std::size_t>(s)] =
            offset == 0 || fret < 0 || fret > 20 ? kFretNotPlayed : static_cast<std::uint16_t>(fret);
    }
    row.w[pad::BaseFret] = static_cast<std::uint16_t>(position);
    row.w[pad::FlatFlags] = document::SpellingFlagsFromHtmlCodes(record.substr(8, 6));
    // Older records have no attribute digits and leave both attribute words zero; bad attribute
    // digits reject the record.
    if (!older) {
        const std::optional<std::uint32_t> attributes = HexNumber(record.substr(14, 6));
        if (!attributes)
            return std::nullopt;
        row.w[pad::AttributesHigh] = static_cast<std::uint16_t>(*attributes >> 16 & 0x7FFF);
        row.w[pad::AttributesLow] = static_cast<std::uint16_t>(*attributes & 0xFFFF);
    }
    return row;
}

std::string PadName(std::string_view text)
{
    std::string name = document::UnescapeHtml(text);
    // Unescaped first, so the length counts the characters as shown.
    return document::utf8Length(name) >= kNameTooLong ? std::string() : name;
}

// Keeps the state shared across lines: which parameters are still unread, the record form set by
// info1, and the row length it fixed.
class PageReader {
public:
    explicit PageReader(document::ParsedPage& page) : m_page(page) {}

    // False once the page says no more is to be read.
    bool Line(std::string_view line)
    {
        // Until a title line is seen every line goes to ReadTitle only, so parameters above the
        // title are ignored.
        if (!m_page.hasTitle) {
            ReadTitle(line);
            return true;
        }
        // Only the first info line of each number counts; its pending flag clears even when the
        // line has no readable value.
        if (const int k = ParamNumber(line, "<param name=\"info"); k != 0 && m_infoPending[k]) {
            m_infoPending[k] = false;
            // The value is searched from just past the name's closing quote: 19 characters in for
            // info1..info9, 20 for info10 and on.
            if (const auto value = ParamValue(line, 19 + (k > 9 ? 1 : 0)))
                return ReadInfo(k, *value);
            return true;
        }
        if (const int k = ParamNumber(line, "<param name=\"chname"); k != 0 && m_namesPending[k]) {
            m_namesPending[k] = false;
            // As for info, 21 characters in for chname1..chname9 and 22 for the two-digit numbers.
            if (const auto value = ParamValue(line, 21 + (k > 9 ? 1 : 0)))
                ReadNames(k, *value);
        }
        return true;
    }

private:
    void ReadTitle(std::string_view line)
    {
        const std::size_t open = line.find("<title>");
        // Both tags must be on one line. A close tag before the title text still marks the title
        // found, with an empty title.
        const std::size_t close = line.find("</title>");
        if (open == std::string_view::npos || close == std::string_view::npos)
            return;
        m_page.hasTitle = true;
        // 7 is the length of <title>; the text is unescaped, then cut to kTitleLength code points.
        const std::size_t start = open + 7;
        if (close >= start)
            m_page.title =
                document::utf8Prefix(document::UnescapeHtml(line.substr(start, close - start)), kTitleLength);
    }

    bool ReadInfo(int k, std::string_view value)
    {
        std::size_t at = 0;
        int index = 0;
        if (k == 1) {
            if (value.size() < 3)
                return true;
            // The third character is a flag digit. Bit 2 marks a fretboard page, which ends
            // reading at once. Bit 8 clear selects the older 14-character records, which start
            // right after the flag.
            const int flag = HexValue(value[2]);
            if (flag < 0)
                return true;
            m_page.hasInfo1 = true;
            if (flag & 2) {
                m_page.fretboard = true;
                return false;
            }
            m_older = (flag & 8) == 0;
            at = 3;
        } else {
            // Later rows are placed by the length of the first one.
            if (m_perRow == 0)
                return true;
            // With 4 chords a row, info3 fills from chord 8. info1 must come earlier in the page,
            // because this parameter is never read again.
            index = (k - 1) * m_perRow;
        }
        const std::size_t size = m_older ? kOlderRecordSize : kRecordSize;
        int taken = 0;
        // Records are taken until the pad is full, fewer than one record's characters remain, or a
        // record fails to parse; the rest of the parameter is then dropped.
        for (; index < pad::kMaxChords && value.size() - at >= size; at += size, ++index, ++taken) {
            const auto row = ParseRecord(value.substr(at, size), m_older);
            if (!row)
                break;
            m_page.chords[static_cast<std::size_t>(index)] = *row;
        }
        // A first row longer than kMaxPerRow leaves the row length 0, so no later parameter is
        // placed.
        if (k == 1 && taken <= kMaxPerRow)
            m_perRow = taken;
        return true;
    }

    // Each item follows a caret as name~name2 and takes the next chord from first on. Text before
    // the first caret is ignored, and an item without a tilde still uses up its chord. With 3 a
    // row, chname2 = ^C~maj^Dm~ names chord 3 C and maj, and chord 4 Dm with an empty second name.
    void ReadNames(int k, std::string_view value)
    {
        // Without a row length only the first parameter has a place.
        if (m_perRow == 0 && k != 1)
            return;
        const int first = m_perRow * (k - 1);
        // Before a row length is known, chname1 names up to kMaxPerRow chords.
        const int end = m_perRow == 0 ? kMaxPerRow : m_perRow * k;
        std::size_t caret = value.find('^');
        for (int i = first; i < end && i < pad::kMaxChords && caret != std::string_view::npos; ++i) {
            const std::size_t next = value.find('^', caret + 1);
            const std::string_view item =
                value.substr(caret + 1, next == std::string_view::npos ? std::string_view::npos : next - caret - 1);
            caret = next;
            const std::size_t tilde = item.find('~');
            if (tilde == std::string_view::npos)
                continue;
            m_page.names[static_cast<std::size_t>(i)] =
                document::ParsedPadNames{PadName(item.substr(0, tilde)), PadName(item.substr(tilde + 1))};
        }
    }

    document::ParsedPage& m_page;
    // Index 0 is no parameter; each of 1..12 is read once.
    std::array<bool, kMaxParams + 1> m_infoPending = PendingParams();
    std::array<bool, kMaxParams + 1> m_namesPending = PendingParams();
    static constexpr std::array<bool, kMaxParams + 1> PendingParams()
    {
        std::array<bool, kMaxParams + 1> pending{};
        for (std::size_t k = 1; k < pending.size(); ++k)
            pending[k] = true;
        return pending;
    }
    // Set only by info1; until then the longer records are assumed.
    bool m_older = false;
    // Chords per row as counted in info1. It is 0 until then, and stays 0 when that count was 0 or
    // over kMaxPerRow.
    int m_perRow = 0;
};

}  // namespace

namespace document {

// Counts only the leading run of parsed chords: a gap at chord 2 gives 2 even when later chords
// parsed.
int ParsedPage::ChordCount() const
{
    int count = 0;
    while (count < pad::kMaxChords && chords[static_cast<std::size_t>(count)])
        ++count;
    return count;
}

ParsedPage parseAppletPage(std::istream& in)
{
    ParsedPage page;
    PageReader reader(page);
    std::string raw;
    // Reading stops after kMaxLines lines, or earlier when the reader returns false for a
    // fretboard page.
    for (int lines = 0; lines < kMaxLines && std::getline(in, raw); ++lines) {
        // As text mode reads it: CR LF is a line end, a lone CR stays.
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        if (!reader.Line(DecodeFileLine(raw)))
            break;
    }
    return page;
}

PageLoad applyToScratchPad(CKvwinDoc& doc, const ParsedPage& page)
{
    // A fretboard page, or a page without a title or without chords, leaves the document
    // untouched.
    if (page.fretboard)
        return PageLoad::Fretboard;
    const int count = page.ChordCount();
    if (!page.hasTitle || count == 0)
        return PageLoad::NoChords;

    doc.ClearScratchPad();
    doc.m_strPadTitle = page.title;
    doc.m_strPadTitle2 = page.secondTitle;
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        ScratchPadChordRow row = *page.chords[at];
        const ParsedPadNames names = page.names[at].value_or(ParsedPadNames{});
        // The name flag comes from the page's names and replaces whatever the parsed row held; a
        // chord without names gets two empty names.
        row.w[pad::NameShown] = !names.name.empty() || !names.name2.empty() ? 1 : 0;
        doc.SetPadRow(i, row);
        doc.m_astrPadNames[at] = names.name;
        doc.m_astrPadNames2[at] = names.name2;
    }
    doc.SetScratchPadCount(count);
    doc.GetPorts().ui->UpdateAllViews();
    doc.UpdateStatusLine();
    return PageLoad::Loaded;
}

}  // namespace document
