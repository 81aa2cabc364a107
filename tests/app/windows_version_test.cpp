/*
 * Checks COSVersion, a record of the system's platform id, version, product type, processor
 * architecture and service pack. Also checks app::CheckPlatform, which judges from that record
 * whether the program may run and which messages to show. A record is filled by Detect through a
 * FakeOs, or directly by CopyVersionInfo or CopyVersionInfoEx. PlatformStringId reads a filled
 * record back into a name id, which OsVersionName turns into text. CheckPlatform may call the
 * service pack reader it is given and writes what it learns back into the record.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/windows_version.h"
#include "support/fake_ports.h"

namespace {

// The string id of the record's version name, 0 for none. The program names
// no version; these tests read the record through it.
int PlatformStringId(const COSVersion& version)
{
    const int platformId = version.GetPlatformId();
    const int major = version.GetMajorVersion();
    const int minor = version.GetMinorVersion();
    // Win32s and the 95 line both get the plain name 157, whatever their version numbers.
    if (platformId == kPlatformWin32s || platformId == kPlatformWin32Windows)
        return 157;
    // Any platform id other than the three named gives 0, the id with no text.
    if (platformId != kPlatformWin32Nt)
        return 0;
    // Only an exact kProductWorkstation counts as one. Types such as 0xFF, 2 or 3 read as servers
    // below, and so does the unknown type a plain record leaves.
    const bool workstation = version.GetProductType() == kProductWorkstation;
    if (major == 5 && minor == 1)
        return 160;
    // 5.2 gets the x64 edition name only for a workstation on AMD64; a workstation on i386 and any
    // server get the Server 2003 id.
    if (major == 5 && minor == 2)
        return workstation && version.GetProcessorArchitecture() == kProcessorArchitectureAmd64 ? 166 : 161;
    if (major == 6 && minor == 0)
        return workstation ? 162 : 164;
    if (major == 6 && minor == 1)
        return workstation ? 163 : 165;
    // A 6.2 workstation falls back to the plain name, as does any version the chain does not list,
    // 6.3 and 10.0 included. So ids 152 to 156, 158, 159 and 167 are never returned here.
    if (major == 6 && minor == 2)
        return workstation ? 157 : 168;
    return 157;
}

// The text of a Windows version name string (ids 152 to 168); empty for
// any other id.
std::string_view OsVersionName(int stringId)
{
    // Ids outside 152 to 168 give an empty view, so 0 and 169 both read as no name.
    switch (stringId) {
    case 152: return "Windows 8.1";
    case 153: return "Windows 10";
    case 154: return "Windows 7 SP1";
    case 155: return "Windows 98";
    case 156: return "Windows ME";
    case 157: return "Windows";
    case 158: return "Windows NT 4.0";
    case 159: return "Windows 2000";
    case 160: return "Windows XP";
    case 161: return "Windows Server 2003";
    case 162: return "Windows Vista";
    case 163: return "Windows 7";
    case 164: return "Windows Server 2008";
    case 165: return "Windows Server 2008 R2";
    case 166: return "Windows XP Pro x64 Edition";
    case 167: return "Windows 8";
    case 168: return "Windows Server 2012";
    default: return {};
    }
}

TEST(OsVersionTest, DetectReportsAnNtWorkstationOnce)
{
    // A record that was never detected has platform id 0, the id CheckPlatform reads as Win32s, so
    // it does not count as NT.
    const COSVersion undetected;
    EXPECT_FALSE(undetected.IsDetected());
    EXPECT_EQ(undetected.GetPlatformId(), 0);
    EXPECT_FALSE(undetected.IsNtPlatform());

    FakeOs os;
    COSVersion version(&os);
    // Detect through the FakeOs gives NT 10.0, a workstation on AMD64, with no service pack known:
    // major and minor both come back as kUnknownWord, the minor through the out parameter. 10.0 is
    // not in the name chain, so its name is the plain 157.
    EXPECT_EQ(version.Detect(), 16);
    EXPECT_TRUE(version.IsNtPlatform());
    EXPECT_EQ(version.GetPlatformId(), kPlatformWin32Nt);
    EXPECT_EQ(version.GetMajorVersion(), 10);
    EXPECT_EQ(version.GetMinorVersion(), 0);
    EXPECT_EQ(version.GetProductType(), kProductWorkstation);
    EXPECT_EQ(version.GetProcessorArchitecture(), kProcessorArchitectureAmd64);
    std::uint16_t minor = 0;
    EXPECT_EQ(version.GetServicePack(minor), kUnknownWord);
    EXPECT_EQ(minor, kUnknownWord);
    EXPECT_EQ(PlatformStringId(version), 157);

    // After the arch changes, a second Detect returns another value but keeps the architecture
    // found the first time.
    os.arch = "i386";
    EXPECT_EQ(version.Detect(), 17);
    EXPECT_EQ(version.GetProcessorArchitecture(), kProcessorArchitectureAmd64);

    FakeOs arm;
    // arm64 maps to no known architecture and reads as kUnknownWord.
    arm.arch = "arm64";
    COSVersion other(&arm);
    other.Detect();
    EXPECT_EQ(other.GetProcessorArchitecture(), kUnknownWord);
}

TEST(OsVersionTest, NamesOfInjectedRecords)
{
    struct Case {
        int platform, major, minor;
        std::uint8_t productType;
        const char* arch;
        int id;
        const char* name;
    };
    // Each row goes through CopyVersionInfoEx, yet the architecture still comes from the FakeOs.
    // The two 5.2 workstation rows differ only in arch, and they get 166 and 161.
    const Case cases[] = {
        {0, 3, 1, 0xFF, "x86_64", 157, "Windows"},
        {1, 4, 10, 0xFF, "x86_64", 157, "Windows"},
        {2, 5, 1, 1, "x86_64", 160, "Windows XP"},
        {2, 5, 2, 1, "x86_64", 166, "Windows XP Pro x64 Edition"},
        {2, 5, 2, 1, "i386", 161, "Windows Server 2003"},
        {2, 5, 2, 3, "x86_64", 161, "Windows Server 2003"},
        {2, 6, 0, 1, "x86_64", 162, "Windows Vista"},
        {2, 6, 0, 3, "x86_64", 164, "Windows Server 2008"},
        {2, 6, 1, 1, "x86_64", 163, "Windows 7"},
        {2, 6, 1, 2, "x86_64", 165, "Windows Server 2008 R2"},
        {2, 6, 2, 1, "x86_64", 157, "Windows"},
        {2, 6, 2, 3, "x86_64", 168, "Windows Server 2012"},
        {2, 6, 3, 1, "x86_64", 157, "Windows"},
        {2, 4, 0, 1, "x86_64", 157, "Windows"},
        {3, 10, 0, 1, "x86_64", 0, ""},
    };
    for (const auto& c : cases) {
        FakeOs os;
        os.arch = c.arch;
        COSVersion version(&os);
        OsVersionInfoEx info;
        info.platformId = c.platform;
        info.majorVersion = c.major;
        info.minorVersion = c.minor;
        info.productType = c.productType;
        version.CopyVersionInfoEx(info);
        const int id = PlatformStringId(version);
        EXPECT_EQ(id, c.id) << c.platform << " " << c.major << "." << c.minor << " type " << int(c.productType);
        EXPECT_EQ(OsVersionName(id), c.name);
    }

    // The plain record leaves the product type unknown: a 6.1 is then no workstation.
    COSVersion plain;
    plain.CopyVersionInfo({2, 6, 1});
    EXPECT_EQ(PlatformStringId(plain), 165);
    // Ids the chain never returns still have names, and the first id past the table has none.
    EXPECT_EQ(OsVersionName(153), "Windows 10");
    EXPECT_EQ(OsVersionName(169), "");
}

using app::CheckPlatform;
using app::PlatformVerdict;

// Builds a workstation record from platform, major and service pack major only, leaving the minor
// at OsVersionInfoEx's default. With the default pack 0xFFFF, an NT 4 record makes CheckPlatform
// ask its reader for the pack text.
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

// One of these tails ends every refusal below: NT 4 gets the first, and every other refused system
// gets the second, whose list still names NT 4.0 SP6.
const std::string kNt4Tail = "This Windows OS no longer supported\nSupported Windows operating systems:Vista, XP, 2000";
const std::string kOtherTail = "Supported Windows operating systems:Vista, XP, 2000, NT 4.0 SP6";

TEST(PlatformCheckTest, TheRunningSystemPasses)
{
    FakeOs os;
    COSVersion version(&os);
    version.Detect();
    // An empty reader is enough, since the detected 10.0 record never needs a service pack text.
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
    // clang-format off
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
    // clang-format on
    for (const Row& row : rows) {
        // Records with major 5 and up on NT pass, as does platform id 3; Win32s and the 95 line
        // fail with one message. NT 4 always fails, and its line names the pack: "SP6" from the
        // number 6 or from a text read as 6, "6a" included. The number 5 gives "SP 5", and any
        // other text or no text gives "(undefined)". When the reader has nothing, a
        // "GetVersionEx(&osvi) failed" message comes first.
        COSVersion version = Version(row.platform, row.major, row.servicePack);
        const auto text = row.servicePackText;
        const PlatformVerdict verdict = CheckPlatform(version, [text] { return text; });
        EXPECT_EQ(verdict.supported, row.supported) << row.name;
        EXPECT_EQ(verdict.messages, row.messages) << row.name;
    }
}

TEST(PlatformCheckTest, AnUndetectedRecordReadsAsWin32s)
{
    COSVersion version;
    // No reader is given, yet only one message results: Win32s is refused before any service pack
    // is looked at.
    const PlatformVerdict verdict = CheckPlatform(version, {});
    EXPECT_FALSE(verdict.supported);
    ASSERT_EQ(verdict.messages.size(), 1u);
    EXPECT_TRUE(verdict.messages[0].starts_with("Running on Win32s\n"));
}

TEST(PlatformCheckTest, AServicePackReadFromItsTextIsKept)
{
    COSVersion version = Version(2, 4);
    // Version(2, 4) leaves the pack at 0xFFFF, so CheckPlatform reads 6 from the text and writes
    // it into the record it was given, even though the verdict here is dropped.
    CheckPlatform(version, [] { return std::optional<std::string>("Service Pack 6"); });
    std::uint16_t minor = 0;
    EXPECT_EQ(version.GetServicePack(minor), 6);
}

}  // namespace
