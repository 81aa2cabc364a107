/*
 * The main window: it builds its commands from the resource tables, then menus, toolbar and status
 * bar from those commands, and routes every command through one table to the frame, view, document
 * and application maps. OnCreate must run once before any command, menu or toolbar is used;
 * SetView and SetDocument wire the frame to what it shows. Font face names are read from the store
 * when the frame activates and written back when it saves its settings. Closing first lets the
 * document cancel the close, then saves and flushes settings and releases the session, reporting a
 * failed flush without stopping the close.
 */
#include "app/main_frame.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolButton>

#include "app/help_mode.h"
#include "app/kvwin_bar.h"
#include "app/status_pane.h"
#include "app/windows_help.h"
#include "document/command_ids.h"
#include "document/kvwin_doc.h"
#include "document/screen_metrics.h"
#include "document/settings_store.h"
#include "files/file_failure.h"
#include "platform/qt_platform_info.h"
#include "platform/qt_text.h"
#include "res/accelerator_table.h"
#include "res/app_icon.h"
#include "res/menu_table.h"
#include "res/string_table.h"
#include "res/toolbar_images.h"
#include "res/toolbar_table.h"

using platform::ToQString;

namespace {

// Interval in milliseconds of the frame's timer; if startTimer returns 0, OnCreate fails.
constexpr int kTimerIntervalMs = 25000;
// Face used for each of the three font settings when the store has no value.
constexpr const char* kDefaultFace = "Times New Roman";

// Commands whose items carry a check mark.
const std::set<int> kCheckable{cmd::ViewChordDisplay, cmd::ViewFretboard, cmd::ViewScratchPad,
                               cmd::ReducedSpan,      cmd::ViewToolbar,   cmd::ViewStatusBar};

QIcon ToolbarIcon(int id, const res::ToolbarMetrics& metrics, qreal devicePixelRatio)
{
    // Rendered at device-pixel size and tagged with the ratio, so Qt draws it at logical size
    // without rescaling; at ratio 2 a 32-pixel image shows as 16 logical pixels.
    QPixmap pixmap = QPixmap::fromImage(res::ToolbarImage(id, metrics.imageWidth, metrics.imageHeight));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return QIcon(pixmap);
}

// The toolbar's sizes follow the screen's resolution class.
struct ToolbarLook {
    const res::ToolbarMetrics& metrics;
    qreal devicePixelRatio;
};

ToolbarLook ReadToolbarLook()
{
    platform::QtScreenInfo screen;
    CDpiHelper dpi(&screen);
    const auto resolution = screen.PrimaryResolution();
    // With no resolution reported for the primary screen the ratio falls back to 1.0.
    return {res::ToolbarMetricsForDpi(dpi.GetClassDpiX()), resolution ? resolution->devicePixelRatio : 1.0};
}

// A pane right of the message area; sizeText, when given, is the text whose
// room it keeps.
QLabel* AddPane(QStatusBar* bar, QLabel* pane, const QString& name, const QString& sizeText = {})
{
    pane->setObjectName(name);
    if (!sizeText.isEmpty())
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(sizeText) + 8);
    bar->addPermanentWidget(pane);
    return pane;
}

}  // namespace

