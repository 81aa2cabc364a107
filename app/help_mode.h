#pragma once
#include <functional>
#include <optional>

#include <QObject>

#include "app/windows_help.h"

class QAction;
class QMouseEvent;
class QWidget;

// Help mode, from the Help button or Shift+F1: the help cursor until the next
// click, which asks for help on what it lands on instead of acting. Menus
// still open on a click, so their items can be asked about. A key or the
// other button ends the mode, and nothing runs. The mode belongs to its
// window: it ends as soon as another window of the program opens or becomes
// active, or the program loses the focus, so no box or dialog inherits it.
class HelpMode : public QObject {
    Q_OBJECT
public:
    using HitOf = std::function<app::HelpHit(QWidget*)>;
    using CommandOf = std::function<int(const QAction*)>;
    using Ask = std::function<void(app::HelpHit)>;

    // window is the window the mode works in, and its parent; hitOf names
    // what a click on a widget asks about, commandOf the command of a menu
    // item (0 for none); ask takes the click's question once its button is up.
    HelpMode(QWidget* window, HitOf hitOf, CommandOf commandOf, Ask ask);
    ~HelpMode() override;

    void Enter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Ending: the cursor is back, but the press that ended the mode still
    // has its release (and a menu of the other button) to come, which no
    // widget may see. Any other input first means that release was lost.
    enum class State { Off, Active, Ending };

    bool OnPress(QWidget* widget, const QMouseEvent& event);
    bool OnRelease(QWidget* widget, const QMouseEvent& event);
    void EndAt(Qt::MouseButton button, std::optional<app::HelpHit> question);
    void Stop();
    // A window other than the mode's own, which menus and tooltips are not.
    bool IsOtherWindow(QObject* object) const;

    QWidget* m_window;
    HitOf m_hitOf;
    CommandOf m_commandOf;
    Ask m_ask;
    State m_state = State::Off;
    Qt::MouseButton m_endButton = Qt::NoButton;
    std::optional<app::HelpHit> m_question;
};
