#include "app/help_mode.h"

#include <utility>

#include <QAction>
#include <QApplication>
#include <QApplicationStateChangeEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>

namespace {

bool IsModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr
           || key == Qt::Key_Meta;
}

void CloseMenus()
{
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        if (QApplication::activePopupWidget() == popup) {
            popup->hide();
            if (QApplication::activePopupWidget() == popup)
                break;
        }
    }
}

// A press on a menu title opens its menu, as outside help mode.
bool OpensMenu(QWidget* widget, const QMouseEvent& event)
{
    const auto* bar = qobject_cast<QMenuBar*>(widget);
    const QAction* title = bar ? bar->actionAt(event.position().toPoint()) : nullptr;
    return title && title->menu();
}

}  // namespace

HelpMode::HelpMode(QWidget* window, HitOf hitOf, CommandOf commandOf, Ask ask)
    : QObject(window), m_window(window), m_hitOf(std::move(hitOf)), m_commandOf(std::move(commandOf)),
      m_ask(std::move(ask))
{
}

HelpMode::~HelpMode()
{
    Stop();
}

void HelpMode::Enter()
{
    if (m_state != State::Off)
        return;
    QGuiApplication::setOverrideCursor(Qt::WhatsThisCursor);
    qApp->installEventFilter(this);
    m_state = State::Active;
}

void HelpMode::EndAt(Qt::MouseButton button, std::optional<app::HelpHit> question)
{
    if (m_state == State::Active)
        QGuiApplication::restoreOverrideCursor();
    m_state = State::Ending;
    m_endButton = button;
    m_question = question;
}

void HelpMode::Stop()
{
    if (m_state == State::Off)
        return;
    if (m_state == State::Active)
        QGuiApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
    m_state = State::Off;
    m_question.reset();
}

bool HelpMode::IsOtherWindow(QObject* object) const
{
    const auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->isWindow() || widget == m_window)
        return false;
    const Qt::WindowType type = widget->windowType();
    return type != Qt::Popup && type != Qt::ToolTip;
}

bool HelpMode::eventFilter(QObject* watched, QEvent* event)
{
    if (m_state == State::Off)
        return false;
    // Mouse events reach the window before its widgets: only the widget's copy counts.
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    // Another window takes over, of this program or another: the box or
    // dialog that opens works as always, from its first click.
    case QEvent::Show:
    case QEvent::WindowActivate:
        if (IsOtherWindow(watched))
            Stop();
        return false;
    case QEvent::WindowDeactivate:
        if (watched == m_window)
            Stop();
        return false;
    case QEvent::ApplicationStateChange:
        if (static_cast<const QApplicationStateChangeEvent&>(*event).applicationState() != Qt::ApplicationActive)
            Stop();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return widget && OnPress(widget, static_cast<const QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease: return widget && OnRelease(widget, static_cast<const QMouseEvent&>(*event));
    case QEvent::MouseMove:
        // The button is up and its release never came.
        if (m_state == State::Ending && !(static_cast<const QMouseEvent&>(*event).buttons() & m_endButton))
            Stop();
        return false;
    case QEvent::ContextMenu: return true;
    case QEvent::Wheel:
        if (m_state == State::Ending) {
            Stop();
            return false;
        }
        return !QApplication::activePopupWidget();
    // An accelerator comes as a shortcut, any other key as a key press.
    case QEvent::Shortcut:
    case QEvent::KeyPress:
        if (event->type() == QEvent::KeyPress && IsModifierKey(static_cast<const QKeyEvent&>(*event).key()))
            return false;
        // A key while the release is awaited: the release was lost, the key acts.
        if (m_state == State::Ending) {
            Stop();
            return false;
        }
        CloseMenus();
        Stop();
        return true;
    default: return false;
    }
}

bool HelpMode::OnPress(QWidget* widget, const QMouseEvent& event)
{
    // A press while the release is awaited: the release was lost, and a click
    // that never ended asks nothing. This press acts as always.
    if (m_state == State::Ending) {
        Stop();
        return false;
    }
    if (event.button() != Qt::LeftButton) {
        CloseMenus();
        EndAt(event.button(), std::nullopt);
        return true;
    }
    // An open menu takes the press as always: an item is asked about on its release.
    if (QApplication::activePopupWidget() || OpensMenu(widget, event))
        return false;
    EndAt(event.button(), m_hitOf(widget));
    return true;
}

bool HelpMode::OnRelease(QWidget* widget, const QMouseEvent& event)
{
    if (m_state == State::Ending) {
        if (event.button() != m_endButton)
            return true;
        const std::optional<app::HelpHit> question = m_question;
        Stop();
        if (question)
            m_ask(*question);
        return true;
    }
    auto* menu = qobject_cast<QMenu*>(widget);
    QAction* item = menu ? menu->actionAt(event.position().toPoint()) : nullptr;
    if (!item || item->isSeparator() || item->menu())
        return false;
    const int id = m_commandOf(item);
    CloseMenus();
    Stop();
    m_ask(id != 0 ? app::HelpHit{app::HelpTarget::Command, id} : app::HelpHit{});
    return true;
}
