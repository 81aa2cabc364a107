/*
 * Decides at start-up whether the detected Windows version is accepted, and holds the help routing
 * and the screen aspect-ratio helper. CheckPlatform refuses any platform outside the NT family
 * outright and hands NT 4.0 to CheckNtServicePack. When the shared COSVersion has no service pack,
 * CheckNtServicePack parses one from text and writes it back through StoreServicePack. The help
 * functions each take or produce one context number, counted from the bases named in the header.
 */
#include "app/startup_checks.h"

#include <cmath>
#include <cstdio>

#include "app/os_version.h"
#include "document/command_ids.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

namespace app {
namespace {

// 0xFFFF is also the default service pack in a version record, so a record whose service pack was
// never set reads as unknown.
constexpr std::uint16_t kUnknownServicePack = 0xFFFF;

// "Service Pack " and one more character from "6" to "?" give 6 to 15.
std::uint16_t ServicePackFromText(const std::string& text)
{
    constexpr std::string_view prefix = "Service Pack ";
    // Empty text, text over 127 characters, or text with nothing after the prefix counts as
    // unknown. "Service Pack 6a" gives 6 from the first character after the prefix, while "Service
    // Pack 10" is unknown because '1' is below '6'.
    if (text.empty() || text.size() > 127 || text.size() <= prefix.size() || !text.starts_with(prefix))
        return kUnknownServicePack;
    const unsigned char code = static_cast<unsigned char>(text[prefix.size()]);
    if (code < 0x36 || code > 0x3F)
        return kUnknownServicePack;
    return static_cast<std::uint16_t>(code - 0x30);
}

// Rebuilds the whole record from the current fields, so CopyVersionInfoEx changes only the
// service-pack major. The minor is read back and kept, and the suite mask takes the record's
// default.
void StoreServicePack(COSVersion& version, std::uint16_t servicePack)
{
    std::uint16_t minor = 0;
    version.GetServicePack(minor);
    OsVersionInfoEx info;
    info.platformId = version.GetPlatformId();
    info.majorVersion = version.GetMajorVersion();
    info.minorVersion = version.GetMinorVersion();
    info.servicePackMajor = servicePack;
    info.servicePackMinor = minor;
    info.productType = version.GetProductType();
    version.CopyVersionInfoEx(info);
}

}  // namespace

bool CheckNtServicePack(COSVersion& version, const ServicePackTextReader& readServicePackText,
                        std::vector<std::string>& messages)
{
    std::uint16_t minor = 0;
    std::uint16_t servicePack = version.GetServicePack(minor);
    // Only an unknown service pack calls the reader, and an empty reader counts as giving no text.
    if (servicePack == kUnknownServicePack) {
        const std::optional<std::string> text = readServicePackText ? readServicePackText() : std::nullopt;
        if (!text) {
            messages.emplace_back(res::kTextGetVersionFailed);
        } else {
            servicePack = ServicePackFromText(*text);
            if (servicePack != kUnknownServicePack)
                StoreServicePack(version, servicePack);
        }
    }
    // The unknown test comes first because 0xFFFF is itself above 6. With no text, the list gets
    // the failure line and then the undefined-pack refusal, two messages in all; "Service Pack 5"
    // gives one message that begins "Running on Win NT 4.0 SP 5".
    if (servicePack != kUnknownServicePack && servicePack >= 6)
        return true;

    std::string message;
    if (servicePack == kUnknownServicePack) {
        message = res::kTextNt4SpUndefined;
    } else {
        char line[64];
        std::snprintf(line, sizeof line, "Running on Win NT 4.0 SP %i\n", servicePack);
        message = line;
    }
    message += res::kTextNt4Unsupported;
    messages.push_back(std::move(message));
    return false;
}

PlatformVerdict CheckPlatform(COSVersion& version, const ServicePackTextReader& readServicePackText)
{
    PlatformVerdict verdict;
    if (!version.IsNtPlatform()) {
        switch (version.GetPlatformId()) {
        case kPlatformWin32s: verdict.messages.emplace_back(res::kTextWin32s); break;
        case kPlatformWin32Windows: verdict.messages.emplace_back(res::kTextWin9x); break;
        default: verdict.messages.emplace_back(res::kTextUnsupportedOs); break;
        }
        verdict.supported = false;
        return verdict;
    }
    // Other NT-family versions keep supported true and get no messages. NT 4.0 with service pack 6
    // or later ends with just the kTextNt4Sp6 line, yet is still refused.
    if (version.GetPlatformId() == kPlatformWin32Nt && version.GetMajorVersion() == 4) {
        if (CheckNtServicePack(version, readServicePackText, verdict.messages))
            verdict.messages.emplace_back(res::kTextNt4Sp6);
        // NT 4.0 is refused whatever its service pack.
        verdict.supported = false;
    }
    return verdict;
}

double AspectRatio(int widthMm, int heightMm)
{
    if (widthMm <= 0 || heightMm <= 0)
        return 1.0;
    // Example: 160 by 90 gives 1.7777778 in single precision. Adding 0.005 and multiplying by 100
    // gives 178.28, which truncates to 178, so the result is 1.78; adding before truncating rounds
    // to the nearest hundredth.
    const float quotient = static_cast<float>(widthMm) / static_cast<float>(heightMm);
    return std::trunc((static_cast<double>(quotient) + 0.005) * 100.0) / 100.0;
}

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
    // Example: command 100 gives 0x10000 + 100 = 0x10064.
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
    // Both bounds are exclusive, so command 0 and every context outside the command range get the
    // warning box. A command whose string has no prompt gets it too.
    if (data > kHelpBaseCommand && data < kHelpBaseResource) {
        const std::string_view prompt = res::PromptOf(res::LoadString(static_cast<int>(data - kHelpBaseCommand)));
        if (!prompt.empty())
            return {std::string(prompt) + "\n\n" + manual, false};
    }
    return {std::string(res::kTextNoHelp) + "\n" + manual, true};
}

}  // namespace app
