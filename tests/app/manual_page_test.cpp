// The manual page as built and as man prints it, held against the window a
// user works in: every command of its menus and toolbar, with its keys and
// its status-bar prompt, in the section that the help boxes name.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolBar>

#include "app/kvwin_bar.h"
#include "app/windows_help.h"
#include "app_fixture.h"
#include "res/manual_page.h"
#include "res/menu_table.h"
#include "support/rendered_manual_page.h"

namespace {

using testsupport::Render;
using testsupport::Rendered;
using testsupport::Section;

// A menu item's words as the menu shows them, without the access key's "&"
// and the keys after the tab.
std::string Label(QString text)
{
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&')).toStdString();
}

// The command as the page describes it: its name, its keys, its prompt.
std::string Described(const std::string& name, const QAction& action)
{
    std::string keys;
    for (const QKeySequence& key : action.shortcuts())
        keys += (keys.empty() ? "" : ", ") + key.toString(QKeySequence::PortableText).toStdString();
    std::string entry = name + (keys.empty() ? "" : " (" + keys + ")");
    if (!action.statusTip().isEmpty())
        entry += " " + action.statusTip().toStdString();
    return entry;
}

class ManualPage : public AppFixture {};

TEST_F(ManualPage, DescribesEveryCommandOfTheWindowWhereTheHelpBoxesPoint)
{
    Start();
    // Where Help > Contents points.
    runner.messages.clear();
    Frame().Commands().Action(cmd::HelpFinder)->trigger();
    ASSERT_EQ(runner.messages.size(), 1u);
    std::smatch named;
    const std::string box = runner.messages[0].text.toStdString();
    ASSERT_TRUE(std::regex_search(box, named, std::regex("the section (.+) of the manual page"))) << box;
    const std::string heading = named[1];

    const Rendered page = Render(QStringLiteral(TONALITH_MANUAL_PAGE));
    EXPECT_EQ(page.warnings, "");
    EXPECT_EQ(page.hyphens, std::vector<std::string>{});
    const std::string section = Section(page.text, heading);
    ASSERT_FALSE(section.empty()) << "the page has no section " << heading << ":\n" << page.text;

    // Each menu's commands in the window's order, each with its keys and prompt.
    std::size_t at = 0;
    std::vector<const QAction*> inMenus;
    for (QAction* title : Frame().menuBar()->actions()) {
        const std::string menu = Label(title->text());
        at = section.find(" " + menu + " ", at);
        ASSERT_NE(at, std::string::npos) << "the " << menu << " menu is not there, or out of order";
        for (QAction* item : title->menu()->actions()) {
            if (item->isSeparator())
                continue;
            inMenus.push_back(item);
            const std::string entry = Described(Label(item->text()), *item);
            const std::size_t found = section.find(" " + entry, at);
            EXPECT_NE(found, std::string::npos) << menu << ": \"" << entry << "\" is not there, or out of order";
            if (found != std::string::npos)
                at = found + entry.size();
        }
    }

    // Nothing of the menu resource that the window leaves out: Open, Save and
    // the recent-file entry, which the frame removes.
    for (const res::MenuDef& menu : res::MainMenu())
        for (const res::MenuItem& item : menu.items) {
            const QAction* action = item.IsSeparator() ? nullptr : Frame().Commands().Action(item.id);
            if (!action || std::find(inMenus.begin(), inMenus.end(), action) != inMenus.end())
                continue;
            const std::string entry = Described(Label(QString::fromUtf8(item.text.data(), item.text.size())), *action);
            EXPECT_EQ(section.find(" " + entry), std::string::npos) << "\"" << entry << "\" is not in the window";
        }

    // The toolbar's own: the buttons of no menu, and the size box.
    CKvwinBar* bar = Frame().m_wndToolBar;
    for (QAction* button : bar->actions()) {
        if (button->isSeparator() || !bar->widgetForAction(button) || !Frame().Commands().IdOf(button))
            continue;
        if (std::find(inMenus.begin(), inMenus.end(), button) != inMenus.end())
            continue;
        const std::string entry = Described(button->toolTip().toStdString(), *button);
        EXPECT_NE(section.find(" " + entry, at), std::string::npos) << "the toolbar's \"" << entry << "\" is not there";
    }
    const QComboBox* sizeBox = bar->m_wndSizeCombo;
    const std::string sizeEntry = sizeBox->toolTip().toStdString() + " box " + sizeBox->statusTip().toStdString();
    EXPECT_NE(section.find(" " + sizeEntry, at), std::string::npos) << "\"" << sizeEntry << "\" is not there";
}

}  // namespace