CMainFrame::CMainFrame(SettingsStore& store, QWidget* parent) : CPersistentFrame(store, parent)
{
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(ToQString(res::LoadString(res::AFX_IDS_APP_TITLE)));
    setWindowIcon(res::LoadIcon(res::IDR_MAINFRAME));
    // The frame's own map is routed from the start; view, document and application maps join
    // later.
    m_commands.SetTarget(platform::Route::Frame, &m_frameCommands);
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::OnCreate()
{
    // A placeholder until SetView installs the view.
    if (!centralWidget())
        setCentralWidget(new QWidget(this));
    const ToolbarLook look = ReadToolbarLook();
    CreateCommands(look.metrics, look.devicePixelRatio);
    CreateMenus();
    // A toolbar without its size box, or a failed status bar, ends creation with false.
    if (!CreateToolBar(look.metrics, look.devicePixelRatio) || !CreateStatusBar())
        return false;
    setDockOptions(dockOptions() | QMainWindow::AllowNestedDocks);

    m_nTimerId = startTimer(kTimerIntervalMs);
    if (m_nTimerId == 0) {
        ShowMessageBox(std::string(res::kTextNoTimer), ports::MessageIcon::Warning, std::string(res::kCaptionTimer));
        return false;
    }

    // Positions are looked up in the File menu's current list after each removal, so they count
    // the already shortened menu: positions 2 then 2 remove the third and fourth original items.
    const QList<QAction*> menus = menuBar()->actions();
    if (QMenu* file = menus.isEmpty() ? nullptr : menus.first()->menu())
        for (int position : res::FileMenuDeletions())
            if (QAction* item = file->actions().value(position))
                file->removeAction(item);

    RegisterFrameCommands();
    // Sets every command's enabled and checked state before the window is shown.
    m_commands.RefreshNow();
    return true;
}

void CMainFrame::CreateCommands(const res::ToolbarMetrics& metrics, qreal devicePixelRatio)
{
    std::map<int, platform::CommandSpec> specs;
    // specs[id] default-constructs an entry with id 0, so an id of 0 marks one not yet filled; the
    // string-table entry then gives its prompt and tooltip.
    auto spec = [&specs](int id) -> platform::CommandSpec& {
        platform::CommandSpec& s = specs[id];
        if (s.id == 0) {
            s.id = id;
            const std::string_view entry = res::LoadString(id);
            s.statusTip = ToQString(res::PromptOf(entry));
            s.toolTip = ToQString(res::TooltipOf(entry));
            s.checkable = kCheckable.contains(id);
        }
        return s;
    };
    for (const res::MenuDef& menu : res::MainMenu())
        for (const res::MenuItem& item : menu.items)
            if (!item.IsSeparator())
                spec(item.id).text = ToQString(item.text);
    // Keys are appended in table order, so a command with two accelerators gets both shortcuts.
    for (const res::Accelerator& key : res::MainAccelerators())
        spec(key.id).shortcuts.append(QKeySequence(ToQString(key.keys), QKeySequence::PortableText));

    // A slot id of 0 is a separator and has no icon.
    for (int id : res::kToolbarSlots)
        if (id != 0)
            spec(id).icon = ToolbarIcon(id, metrics, devicePixelRatio);

    // The map visits ids in ascending order; an id found only among accelerators or toolbar slots
    // takes its tooltip, or else its status tip, as its text.
    for (auto& [id, s] : specs) {
        if (s.text.isEmpty())
            s.text = !s.toolTip.isEmpty() ? s.toolTip : s.statusTip;
        m_commands.Add(s);
    }
}

void CMainFrame::CreateMenus()
{
    for (const res::MenuDef& def : res::MainMenu()) {
        QMenu* menu = menuBar()->addMenu(ToQString(def.title));
        for (const res::MenuItem& item : def.items) {
            if (item.IsSeparator())
                menu->addSeparator();
            else
                menu->addAction(m_commands.Action(item.id));
        }
        m_commands.WatchMenu(menu);
    }
}

bool CMainFrame::CreateToolBar(const res::ToolbarMetrics& metrics, qreal devicePixelRatio)
{
    auto* bar = new CKvwinBar(m_commands, metrics, devicePixelRatio, this);
    // The bar creates its size box only at the size-box slot; without one creation fails.
    if (!bar->m_wndSizeCombo)
        return false;
    m_wndToolBar = bar;
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
    // The View menu's Toolbar command is the one way to show and hide it.
    m_wndToolBar->toggleViewAction()->setVisible(false);
    // activated fires only for the user's choice, so the document hears of size changes from the
    // box alone, and the refresh lets the command states follow.
    connect(m_wndToolBar->m_wndSizeCombo, &QComboBox::activated, this, [this](int index) {
        if (m_pDocument)
            m_pDocument->OnSelchangeSize(index);
        m_commands.RequestRefresh();
    });
    return true;
}

bool CMainFrame::CreateStatusBar()
{
    m_wndStatusBar = new QStatusBar(this);
    m_wndStatusBar->setObjectName(QStringLiteral("statusBar"));
    // The message pane shows the idle text whenever no prompt covers it.
    auto* idle = new QLabel(ToQString(res::LoadString(res::AFX_IDS_IDLEMESSAGE)), m_wndStatusBar);
    idle->setObjectName(QStringLiteral("pane0"));
    // Stretch 1 gives the idle text all the width the fixed panes leave.
    m_wndStatusBar->addWidget(idle, 1);
    m_pPane1 = AddPane(m_wndStatusBar, new StatusPane(m_wndStatusBar), QStringLiteral("pane1"));
    m_pPane2 = AddPane(m_wndStatusBar, new StatusPane(m_wndStatusBar), QStringLiteral("pane2"));
    QList<QWidget*> panes{m_pPane1, m_pPane2};
    // No portable way to read the lock keys: the indicators keep their room but stay blank.
    for (const auto& [name, id] :
         {std::pair{"indicatorCaps", cmd::IndicatorCaps}, std::pair{"indicatorNum", cmd::IndicatorNum},
          std::pair{"indicatorScrl", cmd::IndicatorScrl}})
        panes.append(AddPane(m_wndStatusBar, new QLabel(m_wndStatusBar), QString::fromLatin1(name),
                             ToQString(res::LoadString(id))));
    // A passing message (a menu prompt, a status tip) has the whole line;
    // the panes come back as they were when it clears.
    connect(m_wndStatusBar, &QStatusBar::messageChanged, this, [panes](const QString& message) {
        // Each pane is hidden while a message is shown and shown again once it clears.
        for (QWidget* pane : panes)
            pane->setVisible(message.isEmpty());
    });
    setStatusBar(m_wndStatusBar);
    return true;
}

void CMainFrame::RegisterFrameCommands()
{
    platform::CommandMap& map = m_frameCommands;
    // setVisible(isHidden()) flips the bar: hidden becomes shown and shown becomes hidden.
    map.On(cmd::ViewToolbar, [this] { m_wndToolBar->setVisible(m_wndToolBar->isHidden()); });
    map.OnUpdate(cmd::ViewToolbar, [this](CCmdUI& ui) { ui.SetCheck(!m_wndToolBar->isHidden()); });
    map.On(cmd::ViewStatusBar, [this] { m_wndStatusBar->setVisible(m_wndStatusBar->isHidden()); });
    map.OnUpdate(cmd::ViewStatusBar, [this](CCmdUI& ui) { ui.SetCheck(!m_wndStatusBar->isHidden()); });
    map.On(cmd::AppExit, [this] { close(); });

    // Help goes through the router set by SetHelpRouter when there is one, otherwise straight to
    // the frame's WinHelp; every help handler below shares this.
    auto winHelp = [this](std::uintptr_t data, unsigned command) {
        if (m_winHelp)
            m_winHelp(data, command);
        else
            WinHelp(data, command);
    };
    map.On(cmd::HelpFinder, [winHelp] { winHelp(0, app::kHelpFinder); });
    map.On(cmd::HelpIndex, [winHelp] { winHelp(0, app::kHelpIndex); });
    // Default help opens the same index as the Help Index command.
    map.On(cmd::DefaultHelp, [winHelp] { winHelp(0, app::kHelpIndex); });
    map.On(cmd::Help, [winHelp] { winHelp(app::HelpContextOf({app::HelpTarget::Frame}), app::kHelpContext); });

    // The frame is the mode's parent and deletes it; the callbacks map a clicked widget, a menu
    // item and the final hit to help requests.
    m_pHelpMode = new HelpMode(
        this, [this](QWidget* widget) { return HelpHitOf(widget); },
        [this](const QAction* item) { return m_commands.IdOf(item); },
        [winHelp](app::HelpHit hit) { winHelp(app::HelpContextOf(hit), app::kHelpContext); });
    map.On(cmd::ContextHelp, [this] { m_pHelpMode->Enter(); });
}

app::HelpHit CMainFrame::HelpHitOf(QWidget* widget) const
{
    // Walks from the clicked widget up through its parents and stops at the first match. A tool
    // button whose action has a command answers before the toolbar does; one whose id is 0 falls
    // through to the toolbar, and anything else ends at the frame.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (m_wndToolBar && w == m_wndToolBar->m_wndSizeCombo)
            return {app::HelpTarget::Command, cmd::ViewSize};
        if (const auto* button = qobject_cast<QToolButton*>(w))
            if (const int id = m_commands.IdOf(button->defaultAction()))
                return {app::HelpTarget::Command, id};
        if (w == m_wndToolBar)
            return {app::HelpTarget::ToolBar};
    }
    return {app::HelpTarget::Frame};
}

