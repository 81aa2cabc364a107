// How a help request is answered: where each context goes, and the box the
// program shows for it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/windows_help.h"
#include "app_fixture.h"
#include "document/command_ids.h"
#include "res/resource_ids.h"

namespace {

// Requests of the frame open the contents, those of the toolbar and the bar
// it docks in nothing; every other context goes on as it came.
TEST(HelpTest, EachContextIsRoutedByWhatItNames)
{
    using app::HelpRoute;
    struct Row {
        const char* what;
        std::uintptr_t data;
        HelpRoute route;
    };
    const Row rows[] = {
        {"a click on the window", app::HelpContextOf({app::HelpTarget::Frame}), HelpRoute::Finder},
        {"the resource numbered after the frame's", app::kHelpBaseResource + res::IDR_MAINFRAME + 1, HelpRoute::Finder},
        {"a click on the toolbar", app::HelpContextOf({app::HelpTarget::ToolBar}), HelpRoute::Ignore},
        {"the bar the toolbar docks in", app::kHelpBaseControl + app::kTopDockBarId, HelpRoute::Ignore},
        {"a click on Clear", app::HelpContextOf({app::HelpTarget::Command, cmd::ViewClear}), HelpRoute::PassOn},
        {"no context", 0, HelpRoute::PassOn},
        {"the resource before the frame's", app::kHelpBaseResource + res::IDR_MAINFRAME - 1, HelpRoute::PassOn},
        {"the resource two after the frame's", app::kHelpBaseResource + res::IDR_MAINFRAME + 2, HelpRoute::PassOn},
        {"the status bar", app::kHelpBaseControl + cmd::ViewStatusBar, HelpRoute::PassOn},
        {"the command of the toolbar's number", app::kHelpBaseCommand + cmd::ViewToolbar, HelpRoute::PassOn},
        {"the frame's number as a control", app::kHelpBaseControl + res::IDR_MAINFRAME, HelpRoute::PassOn},
    };
    for (const Row& row : rows)
        EXPECT_EQ(app::RouteWinHelp(row.data), row.route) << row.what;
}

class HelpBoxTest : public AppFixture {};

// The box each request ends in, through the program's own routing: a
// command's prompt, nothing for the toolbar, the contents for the frame. A
// command with no prompt gets the contents, never an empty box.
TEST_F(HelpBoxTest, EachRequestEndsInItsBox)
{
    Start();
    const std::string manual =
        "The window and its commands are described in the section THE WINDOW of the manual page: type \"man tonalith\" "
        "in a terminal.";
    const std::string contents = "No help is installed for Tonalith.\n" + manual;
    struct Row {
        const char* what;
        std::uintptr_t data;
        std::string box;  // empty: none
        bool warning;
    };
    // clang-format off
    const Row rows[] = {
        {"a click on Clear", app::HelpContextOf({app::HelpTarget::Command, cmd::ViewClear}),
         "Clear the current chord or the Scratch Pad\n\n" + manual, false},
        {"a click on the size box", app::HelpContextOf({app::HelpTarget::Command, cmd::ViewSize}),
         "Adjust scale of display\n\n" + manual, false},
        {"a command with no prompt", app::HelpContextOf({app::HelpTarget::Command, 31999}), contents, true},
        {"a click on the toolbar", app::HelpContextOf({app::HelpTarget::ToolBar}), "", false},
        {"the bar the toolbar docks in", app::kHelpBaseControl + app::kTopDockBarId, "", false},
        {"a click on the window", app::HelpContextOf({app::HelpTarget::Frame}), contents, true},
        {"the resource numbered after the frame's", app::kHelpBaseResource + res::IDR_MAINFRAME + 1, contents, true},
        {"no context", 0, contents, true},
    };
    // clang-format on
    for (const Row& row : rows) {
        runner.messages.clear();
        GetApp().WinHelp(row.data, app::kHelpContext);
        std::vector<std::string> boxes;
        for (const auto& message : runner.messages)
            boxes.push_back(message.text.toStdString());
        EXPECT_EQ(boxes, row.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.box}) << row.what;
        for (const auto& message : runner.messages)
            EXPECT_EQ(message.icon, row.warning ? platform::MessageIcon::Exclamation : platform::MessageIcon::None)
                << row.what;
    }
}

}  // namespace
