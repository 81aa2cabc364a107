// The chord header's context menu: a chord with no name can be named.
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include "document/kvwin_doc.h"
#include "engine/chord_names.h"
#include "view/hit_test.h"
#include "view/kvwin_view.h"
#include "view/rect_helpers.h"

void CKvwinView::OnContextMenu(QPoint global)
{
    // The global point is mapped into the viewport, then shifted by the document's scroll position
    // into layout units, so the header test holds at any scroll.
    const Point client = view::FromQPoint(viewport()->mapFromGlobal(global));
    if (!view::ShowsChordIdMenu(m_doc.m_strChordTitle, ToLayout(client, m_doc.m_ptScroll), m_nScale))
        return;
    std::vector<MenuItem> items;
    for (int i = 0; i < m_doc.GetContextMenuItemCount(); ++i)
        items.push_back(
            {m_doc.GetContextMenuItemId(i), m_doc.GetContextMenuItemText(i), m_doc.GetContextMenuItemFlags(i)});
    // A chosen id of 0 means the menu was dismissed, so no command runs.
    if (const int chosen = RunMenu(items, global); chosen != 0)
        RunCommand(chosen);
}

void CKvwinView::OnAddChordToUserDirectory()
{
    // Only a chord whose title is kNoChordIdFound is added; a chord that already has a name is
    // left alone.
    if (m_doc.m_strChordTitle == kNoChordIdFound)
        m_doc.AddChordToUserDirectory();
}

int CKvwinView::RunMenu(const std::vector<MenuItem>& items, QPoint global)
{
    // An installed runner replaces the QMenu below, which keeps each item's id in its action's
    // data and reads it back on choice.
    if (m_menuRunner)
        return m_menuRunner(items, global);
    QMenu menu(this);
    for (const MenuItem& item : items)
        menu.addAction(QString::fromStdString(item.text))->setData(item.id);
    const QAction* chosen = menu.exec(global);
    return chosen != nullptr ? chosen->data().toInt() : 0;
}

void CKvwinView::RunCommand(int id)
{
    if (m_commandRunner)
        m_commandRunner(id);
    else
        m_commands.RunHandler(id);
}

void CKvwinView::contextMenuEvent(QContextMenuEvent* event)
{
    OnContextMenu(event->globalPos());
}
