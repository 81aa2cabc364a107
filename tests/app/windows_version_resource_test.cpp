#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/static_link.h"
#include "app/windows_version_resource.h"
#include "tests/support/qt_print.h"

namespace {

TEST(ParseDottedVersionTest, ReadsMajorAndMinor)
{
    struct Row {
        const char* text;
        std::uint32_t expected;
    };
    // clang-format off
    const std::vector<Row> rows = {
        {"1.32.0.1", 0x10020},
        {"2.5", 0x20005},
        {"007.08", 0x70008},
        {"7", 7},                 // no "." : the number whole
        {"70000", 70000},
        {"", 0},
        {"70000.1.0", 1},         // a major above 0xFFFF counts 0
        {"1.70000", 0x10000},     // so does a minor
        {".5.1", 5},
        {"1.", 0x10000},
        {"1..2", 0x10000},
        {"1.2a.3", 0},            // anything but digits and "." before the second "."
        {"a", 0},
        {"1.2.3x", 0x10002},      // ... after it, nothing is looked at
        // Long digit runs saturate: wrapped at 32 bits they would read as 1.5 and 1.32.
        {"4294967297.5", 5},
        {"1.4294967328", 0x10000},
        {"99999999999999999999999999.3", 3},
        {"99999999999999999999999999", 0xFFFFFFFF},
    };
    // clang-format on
    for (const Row& row : rows)
        EXPECT_EQ(ParseDottedVersion(row.text), row.expected) << '"' << row.text << '"';
}

TEST(CountCharInStringTest, CountsEveryPosition)
{
    // Every occurrence counts wherever it stands: the three dots of the caption, and none in an
    // empty string.
    EXPECT_EQ(CountCharInString("Version 1.32.0.1", '.'), 3);
    EXPECT_EQ(CountCharInString("", '.'), 0);
}

// A resource with some of the three strings.
TableVersionResource Resource(std::uint8_t strings, const std::string& version = "1.32.0.1")
{
    TableVersionResource::Rows rows;
    // strings is a set of CVersionInfo found bits, and each bit adds its row, so the return value
    // below can be matched bit for bit.
    if (strings & CVersionInfo::kName)
        rows.emplace_back(kProductNamePath, "Tonalith for Linux");
    if (strings & CVersionInfo::kVersion)
        rows.emplace_back(kProductVersionPath, version);
    if (strings & CVersionInfo::kCopyright)
        rows.emplace_back(kLegalCopyrightPath, "Copyright (C) Varnoth");
    // A row outside the three is always added, so even strings = 0 gives a table that is not
    // empty, and the read must still report none found.
    rows.emplace_back("\\StringFileInfo\\040904b0\\CompanyName", "Varnoth");
    return TableVersionResource(rows);
}

TEST(VersionInfoTest, EveryCombinationOfFoundStrings)
{
    // Takes each mask from 0 up to kAll in turn as the set of strings present.
    for (std::uint8_t strings = 0; strings <= CVersionInfo::kAll; ++strings) {
        SCOPED_TRACE(static_cast<int>(strings));
        const TableVersionResource module = Resource(strings);
        CVersionInfo info(module);
        // Seeded with "old" so a string that is not found is seen to be emptied rather than left
        // alone, unlike the no-resource case below.
        std::string name = "old", copyright = "old", caption = "old";
        EXPECT_EQ(info.ReadVersionStrings(module, name, copyright, caption), strings);
        EXPECT_EQ(info.FoundBits(), strings);
        EXPECT_EQ(name, strings & CVersionInfo::kName ? "Tonalith for Linux" : "");
        // The caption is "Version " followed by the whole version text; the cut to major.minor
        // happens only in FormatVersion.
        EXPECT_EQ(caption, strings & CVersionInfo::kVersion ? "Version 1.32.0.1" : "");
        EXPECT_EQ(copyright, strings & CVersionInfo::kCopyright ? "Copyright (C) Varnoth" : "");
        EXPECT_EQ(info.IsLoaded(), (strings & CVersionInfo::kVersion) != 0);
        // 0x10020 is 1.32 packed as in ParseDottedVersion, and like IsLoaded it follows the
        // version string alone.
        EXPECT_EQ(info.GetVersionNumber(), strings & CVersionInfo::kVersion ? 0x10020u : 0u);

        // Only a read that found all three is kept: the next read of a bare
        // resource answers from it.
        const TableVersionResource bare = Resource(0);
        // A second read of the bare table, which holds only the extra row, gives back all three
        // only when the first read found all three. Any partial result is not kept, so nothing is
        // found and name is emptied.
        EXPECT_EQ(info.ReadVersionStrings(bare, name, copyright, caption),
                  strings == CVersionInfo::kAll ? CVersionInfo::kAll : 0);
        EXPECT_EQ(name, strings == CVersionInfo::kAll ? "Tonalith for Linux" : "");
    }
}

TEST(VersionInfoTest, WithoutAResourceNothingIsWritten)
{
    // The false flag gives no resource at all. The read then returns 0 and leaves every output
    // string as it was, unlike a resource that merely lacks the strings.
    const TableVersionResource none({}, false);
    CVersionInfo info(none);
    std::string name = "old", copyright = "old", caption = "old";
    EXPECT_EQ(info.ReadVersionStrings(none, name, copyright, caption), 0);
    EXPECT_EQ(name, "old");
    EXPECT_EQ(copyright, "old");
    EXPECT_EQ(caption, "old");
    EXPECT_EQ(info.GetVersionNumber(), 0u);
}

TEST(VersionInfoTest, TheNumberIsReadFromTheCurrentModuleWhenNothingWasRead)
{
    // GetVersionNumber runs with no read before it, so 3.14, packed as 0x30000 + 14, comes from
    // the module given to the constructor. That read also sets IsLoaded, and the third part is
    // dropped.
    const TableVersionResource module = Resource(CVersionInfo::kVersion, "3.14.1");
    CVersionInfo info(module);
    EXPECT_EQ(info.GetVersionNumber(), 0x3000Eu);
    EXPECT_TRUE(info.IsLoaded());
}

TEST(AboutTextsTest, TheVersionLine)
{
    struct Row {
        const char* name;
        std::optional<std::string> productVersion;
        std::string line;
    };
    // The line shows major.minor of the parsed number, not of the text: a bad text gives 0.0, and
    // an oversize major gives 0 while the minor stays. An empty text yields "Version " with no
    // numbers, and a missing one an empty line.
    const std::vector<Row> rows = {
        {"four parts", "1.32.0.1", "Version 1.32"},
        {"two parts", "1.32", "Version 1.32"},
        {"a letter", "1.2a.3", "Version 0.0"},
        {"long digits", "99999999999.2.0", "Version 0.2"},
        {"empty", "", "Version "},
        {"missing", std::nullopt, ""},
    };
    for (const Row& row : rows) {
        TableVersionResource::Rows table;
        if (row.productVersion)
            table.emplace_back(kProductVersionPath, *row.productVersion);
        const TableVersionResource module(table);
        CVersionInfo info(module);
        std::string name, copyright, caption;
        info.ReadVersionStrings(module, name, copyright, caption);
        EXPECT_EQ(app::FormatVersion(caption, info), row.line) << row.name;
    }
}

TEST(AboutTextsTest, ThePlatformLine)
{
    struct Row {
        const char* system;
        std::uint16_t servicePack;
        bool hideDetail;
        double aspectRatio;
        const char* line;
    };
    // Service pack 0xFFFF adds no "(SP n)". With hideDetail the line stops after the system name;
    // otherwise two spaces and the aspect ratio to two decimals follow, so 1.777 rounds to 1.78.
    // An empty system still keeps "Platform: ".
    const std::vector<Row> rows = {
        {"Debian GNU/Linux 12 (bookworm)", 0xFFFF, true, 1.6, "Platform: Debian GNU/Linux 12 (bookworm)"},
        {"Debian GNU/Linux 12 (bookworm)", 0xFFFF, false, 1.6,
         "Platform: Debian GNU/Linux 12 (bookworm)  Aspect Ratio:1.60"},
        {"Windows 7", 1, true, 1.33, "Platform: Windows 7"},
        {"Windows 7", 1, false, 1.33, "Platform: Windows 7 (SP 1)  Aspect Ratio:1.33"},
        {"", 0xFFFF, true, 1.0, "Platform: "},
        {"", 0xFFFF, false, 1.777, "Platform:   Aspect Ratio:1.78"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(
            app::PlatformLine(row.system, app::FormatServicePack(row.servicePack), row.hideDetail, row.aspectRatio),
            row.line);
}

TEST(StaticLinkTest, AnAddressWithAnAtOpensAsMail)
{
    struct Row {
        const char* link;
        const char* target;
    };
    // Only the presence of "@" decides. A text with one gets "mailto:" in front, even one that
    // already starts with it. A text without one, the empty text included, comes back unchanged.
    const std::vector<Row> rows = {
        {"www.varnoth.com", "www.varnoth.com"},
        {"info@varnoth.com", "mailto:info@varnoth.com"},
        {"mailto:info@varnoth.com", "mailto:mailto:info@varnoth.com"},
        {"", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CStaticLink::LinkTarget(QString::fromLatin1(row.link)), QString::fromLatin1(row.target));
}

}  // namespace