void CMainFrame::ActivateFrame()
{
    const SettingsStore& store = Store();
    // Each face falls back to the default when the store has no value.
    m_strChordHeaderFont =
        store.ReadString(settings_section::kSettings, m_strChordHeaderFontKey).value_or(kDefaultFace);
    m_strNoteFont = store.ReadString(settings_section::kSettings, m_strNoteFontKey).value_or(kDefaultFace);
    m_strPadTitleFont = store.ReadString(settings_section::kSettings, m_strPadTitleFontKey).value_or(kDefaultFace);
    CPersistentFrame::ActivateFrame();
}

void CMainFrame::SaveFrameSettings()
{
    // Nothing is written while IsFirstActivate holds, so no font names are saved before
    // ActivateFrame has read them from the store.
    if (IsFirstActivate())
        return;
    CPersistentFrame::SaveFrameSettings();
    SettingsStore& store = Store();
    store.WriteString(settings_section::kSettings, m_strChordHeaderFontKey, m_strChordHeaderFont);
    store.WriteString(settings_section::kSettings, m_strNoteFontKey, m_strNoteFont);
    store.WriteString(settings_section::kSettings, m_strPadTitleFontKey, m_strPadTitleFont);
}

void CMainFrame::SetView(QWidget* view, platform::CommandTarget* viewCommands, std::function<void()> onUpdate)
{
    if (view)
        setCentralWidget(view);
    m_commands.SetTarget(platform::Route::View, viewCommands);
    m_viewUpdate = std::move(onUpdate);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // After a finished close every later close event is simply accepted; during CloseUserDirectory
    // a nested close is ignored, so it cannot run the sequence twice.
    if (!m_bClosed) {
        if (m_bClosing) {
            event->ignore();
            return;
        }
        // First: the chords the user added must not wait on the settings.
        // When the user goes back to them nothing of the close has happened.
        m_bClosing = true;
        // CloseUserDirectory returning false keeps the window open and cancels this close; without
        // a document nothing is kept.
        const bool kept = m_pDocument && !m_pDocument->CloseUserDirectory();
        m_bClosing = false;
        if (kept) {
            event->ignore();
            return;
        }
        m_bClosed = true;
        // The document closes before the frame settings are saved and flushed, and its session
        // contents go only after the flush.
        if (m_pDocument)
            m_pDocument->OnCloseDocument();
        SaveFrameSettings();
        files::FileFailure why;
        // A failed flush is reported, but the close still goes on.
        if (!IsFirstActivate() && !Store().Flush(&why))
            ReportSettingsNotSaved(why);
        if (m_pDocument)
            m_pDocument->DeleteSessionContents();
        if (m_nTimerId != 0)
            killTimer(m_nTimerId);
    }
    event->accept();
}

