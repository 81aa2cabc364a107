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

namespace {

struct Rendered {
    std::string text;      // as man prints it, in plain ASCII
    std::string warnings;  // groff's, every kind of warning on
    // Words set with a hyphen where roff's minus belongs, which every device
    // prints as the ASCII hyphen a reader types: on PostScript the two differ.
    std::vector<std::string> hyphens;
};

// The page through groff with the man macros, wide enough that no line breaks.
Rendered Render(const QString& page)
{
    Rendered rendered;
    QProcess lint;
    lint.start(QStringLiteral("groff"), {QStringLiteral("-man"), QStringLiteral("-ww"), QStringLiteral("-z"), page});
    EXPECT_TRUE(lint.waitForFinished()) << "groff did not run";
    rendered.warnings = lint.readAllStandardError().toStdString();
    QProcess groff;
    groff.start(QStringLiteral("groff"), {QStringLiteral("-man"), QStringLiteral("-Tascii"), QStringLiteral("-P-cbou"),
                                          QStringLiteral("-rLL=400n"), QStringLiteral("-rHY=0"), page});
    EXPECT_TRUE(groff.waitForFinished()) << "groff did not run";
    EXPECT_EQ(groff.exitCode(), 0) << groff.readAllStandardError().toStdString();
    rendered.text = groff.readAllStandardOutput().toStdString();
    QProcess glyphs;
    glyphs.start(QStringLiteral("groff"), {QStringLiteral("-man"), QStringLiteral("-Tps"), QStringLiteral("-Z"), page});
    EXPECT_TRUE(glyphs.waitForFinished()) << "groff did not run";
    std::istringstream lines(glyphs.readAllStandardOutput().toStdString());
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && (line.front() == 't' || line.front() == 'u') && line.find('-') != std::string::npos)
            rendered.hyphens.push_back(line.substr(1));
    return rendered;
}

// The lines of a section, from its heading to the next one, as one line of
// words.
std::string Section(const std::string& page, const std::string& heading)
{
    std::istringstream lines(page);
    std::string line;
    std::string words;
    bool in = false;
    while (std::getline(lines, line)) {
        const bool isHeading = !line.empty() && line.front() != ' ';
        if (isHeading && in)
            break;
        if (isHeading)
            in = line == heading;
        else if (in)
            words += line + ' ';
    }
    return std::regex_replace(words, std::regex(R"(\s+)"), " ");
}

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

// What roff would take for its own prints as written: its escape character,
// hyphens, and a dot or a quote that begins a line.
TEST(ManualPageText, PrintsAsWritten)
{
    const std::string texts[] = {
        "six-string",   "-leading",       "a\\b",       "\\fBnot bold", "trailing\\",
        ".leading dot", "'leading quote", "\"quoted\"", "Print...",     "Ctrl+Ins, Shift+Del",
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const std::string& text : texts) {
        const QString path = dir.filePath(QStringLiteral("page.1"));
        {
            std::ofstream page(path.toStdString(), std::ios::binary | std::ios::trunc);
            page << ".TH T 1\n.SH S\n" << res::RoffText(text) << "\n.SH E\n";
        }
        const Rendered rendered = Render(path);
        EXPECT_EQ(rendered.warnings, "") << text;
        EXPECT_EQ(rendered.hyphens, std::vector<std::string>{}) << text;
        EXPECT_EQ(Section(rendered.text, "S"), " " + text + " ") << text;
    }
}

}  // namespace
