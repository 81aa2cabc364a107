/*
 * Drives printing, print preview and page setup for a Printable over one shared QPrinter. Each job
 * fills a fresh CPrintInfo through Prepare, which gives up when the printable declines or reports
 * no pages. The job's landscape flag then overrides the printer's orientation for that job only,
 * and the orientation from Page Setup is put back afterwards. Print and PrintPages clamp the
 * requested page range in RunJob. Every path draws through RenderPass, which calls
 * OnBeginPrinting, then OnPrepareDC and OnPrint for each page, then OnEndPrinting.
 */
#include "platform/print_driver.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

#include "platform/dialog_runner.h"
#include "platform/qt_surface.h"

namespace platform {

// The printer's orientation at construction counts as the setup orientation until PageSetup
// accepts another.
PrintDriver::PrintDriver(QPrinter& printer) : m_printer(printer), m_setupOrientation(printer.pageLayout().orientation())
{
}

bool PrintDriver::Prepare(Printable& printable, CPrintInfo& info)
{
    // Reset so no page count or flag from an earlier job carries over; the default max page of 0
    // makes Prepare fail unless the printable sets one.
    info = CPrintInfo{};
    return printable.OnPreparePrinting(info) && info.GetMaxPage() >= 1;
}

void PrintDriver::ApplyJobOrientation(const CPrintInfo& info)
{
    // A portrait job falls back to the setup orientation rather than forcing portrait.
    m_printer.setPageOrientation(info.m_bLandscape ? QPageLayout::Landscape : m_setupOrientation);
}

void PrintDriver::RestoreSetupOrientation()
{
    m_printer.setPageOrientation(m_setupOrientation);
}

bool PrintDriver::Print(Printable& printable, QWidget* parent)
{
    CPrintInfo info;
    if (!Prepare(printable, info))
        return false;
    ApplyJobOrientation(info);
    QPrintDialog dialog(&m_printer, parent);
    dialog.setMinMax(info.m_nMinPage, info.GetMaxPage());
    dialog.setFromTo(info.m_nMinPage, info.GetMaxPage());
    bool printed = false;
    if (dialogRunner().RunStandardDialog(dialog) == QDialog::Accepted) {
        // A range of 0 to 0 means every page: RunJob widens it to min..max, so choosing "All"
        // prints pages 1..5 of a five-page document.
        int from = 0;
        int to = 0;
        if (m_printer.printRange() == QPrinter::PageRange) {
            from = m_printer.fromPage();
            to = m_printer.toPage();
        }
        printed = RunJob(printable, info, from, to);
    }
    // Reached whether the dialog was accepted or cancelled, so a cancelled job still gives back
    // the setup orientation.
    RestoreSetupOrientation();
    return printed;
}

bool PrintDriver::PrintPreview(Printable& printable, QWidget* parent)
{
    CPrintInfo info;
    if (!Prepare(printable, info))
        return false;
    ApplyJobOrientation(info);
    QPrintPreviewDialog dialog(&m_printer, parent);
    // Each paint request renders from its own copy of info, so the page numbers one pass sets
    // never carry into the next.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        CPrintInfo pass = info;
        pass.m_bPreview = true;
        RenderPass(printable, *target, pass, pass.m_nMinPage, pass.GetMaxPage());
    });
    dialogRunner().RunStandardDialog(dialog);
    RestoreSetupOrientation();
    // True whatever the preview dialog returns; only a failed Prepare gives false.
    return true;
}

bool PrintDriver::PageSetup(QWidget* parent)
{
    // The dialog opens on the setup orientation, so what the user accepts there becomes the new
    // setup orientation.
    m_printer.setPageOrientation(m_setupOrientation);
    QPageSetupDialog dialog(&m_printer, parent);
    if (dialogRunner().RunStandardDialog(dialog) != QDialog::Accepted)
        return false;
    m_setupOrientation = m_printer.pageLayout().orientation();
    return true;
}

bool PrintDriver::PrintPages(Printable& printable, int from, int to)
{
    CPrintInfo info;
    if (!Prepare(printable, info))
        return false;
    ApplyJobOrientation(info);
    const bool printed = RunJob(printable, info, from, to);
    RestoreSetupOrientation();
    return printed;
}

bool PrintDriver::RunJob(Printable& printable, CPrintInfo& info, int from, int to)
{
    // Clamping to the printable's pages: with pages 1..5, a request of 3..10 prints 3..5, while
    // 7..9 becomes 7..5 and fails without printing.
    if (from <= 0 && to <= 0) {
        from = info.m_nMinPage;
        to = info.GetMaxPage();
    }
    from = std::max(from, info.m_nMinPage);
    to = std::min(to, info.GetMaxPage());
    if (from > to)
        return false;
    return RenderPass(printable, m_printer, info, from, to);
}

bool PrintDriver::RenderPass(Printable& printable, QPrinter& printer, CPrintInfo& info, int from, int to)
{
    QPainter painter;
    // When the painter cannot start on the printer, none of the printable's callbacks run.
    if (!painter.begin(&printer))
        return false;
    printable.OnBeginPrinting(info);
    const int dpiX = printer.logicalDpiX();
    const int dpiY = printer.logicalDpiY();
    for (int page = from; page <= to; ++page) {
        // A new page goes only between pages, never before the first.
        if (page != from)
            printer.newPage();
        info.m_nCurPage = page;
        // A fresh surface per page, as each page starts with the device's defaults.
        QtSurface surface(painter, Mapping::printer(dpiX, dpiY));
        printable.OnPrepareDC(surface, &info);
        printable.OnPrint(surface, info);
    }
    printable.OnEndPrinting(info);
    // The result is only whether the painter ended cleanly; the per-page drawing results are not
    // checked here.
    return painter.end();
}

}  // namespace platform