void CMainFrame::ReportSettingsNotSaved(const files::FileFailure& why)
{
    const std::string where = Store().Location();
    // With a location L the text reads the fixed message, then " to L", then ": " and the
    // failure's description and a final period; an empty location drops " to L".
    ShowMessageBox(std::string(res::kTextSettingsNotSaved) + (where.empty() ? "" : " to " + where) + ": "
                       + files::DescribeFailure(why) + ".",
                   ports::MessageIcon::Warning);
}

QToolBar* CMainFrame::PersistentToolBar() const
{
    return m_wndToolBar;
}

QStatusBar* CMainFrame::PersistentStatusBar() const
{
    return m_wndStatusBar;
}

void CMainFrame::ShowMessageBox(const std::string& text, ports::MessageIcon icon, const std::string& caption)
{
    // Only Warning maps to the exclamation icon; any other icon shows none.
    platform::dialogRunner().ShowMessage(
        this, ToQString(caption), ToQString(text),
        icon == ports::MessageIcon::Warning ? platform::MessageIcon::Exclamation : platform::MessageIcon::None);
}

int CMainFrame::AskMessageBox(const std::string& text, ports::MessageIcon icon, const std::vector<std::string>& buttons,
                              int escape)
{
    QStringList labels;
    for (const std::string& button : buttons)
        labels.append(ToQString(button));
    // Unlike ShowMessageBox, the caption is always the application caption; the labels and escape
    // value pass through unchanged.
    return platform::dialogRunner().AskMessage(
        this, ToQString(platform::kAppCaption), ToQString(text),
        icon == ports::MessageIcon::Warning ? platform::MessageIcon::Exclamation : platform::MessageIcon::None, labels,
        escape);
}

void CMainFrame::SetStatusPane(int pane, const std::string& text)
{
    // Only panes 1 and 2 exist; any other number is ignored.
    QLabel* label = pane == 1 ? m_pPane1 : pane == 2 ? m_pPane2 : nullptr;
    if (!label)
        return;
    label->setText(ToQString(text));
    // repaint draws the pane at once instead of waiting for the event loop.
    label->repaint();
}

void CMainFrame::SetTitleText(const std::string& title)
{
    const QString appTitle = ToQString(res::LoadString(res::AFX_IDS_APP_TITLE));
    // An empty title leaves the application title alone; "Song" gives "Song - " followed by the
    // application title.
    setWindowTitle(title.empty() ? appTitle : ToQString(title) + QStringLiteral(" - ") + appTitle);
}

void CMainFrame::SelectSizeCombo(int chordsPerRow)
{
    if (!m_wndToolBar)
        return;
    QComboBox* box = m_wndToolBar->m_wndSizeCombo;
    const QSignalBlocker blocker(box);
    // The signals are blocked while this runs; it takes the first entry whose label starts with
    // the number's digits, and without a match the selection stays as it was.
    const int index = box->findText(QString::number(chordsPerRow), Qt::MatchStartsWith);
    if (index >= 0)
        box->setCurrentIndex(index);
}

void CMainFrame::UpdateAllViews()
{
    // The callback from SetView comes first; without one the central widget is simply repainted.
    if (m_viewUpdate)
        m_viewUpdate();
    else if (QWidget* view = centralWidget())
        view->update();
}

void CMainFrame::WinHelp(std::uintptr_t data, unsigned)
{
    // The command is ignored: the answer depends on data alone.
    const app::HelpAnswer answer = app::AnswerHelp(data);
    ShowMessageBox(answer.text, answer.warning ? ports::MessageIcon::Warning : ports::MessageIcon::None);
}
