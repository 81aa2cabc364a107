/*
 * Tests CheckPlatform's verdict and messages for Windows version records, app::AspectRatio, and
 * the routing and answers of help requests. Version fills an OsVersionInfoEx for a workstation and
 * copies it into a COSVersion. The callback passed to CheckPlatform supplies the service-pack
 * text, or nothing when the system cannot be asked. The help tests take a hit through
 * HelpContextOf and RouteWinHelp to AnswerHelp.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/os_version.h"
#include "app/startup_checks.h"
#include "document/command_ids.h"
#include "support/fake_ports.h"

namespace {

using app::CheckPlatform;
using app::PlatformVerdict;

// Only platform, major version, service pack and product type are set; every other field keeps
// OsVersionInfoEx's defaults.
COSVersion Version(int platform, int major, std::uint16_t servicePack = 0xFFFF)
{
    COSVersion version;
    OsVersionInfoEx info;
    info.platformId = platform;
    info.majorVersion = major;
    info.servicePackMajor = servicePack;
    info.productType = kProductWorkstation;
    version.CopyVersionInfoEx(info);
    return version;
}

// The NT 4.0 messages end with this tail, whose supported list leaves out NT 4.0 SP6. The other
// refused systems end with kOtherTail, which includes it.
const std::string kNt4Tail =
    "This Windows OS no longer supported\nSupported Windows operating systems:Vista, XP, 2000";
const std::string kOtherTail = "Supported Windows operating systems:Vista, XP, 2000, NT 4.0 SP6";

TEST(PlatformCheckTest, TheRunningSystemPasses)
{
    FakeOs os;
    COSVersion version(&os);
    version.Detect();
    // With an empty callback, the fake's detected system still passes with no messages.
    const PlatformVerdict verdict = CheckPlatform(version, {});
    EXPECT_TRUE(verdict.supported);
    EXPECT_TRUE(verdict.messages.empty());
}

TEST(PlatformCheckTest, OldSystemsAreRefusedWithTheirMessages)
{
    struct Row {
        const char* name;
        int platform;
        int major;
        std::uint16_t servicePack;
        std::optional<std::string> servicePackText;  // nothing: the system cannot be asked
        bool supported;
        std::vector<std::string> messages;
    };
    // NT 4.0 SP5 reads "SP 5" with a space while SP6 reads "SP6". From the text, "Service Pack 6a"
    // counts as SP6, while "Service Pack 3" or a bare "Service Pack " gives "(undefined)". A
    // callback that returns nothing adds the failure message before the platform message.
    const std::vector<Row> rows = {
        {"Windows 2000", 2, 5, 4, std::nullopt, true, {}},
        {"Windows 7", 2, 6, 1, std::nullopt, true, {}},
        {"Win32s", 0, 3, 0xFFFF, std::nullopt, false,
         {"Running on Win32s\nThis Windows OS no longer supported\n" + kOtherTail}},
        {"Windows 98", 1, 4, 0xFFFF, std::nullopt, false,
         {"Running on Win95/98/ME\nThis Windows OS no longer supported\n" + kOtherTail}},
        {"another platform id counts as NT", 3, 10, 0xFFFF, std::nullopt, true, {}},
        {"NT 4.0 SP6", 2, 4, 6, std::nullopt, false, {"Running on Win NT 4.0 SP6\n" + kNt4Tail}},
        {"NT 4.0 SP5", 2, 4, 5, std::nullopt, false, {"Running on Win NT 4.0 SP 5\n" + kNt4Tail}},
        {"NT 4.0 SP6 from its text", 2, 4, 0xFFFF, "Service Pack 6a", false,
         {"Running on Win NT 4.0 SP6\n" + kNt4Tail}},
        {"NT 4.0 SP3 from its text", 2, 4, 0xFFFF, "Service Pack 3", false,
         {"Running on Win NT 4.0 SP (undefined)\n" + kNt4Tail}},
        {"NT 4.0 with an odd text", 2, 4, 0xFFFF, "Service Pack ", false,
         {"Running on Win NT 4.0 SP (undefined)\n" + kNt4Tail}},
        {"NT 4.0 that cannot be asked", 2, 4, 0xFFFF, std::nullopt, false,
         {"GetVersionEx(&osvi) failed", "Running on Win NT 4.0 SP (undefined)\n" + kNt4Tail}},
    };
    for (const Row& row : rows) {
        COSVersion version = Version(row.platform, row.major, row.servicePack);
        const auto text = row.servicePackText;
        // The text is copied into the lambda, so each row's callback returns that row's own value.
        const PlatformVerdict verdict = CheckPlatform(version, [text] { return text; });
        EXPECT_EQ(verdict.supported, row.supported) << row.name;
        EXPECT_EQ(verdict.messages, row.messages) << row.name;
    }
}

TEST(PlatformCheckTest, AnUndetectedRecordReadsAsWin32s)
{
    // A default-constructed record that was never detected is refused as Win32s.
    COSVersion version;
    const PlatformVerdict verdict = CheckPlatform(version, {});
    EXPECT_FALSE(verdict.supported);
    ASSERT_EQ(verdict.messages.size(), 1u);
    EXPECT_TRUE(verdict.messages[0].starts_with("Running on Win32s\n"));
}

TEST(PlatformCheckTest, AServicePackReadFromItsTextIsKept)
{
    COSVersion version = Version(2, 4);
    // CheckPlatform writes the pack it read from the text back into the record, so GetServicePack
    // then returns 6.
    CheckPlatform(version, [] { return std::optional<std::string>("Service Pack 6"); });
    std::uint16_t minor = 0;
    EXPECT_EQ(version.GetServicePack(minor), 6);
}

TEST(AspectRatioTest, TwoDecimalsAndOneWithoutASize)
{
    struct Row {
        int width, height;
        double ratio;
    };
    // Width over height, rounded to two decimals: 509/286 is about 1.7797, giving 1.78, and
    // 344/194 is about 1.7732, giving 1.77.
    for (const Row& row : {Row{320, 240, 1.33}, Row{509, 286, 1.78}, Row{400, 300, 1.33}, Row{344, 194, 1.77},
                           Row{0, 300, 1.0}, Row{400, 0, 1.0}, Row{-5, 10, 1.0}}) {
        EXPECT_DOUBLE_EQ(app::AspectRatio(row.width, row.height), row.ratio) << row.width << " x " << row.height;
    }
}

TEST(HelpTest, RequestsOfTheFrameOpenTheContentsAndThoseOfTheBarsNothing)
{
    struct Row {
        std::uintptr_t data;
        app::HelpRoute route;
    };
    // Two values route to the contents, two are ignored, and both 0 and 0x20082 are passed on.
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
    // The manual sentence ends every answer; a command's answer puts its prompt first, then a
    // blank line.
    const std::string contents = "No help is installed for Tonalith.\n" + manual;
    struct Row {
        app::HelpHit hit;
        app::HelpRoute route;
        std::string text;
        bool warning;
    };
    // 31999 is an id this test expects to have no prompt, so it gets the contents with the warning
    // set. The ToolBar row is routed but never answered.
    const Row rows[] = {
        {{app::HelpTarget::Command, cmd::ViewClear}, app::HelpRoute::PassOn,
         "Clear the current chord or the Scratch Pad\n\n" + manual, false},
        {{app::HelpTarget::Command, cmd::ViewSize}, app::HelpRoute::PassOn, "Adjust scale of display\n\n" + manual,
         false},
        {{app::HelpTarget::Command, 31999}, app::HelpRoute::PassOn, contents, true},
        {{app::HelpTarget::ToolBar}, app::HelpRoute::Ignore, "", false},
        {{app::HelpTarget::Frame}, app::HelpRoute::Finder, contents, true},
    };
    for (const Row& row : rows) {
        // HelpContextOf turns a hit into the data a help request carries, so the routing here is
        // the same as in the test above.
        const std::uintptr_t data = app::HelpContextOf(row.hit);
        ASSERT_EQ(app::RouteWinHelp(data), row.route) << std::hex << data;
        if (row.route == app::HelpRoute::Ignore)
            continue;
        // A Finder route is answered as data 0, the contents, whatever data the hit carried.
        const app::HelpAnswer answer = app::AnswerHelp(row.route == app::HelpRoute::Finder ? 0 : data);
        EXPECT_EQ(answer.text, row.text) << std::hex << data;
        EXPECT_EQ(answer.warning, row.warning) << std::hex << data;
    }
}

}  // namespace
