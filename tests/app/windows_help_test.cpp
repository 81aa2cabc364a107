#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/windows_help.h"
#include "document/command_ids.h"

namespace {

TEST(HelpTest, RequestsOfTheFrameOpenTheContentsAndThoseOfTheBarsNothing)
{
    struct Row {
        std::uintptr_t data;
        app::HelpRoute route;
    };
    for (const Row& row : {Row{0x20080, app::HelpRoute::Finder}, Row{0x20081, app::HelpRoute::Finder},
                           Row{0x5E800, app::HelpRoute::Ignore}, Row{0x5E81B, app::HelpRoute::Ignore},
                           Row{0, app::HelpRoute::PassOn}, Row{0x20082, app::HelpRoute::PassOn}}) {
        EXPECT_EQ(app::RouteWinHelp(row.data), row.route) << std::hex << row.data;
    }
}

// A click in help mode is routed as any help request: a command's prompt,
// nothing for the toolbar, the contents for the frame. A command with no
// prompt gets the contents, never an empty box.
TEST(HelpTest, AHelpClickIsRoutedAndAnsweredByWhatItLandsOn)
{
    const std::string manual = "Its description is in the manual page: type \"man tonalith\" in a terminal.";
    const std::string contents = "No help is installed for Tonalith.\n" + manual;
    struct Row {
        app::HelpHit hit;
        app::HelpRoute route;
        std::string text;
        bool warning;
    };
    // clang-format off
    const Row rows[] = {
        {{app::HelpTarget::Command, cmd::ViewClear}, app::HelpRoute::PassOn,
         "Clear the current chord or the Scratch Pad\n\n" + manual, false},
        {{app::HelpTarget::Command, cmd::ViewSize}, app::HelpRoute::PassOn, "Adjust scale of display\n\n" + manual,
         false},
        {{app::HelpTarget::Command, 31999}, app::HelpRoute::PassOn, contents, true},
        {{app::HelpTarget::ToolBar}, app::HelpRoute::Ignore, "", false},
        {{app::HelpTarget::Frame}, app::HelpRoute::Finder, contents, true},
    };
    // clang-format on
    for (const Row& row : rows) {
        const std::uintptr_t data = app::HelpContextOf(row.hit);
        ASSERT_EQ(app::RouteWinHelp(data), row.route) << std::hex << data;
        if (row.route == app::HelpRoute::Ignore)
            continue;
        const app::HelpAnswer answer = app::AnswerHelp(row.route == app::HelpRoute::Finder ? 0 : data);
        EXPECT_EQ(answer.text, row.text) << std::hex << data;
        EXPECT_EQ(answer.warning, row.warning) << std::hex << data;
    }
}

}  // namespace
