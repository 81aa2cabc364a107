/*
 * Keeps one QAction per command id and sends every trigger through Execute. Execute asks the
 * targets in route order (View, Document, Frame, Application) for an update state and runs the
 * first handler only when the command is enabled. An action's looks come from its CommandSpec. Its
 * enabled and checked states come from Query through Apply, either at once, in a queued
 * RefreshNow, or when a watched menu opens.
 */
#include "platform/command_table.h"

#include <QAction>
#include <QMenu>
#include <QMetaObject>
#include <QWidget>

namespace platform {

CommandTable::CommandTable(QWidget* window) : QObject(window), m_pWindow(window) {}

CommandTable::~CommandTable() = default;

QAction* CommandTable::Add(const CommandSpec& spec)
{
    // operator[] inserts a null entry for a new id, so a second Add for the same id reuses the
    // action and only restyles it.
    QAction*& action = m_actions[spec.id];
    if (!action) {
        action = new QAction(m_pWindow);
        const int id = spec.id;
        connect(action, &QAction::triggered, this, [this, id] { OnTriggered(id); });
        m_pWindow->addAction(action);
    }
    action->setText(spec.text);
    action->setShortcuts(spec.shortcuts);
    action->setStatusTip(spec.statusTip);
    action->setToolTip(spec.toolTip.isEmpty() ? spec.statusTip : spec.toolTip);
    action->setIcon(spec.icon);
    action->setCheckable(spec.checkable);
    Apply(spec.id, action);
    return action;
}

QAction* CommandTable::Action(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

int CommandTable::IdOf(const QAction* action) const
{
    for (const auto& [id, candidate] : m_actions)
        if (action && candidate == action)
            return id;
    return 0;
}

std::vector<int> CommandTable::Ids() const
{
    std::vector<int> ids;
    ids.reserve(m_actions.size());
    for (const auto& entry : m_actions)
        ids.push_back(entry.first);
    return ids;
}

void CommandTable::SetTarget(Route route, CommandTarget* target)
{
    // The route value is the index, from View 0 up to Application 3, one per slot of the four-slot
    // array.
    m_targets[static_cast<std::size_t>(route)] = target;
    RequestRefresh();
}

CommandTarget* CommandTable::Target(Route route) const
{
    return m_targets[static_cast<std::size_t>(route)];
}

CCmdUI CommandTable::Query(int id) const
{
    CCmdUI ui;
    for (const CommandTarget* target : m_targets)
        if (target && target->RunUpdateHandler(id, ui))
            break;
    if (!ui.enableChanged)
        ui.enabled = HasHandler(id);
    return ui;
}

bool CommandTable::HasHandler(int id) const
{
    for (const CommandTarget* target : m_targets)
        if (target && target->HasHandler(id))
            return true;
    return false;
}

bool CommandTable::Execute(int id)
{
    const CCmdUI ui = Query(id);
    CommandTarget* handler = nullptr;
    // A disabled command, or one that no target handles, leaves handler null; Execute still
    // refreshes the states, then returns false.
    if (ui.enabled)
        for (CommandTarget* target : m_targets)
            if (target && target->HasHandler(id)) {
                handler = target;
                break;
            }
    if (handler)
        handler->RunHandler(id);
    // Checkable actions toggle themselves; their update handlers have the last word.
    ReapplyChecks();
    RequestRefresh();
    if (!handler)
        return false;
    emit commandExecuted(id);
    return true;
}

void CommandTable::OnTriggered(int id)
{
    if (Execute(id))
        return;
    // A refused command must not leave its action toggled.
    QAction* action = Action(id);
    // QAction flips a checkable action's check before triggered fires. When the update handler
    // states a check, ReapplyChecks has already set it; otherwise the flip is undone here.
    if (action && action->isCheckable() && !Query(id).hasCheck)
        action->setChecked(!action->isChecked());
}

void CommandTable::RequestRefresh()
{
    // The flag coalesces requests: five SetTarget calls in one event-loop turn queue a single
    // RefreshNow.
    if (m_bRefreshPending)
        return;
    m_bRefreshPending = true;
    QMetaObject::invokeMethod(this, &CommandTable::RefreshNow, Qt::QueuedConnection);
}

void CommandTable::RefreshNow()
{
    // Cleared before the pass, so a request made once it has started queues a new refresh.
    m_bRefreshPending = false;
    for (const auto& [id, action] : m_actions)
        Apply(id, action);
}

void CommandTable::WatchMenu(QMenu* menu)
{
    // Connected directly, so the states are current before the menu paints, whether or not a
    // queued refresh is pending.
    connect(menu, &QMenu::aboutToShow, this, &CommandTable::RefreshNow);
}

void CommandTable::Apply(int id, QAction* action) const
{
    const CCmdUI ui = Query(id);
    action->setEnabled(ui.enabled);
    if (ui.hasCheck && action->isCheckable())
        action->setChecked(ui.checked);
}

void CommandTable::ReapplyChecks() const
{
    for (const auto& [id, action] : m_actions) {
        // Only checks are rewritten here; enabled states wait for the queued refresh that Execute
        // requests next.
        if (!action->isCheckable())
            continue;
        CCmdUI ui = Query(id);
        if (ui.hasCheck)
            action->setChecked(ui.checked);
    }
}

}  // namespace platform
