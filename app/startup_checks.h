#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class COSVersion;

namespace app {

// The service-pack text of the running system ("Service Pack 6"), or
// nothing when the system cannot be asked.
using ServicePackTextReader = std::function<std::optional<std::string>()>;

// Whether the program may run on the detected system, with the messages to
// show in order. Outside the NT family and on NT 4.0 it refuses; a service
// pack found from the text is stored in version.
struct PlatformVerdict {
    bool supported = true;
    std::vector<std::string> messages;
};
PlatformVerdict CheckPlatform(COSVersion& version, const ServicePackTextReader& readServicePackText);

// True for NT 4.0 with service pack 6 or later; otherwise adds the refusal
// naming the service pack.
bool CheckNtServicePack(COSVersion& version, const ServicePackTextReader& readServicePackText,
                        std::vector<std::string>& messages);

// The screen's width over its height kept to two decimals, the quotient in
// single precision; 1.0 unless both sizes are known.
double AspectRatio(int widthMm, int heightMm);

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
