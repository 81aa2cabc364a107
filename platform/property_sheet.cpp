/*
 * Shows a tabbed property sheet of template-built pages with OK, Cancel and an optional Apply
 * button. A page builds its controls the first time it is activated. Changing tabs first asks the
 * page being left to validate through OnKillActive, and only then activates the new one, which
 * reloads its controls. OK and Apply validate the active page and then call OnApply on each
 * created page. Apply is enabled while any page reports itself modified through SetModified. When
 * the sheet is larger than the screen, FitToScreen wraps each page in a scroll area sized to fit.
 */
#include "platform/property_sheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/dialog_fit.h"
#include "platform/dialog_keys.h"

namespace platform {

// Size and font come from the template before any control exists, so the sheet can size itself
// before pages are created.
PropertyPage::PropertyPage(const DialogTemplate& dialog, QWidget* parent) : QWidget(parent), TemplateHost(*this, dialog)
{
    setMinimumSize(TemplateBuilder::DialogSize(dialog));
    setFont(TemplateBuilder::TemplateFont(dialog));
}

void PropertyPage::Create()
{
    // Activate calls this on every activation; only the first call builds, binds and initialises.
    if (m_created)
        return;
    m_created = true;
    BuildControls();
    BindControls();
    OnInitDialog();
}

void PropertyPage::SetModified(bool modified)
{
    m_modified = modified;
    if (m_sheet)
        m_sheet->PageModified();
}

bool PropertyPage::OnInitDialog()
{
    // Loads the controls from the bound data.
    UpdateData(false);
    return true;
}

bool PropertyPage::OnSetActive()
{
    // The first activation follows Create, whose OnInitDialog already loaded the controls; each
    // later activation reloads them from the data.
    if (m_firstSetActive)
        m_firstSetActive = false;
    else
        UpdateData(false);
    return true;
}

bool PropertyPage::OnKillActive()
{
    // A false result keeps this page active: SetActivePage, OK and Apply all stop on it.
    return UpdateData(true);
}

bool PropertyPage::OnApply()
{
    OnOK();
    return true;
}

PropertySheet::PropertySheet(const QString& caption, int startPage, bool noApplyNow, QWidget* parent)
    : Dialog(parent), m_startPage(startPage), m_noApplyNow(noApplyNow)
{
    setWindowTitle(caption);
}

void PropertySheet::AddPage(PropertyPage* page)
{
    // A page added before OnCreate is only parented here; OnCreate gives it its tab.
    page->m_sheet = this;
    m_pages.push_back(page);
    if (m_tabs)
        m_tabs->addTab(page, QString::fromUtf8(page->Template().caption));
    else
        page->setParent(this);
}

PropertyPage* PropertySheet::GetPage(int index) const
{
    // An out-of-range index gives null, which Activate and SetActivePage use to reject the
    // request.
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

int PropertySheet::GetActiveIndex() const
{
    // -1 when no page is active.
    return m_current;
}

QAbstractButton* PropertySheet::OkButton() const
{
    return m_buttons ? m_buttons->button(QDialogButtonBox::Ok) : nullptr;
}

QAbstractButton* PropertySheet::CancelButton() const
{
    return m_buttons ? m_buttons->button(QDialogButtonBox::Cancel) : nullptr;
}

void PropertySheet::OnCreate()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setUsesScrollButtons(false);
    // The sheet takes the first page's font so the tabs and buttons match the pages.
    if (!m_pages.empty())
        setFont(m_pages.front()->font());
    for (PropertyPage* page : m_pages)
        m_tabs->addTab(page, QString::fromUtf8(page->Template().caption));

    auto buttons = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    if (!m_noApplyNow)
        buttons |= QDialogButtonBox::Apply;
    m_buttons = new QDialogButtonBox(buttons, this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    m_buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    if (!m_noApplyNow) {
        m_apply = m_buttons->button(QDialogButtonBox::Apply);
        m_apply->setText(tr("&Apply"));
        // Apply stays disabled until some page reports a change.
        m_apply->setEnabled(false);
        connect(m_apply, &QPushButton::clicked, this, [this] { OnApplyNow(); });
    }
    connect(m_buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_buttons->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, [this] { OnCancel(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);
    // The dialog takes exactly its layout's size hint, which FitToScreen measures.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FitToScreen();

    // A start page out of range falls back to the first.
    const int start = m_startPage >= 0 && m_startPage < GetPageCount() ? m_startPage : 0;
    {
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(start);
    }
    connect(m_tabs, &QTabWidget::currentChanged, this, &PropertySheet::OnTabChanged);
    // Called directly because the tab signal does not reach OnTabChanged for this first selection,
    // so no page is asked to validate.
    Activate(start);
}

void PropertySheet::FitToScreen()
{
    const QSize room = ClientRoom(*this);
    const QSize natural = layout()->totalSizeHint();
    // A sheet that already fits keeps its plain tabs.
    if (natural.width() <= room.width() && natural.height() <= room.height())
        return;

    // The largest minimum size among the pages, which every scroll area must be able to show.
    QSize page(0, 0);
    for (const PropertyPage* p : m_pages)
        page = page.expandedTo(p->minimumSize());
    std::vector<FitScrollArea*> scrolls;
    {
        const QSignalBlocker blocker(m_tabs);
        // Signals are blocked so clearing and refilling the tabs never reaches OnTabChanged.
        m_tabs->clear();
        for (PropertyPage* p : m_pages) {
            auto* scroll = new FitScrollArea;
            scroll->setWidget(p);
            m_tabs->addTab(scroll, QString::fromUtf8(p->Template().caption));
            scrolls.push_back(scroll);
        }
    }
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Room for a page: the screen's less what the tabs and buttons take beside it.
    QSize pageRoom = room - (natural - page);
    // At most two passes: if the layout still overflows the screen after the first, the page area
    // shrinks by that overflow, e.g. 40 pixels too wide gives an area 40 narrower, and is tried
    // once more.
    for (int pass = 0; pass < 2; ++pass) {
        // The page area never drops below two scroll-bar widths each way.
        const QSize area = ScrolledArea(page, pageRoom.expandedTo(QSize(extent, extent) * 2), extent);
        for (FitScrollArea* scroll : scrolls)
            scroll->SetHint(area);
        m_tabs->updateGeometry();
        if (layout()->totalSizeHint().width() > room.width() && !m_tabs->usesScrollButtons()) {
            m_tabs->setUsesScrollButtons(true);  // a tab bar wider than the screen
            m_tabs->updateGeometry();
        }
        const QSize over = (layout()->totalSizeHint() - room).expandedTo(QSize(0, 0));
        if (over.isNull())
            break;
        pageRoom = area - over;
    }
}

void PropertySheet::Activate(int index)
{
    PropertyPage* page = GetPage(index);
    // An invalid index leaves no page active.
    m_current = page ? index : -1;
    if (!page)
        return;
    page->Create();
    if (m_tabs)
        MoveAfterInTabOrder(*m_tabs->tabBar(), *page);
    page->OnSetActive();
}

void PropertySheet::OnTabChanged(int index)
{
    // Tab signals raised while a switch is in progress are ignored, as is a reselection of the
    // current tab.
    if (m_switching || index == m_current)
        return;
    m_switching = true;
    const int from = m_current;
    // The page being left stays in view while it validates, so its message
    // and the control it focuses are where the user looks.
    {
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(from);
    }
    // If the page being left refuses, m_current is still the old index, and the tab is put back on
    // it.
    SetActivePage(index);
    {
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(m_current);
    }
    m_switching = false;
}

bool PropertySheet::SetActivePage(int index)
{
    if (!GetPage(index))
        return false;
    if (index == m_current)
        return true;
    if (PropertyPage* leaving = GetActivePage(); leaving && !leaving->OnKillActive())
        return false;
    if (m_tabs) {
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(index);
    }
    Activate(index);
    return true;
}

void PropertySheet::PageModified()
{
    if (!m_apply)
        return;
    bool any = false;
    // Apply is enabled while any page is modified, not just the one that called.
    for (PropertyPage* page : m_pages)
        any = any || page->IsModified();
    m_apply->setEnabled(any);
}

void PropertySheet::OnOK()
{
    // OK stops on a failed validation or on the first page whose OnApply fails, leaving the dialog
    // open; pages before it have already applied.
    if (PropertyPage* active = GetActivePage(); active && !active->OnKillActive())
        return;
    for (PropertyPage* page : m_pages) {
        if (page->IsCreated() && !page->OnApply())
            return;
    }
    done(QDialog::Accepted);
}

void PropertySheet::OnCancel()
{
    for (PropertyPage* page : m_pages) {
        // Pages never shown have no controls and are not told of the cancel.
        if (page->IsCreated())
            page->OnCancel();
    }
    done(QDialog::Rejected);
}

bool PropertySheet::OnApplyNow()
{
    if (PropertyPage* active = GetActivePage(); active && !active->OnKillActive())
        return false;
    for (PropertyPage* page : m_pages) {
        if (page->IsCreated() && !page->OnApply())
            return false;
    }
    // Every page is marked unmodified only after all applies succeed, so PageModified then
    // disables Apply.
    for (PropertyPage* page : m_pages)
        page->m_modified = false;
    PageModified();
    return true;
}

void PropertySheet::done(int result)
{
    // Records the page active at close, whichever way the dialog ends.
    m_lastActive = m_current;
    Dialog::done(result);
}

}  // namespace platform
