#include "app/windows_help.h"

#include "document/command_ids.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

namespace app {

HelpRoute RouteWinHelp(std::uintptr_t data)
{
    switch (data) {
    case 0x20080:
    case 0x20081: return HelpRoute::Finder;
    case 0x5E800:
    case 0x5E81B: return HelpRoute::Ignore;
    default: return HelpRoute::PassOn;
    }
}

std::uintptr_t HelpContextOf(HelpHit hit)
{
    switch (hit.target) {
    case HelpTarget::Command: return kHelpBaseCommand + static_cast<std::uintptr_t>(hit.command);
    // The toolbar's window id is that of the command that shows and hides it.
    case HelpTarget::ToolBar: return kHelpBaseControl + cmd::ViewToolbar;
    case HelpTarget::Frame: break;
    }
    return kHelpBaseResource + res::IDR_MAINFRAME;
}

HelpAnswer AnswerHelp(std::uintptr_t data)
{
    const std::string manual(res::kTextManualPage);
    if (data > kHelpBaseCommand && data < kHelpBaseResource) {
        const std::string_view prompt = res::PromptOf(res::LoadString(static_cast<int>(data - kHelpBaseCommand)));
        if (!prompt.empty())
            return {std::string(prompt) + "\n\n" + manual, false};
    }
    return {std::string(res::kTextNoHelp) + "\n" + manual, true};
}

}  // namespace app
