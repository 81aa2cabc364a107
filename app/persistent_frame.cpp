#include "app/persistent_frame.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "document/settings_store.h"
#include "platform/qt_rect.h"

namespace {

constexpr Qt::WindowStates kNotNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

CPersistentFrame::CPersistentFrame(SettingsStore& store, QWidget* parent) : QMainWindow(parent), m_store(store)
{
    m_frameQuiet.setSingleShot(true);
    m_frameQuiet.setInterval(kFrameQuietMs);
    connect(&m_frameQuiet, &QTimer::timeout, this, &CPersistentFrame::FitIntoFrame);
    m_frameSettle.setSingleShot(true);
    m_frameSettle.setInterval(kFrameSettleMs);
    connect(&m_frameSettle, &QTimer::timeout, this, [this] {
        m_pendingOuter.reset();
        m_bPlacementSettled = true;
    });
}

CPersistentFrame::~CPersistentFrame() = default;

void CPersistentFrame::ActivateFrame()
{
    if (!m_bFirstActivate) {
        show();
        raise();
        return;
    }
    m_bFirstActivate = false;
    document::LoadSettings(m_store, m_settings);
    ApplyPlacement(m_settings.m_placement);
}

void CPersistentFrame::ApplyPlacement(const WindowPlacement& placement)
{
    // The stored rectangle is the outer one, frame and title bar included.
    m_storedOuter = placement.m_rcNormal;
    const QRect outer = PlaceOnScreens(TitleBarHeight());
    PlaceFrame(outer);
    m_pendingOuter = outer;
    m_normalMargins = m_placedMargins;
    if (QToolBar* bar = PersistentToolBar())
        bar->setVisible(placement.m_bToolbar);
    if (QStatusBar* bar = PersistentStatusBar())
        bar->setVisible(placement.m_bStatusBar);

    switch (document::ChooseShowCommand(placement)) {
    case ShowCommand::Normal: show(); break;
    case ShowCommand::Maximized: showMaximized(); break;
    case ShowCommand::MinimizedNoActivate: {
        setAttribute(Qt::WA_ShowWithoutActivating);
        Qt::WindowStates state = Qt::WindowMinimized;
        if (placement.m_bMax)
            state |= Qt::WindowMaximized;
        setWindowState(state);
        show();
        break;
    }
    }
}

QRect CPersistentFrame::PlaceOnScreens(int titleBarHeight) const
{
    std::vector<Rect> available;
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens()) {
        available.push_back(platform::fromQRect(screen->availableGeometry()));
        desktop |= screen->geometry();
    }
    const WindowRect r =
        document::PlaceWindowRect(m_storedOuter, available, platform::fromQRect(desktop), titleBarHeight);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

int CPersistentFrame::TitleBarHeight() const
{
    const int framed = FrameMargins().top();
    // Until the window manager frames the window, a title bar of the style's
    // height, in the window's own scaled pixels.
    return framed > 0 ? framed : style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
}

QMargins CPersistentFrame::FrameMargins() const
{
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    return {std::max(0, client.left() - frame.left()), std::max(0, client.top() - frame.top()),
            std::max(0, frame.right() - client.right()), std::max(0, frame.bottom() - client.bottom())};
}

void CPersistentFrame::PlaceFrame(const QRect& outer)
{
    m_placedMargins = FrameMargins();
    resize(outer.size().shrunkBy(m_placedMargins));
    // A window's position is its frame's, also before it has one: the
    // window manager then puts the frame's corner there.
    move(outer.topLeft());
}

void CPersistentFrame::TrackFrame(bool firstShow)
{
    if (windowState() & kNotNormal)
        return;
    const QMargins margins = FrameMargins();
    if (margins.isNull())
        return;
    m_normalMargins = margins;
    if (!m_pendingOuter)
        return;
    // A frame that is there when the window first shows, made with the
    // window, is final.
    if (firstShow)
        FitIntoFrame();
    else
        m_frameQuiet.start();
}

void CPersistentFrame::FitIntoFrame()
{
    if (!m_pendingOuter || (windowState() & kNotNormal))
        return;
    const QMargins margins = FrameMargins();
    if (margins.isNull())
        return;
    // With the frame known, whether the title bar can be reached is known too.
    const QRect outer = PlaceOnScreens(margins.top());
    if (margins != m_placedMargins || outer != *m_pendingOuter) {
        m_pendingOuter = outer;
        PlaceFrame(outer);
    }
    if (!m_frameSettle.isActive())
        m_frameSettle.start();
}

bool CPersistentFrame::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Show:
        TrackFrame(!m_bShown);
        m_bShown = true;
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
    case QEvent::WindowActivate: TrackFrame(false); break;
    default: break;
    }
    return handled;
}

QRect CPersistentFrame::NormalOuterRect() const
{
    const Qt::WindowStates state = windowState();
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return normalGeometry().marginsAdded(m_normalMargins);
    const QRect frame = geometry().marginsAdded(FrameMargins());
    // Minimised before it was ever shown normal, the window has the corner it
    // was given but not yet the size its frame leaves.
    if ((state & Qt::WindowMinimized) && m_pendingOuter)
        return {frame.topLeft(), geometry().size().grownBy(m_placedMargins)};
    return frame;
}

WindowPlacement CPersistentFrame::CurrentPlacement() const
{
    WindowPlacement placement;
    const QRect normal = NormalOuterRect();
    const qint64 right = qint64{normal.x()} + normal.width();
    const qint64 bottom = qint64{normal.y()} + normal.height();
    placement.m_bRectKnown =
        normal.isValid() && right <= std::numeric_limits<int>::max() && bottom <= std::numeric_limits<int>::max();
    if (placement.m_bRectKnown)
        placement.m_rcNormal = {normal.x(), normal.y(), static_cast<int>(right), static_cast<int>(bottom)};
    const Qt::WindowStates state = windowState();
    placement.m_bIcon = state.testFlag(Qt::WindowMinimized);
    placement.m_bMax = state.testFlag(Qt::WindowMaximized);
    // During close the bars are no longer visible, only not hidden.
    if (QToolBar* bar = PersistentToolBar())
        placement.m_bToolbar = !bar->isHidden();
    if (QStatusBar* bar = PersistentStatusBar())
        placement.m_bStatusBar = !bar->isHidden();
    return placement;
}

void CPersistentFrame::SaveFrameSettings()
{
    // Never loaded, the block holds only defaults, not the user's settings.
    if (m_bFirstActivate)
        return;
    m_settings.m_placement = CurrentPlacement();
    document::SaveSettings(m_store, m_settings);
}
