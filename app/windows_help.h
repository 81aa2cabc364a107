#pragma once
// How a help request is answered, as the program did on Windows: the
// routing of its help contexts, and the box this build shows instead of the
// help file.
#include <cstdint>
#include <string>

#include "document/command_ids.h"
#include "res/resource_ids.h"

namespace app {

inline constexpr unsigned kHelpContext = 1;
inline constexpr unsigned kHelpIndex = 3;
inline constexpr unsigned kHelpFinder = 11;

// Where a help request goes: the help file's contents, nowhere, or on as it came.
enum class HelpRoute { Finder, Ignore, PassOn };
HelpRoute RouteWinHelp(std::uintptr_t data);

// A help request's context: a command, the frame's resource or a bar, each
// numbered from its own base.
inline constexpr std::uintptr_t kHelpBaseCommand = 0x10000;
inline constexpr std::uintptr_t kHelpBaseResource = 0x20000;
inline constexpr std::uintptr_t kHelpBaseControl = 0x50000;

// The window id Windows gave the bar that the toolbar docks in at the top.
inline constexpr std::uintptr_t kTopDockBarId = 0xE81B;

// The contexts the program on Windows answered with the help's contents: its
// frame's resource and the resource numbered after it. And those it left
// unanswered: the toolbar, whose window id is that of the command that shows
// and hides it, and the top dock bar around it.
inline constexpr std::uintptr_t kHelpFrame = kHelpBaseResource + res::IDR_MAINFRAME;
inline constexpr std::uintptr_t kHelpResourceAfterFrame = kHelpFrame + 1;
inline constexpr std::uintptr_t kHelpToolBar = kHelpBaseControl + cmd::ViewToolbar;
inline constexpr std::uintptr_t kHelpTopDockBar = kHelpBaseControl + kTopDockBarId;

// What a click in help mode lands on: a command's button or menu item, the
// toolbar around its buttons, or anything else of the frame.
enum class HelpTarget { Command, ToolBar, Frame };
struct HelpHit {
    HelpTarget target = HelpTarget::Frame;
    int command = 0;
};
// The context the click asks help for, routed as any other help request.
std::uintptr_t HelpContextOf(HelpHit hit);

// The box that answers a help request for a context: a command's status-bar
// prompt over the manual page's line, else the contents box, which warns
// that no help is installed.
struct HelpAnswer {
    std::string text;
    bool warning = true;
};
HelpAnswer AnswerHelp(std::uintptr_t data);

}  // namespace app
