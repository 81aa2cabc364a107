/*
 * Routes help contexts, turns a click in help mode into a context, and builds the text of the box
 * that answers a context, using the constants named in the header.
 */
#include "app/windows_help.h"

#include "res/string_table.h"

namespace app {

HelpRoute RouteWinHelp(std::uintptr_t data)
{
    switch (data) {
    case kHelpFrame:
    case kHelpResourceAfterFrame: return HelpRoute::Finder;
    case kHelpToolBar:
    case kHelpTopDockBar: return HelpRoute::Ignore;
    default: return HelpRoute::PassOn;
    }
}

std::uintptr_t HelpContextOf(HelpHit hit)
{
    switch (hit.target) {
    case HelpTarget::Command: return kHelpBaseCommand + static_cast<std::uintptr_t>(hit.command);
    // RouteWinHelp ignores the toolbar's context and sends kHelpFrame, given for the rest of the
    // frame, to Finder.
    case HelpTarget::ToolBar: return kHelpToolBar;
    case HelpTarget::Frame: break;
    }
    return kHelpFrame;
}

HelpAnswer AnswerHelp(std::uintptr_t data)
{
    const std::string manual = res::ManualPageReference();
    // Exclusive bounds: command 0 and any context outside the command range get the warning box.
    if (data > kHelpBaseCommand && data < kHelpBaseResource) {
        const std::string_view prompt = res::PromptOf(res::LoadString(static_cast<int>(data - kHelpBaseCommand)));
        if (!prompt.empty())
            return {std::string(prompt) + "\n\n" + manual, false};
    }
    return {std::string(res::kTextNoHelp) + "\n" + manual, true};
}

}  // namespace app
