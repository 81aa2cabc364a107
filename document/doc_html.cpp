/*
 * Saves the current chords, the Scratch Pad or the fretboard map as an applet HTML page, and loads
 * such a page back into the Scratch Pad. Saving asks the file-dialog port for a path named after
 * the page. It builds the page from the document and the main frame's settings, or from defaults
 * when there is no main frame, and reports a failed write with its reason. Loading reads no more
 * than the page size limit, parses the applet parameters and reports pages that left the Scratch
 * Pad unchanged. Both commands do nothing without a file-dialog port.
 */
#include <filesystem>
#include <sstream>

#include "document/file_dialog_port.h"
#include "document/html_page.h"
#include "document/kvwin_doc.h"
#include "document/persistent_settings.h"
#include "files/file_reader.h"
#include "files/file_writer.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileOpenError = "File open error";
constexpr const char* kPageNotSaved = "The page could not be saved to ";
// Each follows "Nothing was loaded from <file>: ".
constexpr const char* kNoChordsInPage = "it holds no chords";
constexpr const char* kFretboardPage = "it shows a fretboard map, which has no chords";

std::string NothingLoadedText(const std::string& path, const char* reason)
{
    return "Nothing was loaded from " + path + ": " + reason + ".\nThe Scratch Pad is unchanged.";
}

}  // namespace

// Save is offered for a non-empty Scratch Pad, for a chord display with voicings, and for the
// fretboard map whether or not there are voicings.
void CKvwinDoc::OnUpdateFileSaveAsHtml(CCmdUI& ui) const
{
    if (m_bScratchPadMode)
        ui.Enable(m_nPadCount != 0);
    else
        ui.Enable(m_nVoicingCount != 0 || !m_bChordDisplay);
}

void CKvwinDoc::OnFileSaveAsHtml()
{
    if (!m_ports.fileDialogs)
        return;
    // Used in place of the main frame's settings when there is none; the reference below is bound
    // to this local for the rest of the call.
    const PersistentSettings defaults;
    const PersistentSettings& settings = m_pMainFrame ? *m_pMainFrame : defaults;
    const std::optional<std::string> path = m_ports.fileDialogs->GetSavePath(
        document::HtmlDefaultNames(*this).fileName, document::kHtmlSuffix, document::kHtmlSaveFilter);
    if (!path)
        return;
    files::FileFailure why;
    if (!files::SaveFileReplacing(*path, document::buildHtmlPage(*this, settings), {}, &why))
        m_ports.ui->MessageBox(kPageNotSaved + *path + ": " + files::DescribeFailure(why) + ".",
                               ports::MessageIcon::Warning);
}

void CKvwinDoc::OnFileLoadHtmlToScratchPad()
{
    if (!m_ports.fileDialogs)
        return;
    const std::optional<std::string> path = m_ports.fileDialogs->GetOpenPath(document::kHtmlOpenFilter);
    if (!path)
        return;
    std::string bytes;
    files::FileFailure why;
    if (files::ReadRegularFile(*path, document::kMaxHtmlPageBytes, bytes, &why) != files::FileRead::Read) {
        const std::string reason = *path + ": " + files::DescribeFailure(why) + ".";
        m_ports.ui->MessageBox(std::string(kFileOpenError) + "\n" + reason, ports::MessageIcon::Warning);
        return;
    }
    std::istringstream in(std::move(bytes));
    document::ParsedPage page = document::parseAppletPage(in);
    // Set before the page is applied, so the Scratch Pad gets the file's stem as its second title.
    page.secondTitle = fs::path(*path).stem().string();
    switch (document::applyToScratchPad(*this, page)) {
    case document::PageLoad::Loaded: break;
    case document::PageLoad::NoChords:
        m_ports.ui->MessageBox(NothingLoadedText(*path, kNoChordsInPage), ports::MessageIcon::Warning);
        break;
    case document::PageLoad::Fretboard:
        m_ports.ui->MessageBox(NothingLoadedText(*path, kFretboardPage), ports::MessageIcon::Warning);
        break;
    }
}
