/*
 * Implements the version record that the start-up check reads; Detect fills it with a fixed
 * NT-family Windows 10.0 workstation instead of querying the system. Every write goes through
 * CopyVersionInfo or CopyVersionInfoEx, and each of them then calls FetchSystemInfo, which sets
 * the processor architecture at most once per object. The file also holds the start-up check that
 * refuses non-NT systems and NT 4.0. For NT 4.0 that check may parse a service pack from text and
 * store it back into the same record.
 */
#include "app/windows_version.h"

#include <cstdio>

#include "res/string_table.h"

std::uint16_t COSVersion::Detect()
{
    // A second call changes nothing, so values written by CopyVersionInfoEx after detection are
    // kept.
    if (m_bDetected)
        return 17;
    // The record's default service pack of 0xFFFF makes GetServicePack report it unknown, and
    // major 10 keeps CheckPlatform out of its NT 4.0 branch.
    OsVersionInfoEx info;
    info.platformId = kPlatformWin32Nt;
    info.majorVersion = 10;
    info.minorVersion = 0;
    info.productType = kProductWorkstation;
    CopyVersionInfoEx(info);
    m_bDetected = 1;
    return 16;
}

void COSVersion::CopyVersionInfo(const OsVersionInfo& info)
{
    // Only the three version fields change; service pack, suite mask and product type keep their
    // earlier values.
    m_nPlatformId = info.platformId;
    m_nMajorVersion = info.majorVersion;
    m_nMinorVersion = info.minorVersion;
    FetchSystemInfo();
}

void COSVersion::CopyVersionInfoEx(const OsVersionInfoEx& info)
{
    m_nPlatformId = info.platformId;
    m_nMajorVersion = info.majorVersion;
    m_nMinorVersion = info.minorVersion;
    m_wServicePackMajor = info.servicePackMajor;
    m_wServicePackMinor = info.servicePackMinor;
    m_wSuiteMask = info.suiteMask;
    m_bProductType = info.productType;
    FetchSystemInfo();
}

void COSVersion::FetchSystemInfo()
{
    // The flag starts at 0xFF, so the first call runs and later calls return at once. Without
    // OsInfo, or on an architecture other than "x86_64", the architecture stays 0xFFFF.
    if (m_bSysInfoRead == 1)
        return;
    if (m_pOs && m_pOs->CpuArchitecture() == "x86_64")
        m_wProcessorArchitecture = kProcessorArchitectureAmd64;
    m_bSysInfoRead = 1;
}

std::uint16_t COSVersion::GetServicePack(std::uint16_t& minor) const
{
    minor = m_wServicePackMinor;
    return m_wServicePackMajor;
}

bool COSVersion::IsNtPlatform() const
{
    // Every id other than Win32s and Win32Windows counts as NT, including ids above 2.
    return m_nPlatformId != kPlatformWin32s && m_nPlatformId != kPlatformWin32Windows;
}

namespace app {
namespace {

constexpr std::uint16_t kUnknownServicePack = 0xFFFF;

// "Service Pack " and one more character from "6" to "?" give 6 to 15.
std::uint16_t ServicePackFromText(const std::string& text)
{
    constexpr std::string_view prefix = "Service Pack ";
    // Example: "Service Pack 6a" gives 6, while "Service Pack 10", an empty text or one over 127
    // characters gives unknown.
    if (text.empty() || text.size() > 127 || text.size() <= prefix.size() || !text.starts_with(prefix))
        return kUnknownServicePack;
    const unsigned char code = static_cast<unsigned char>(text[prefix.size()]);
    if (code < 0x36 || code > 0x3F)
        return kUnknownServicePack;
    return static_cast<std::uint16_t>(code - 0x30);
}

// Only the service-pack major changes; the suite mask falls back to the record's default.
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
    // The unknown test comes first because 0xFFFF is above 6. With no reader, two messages are
    // added: the failure line and the undefined-pack refusal.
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
    // NT 4.0 with service pack 6 or later ends with only the kTextNt4Sp6 line but is still
    // refused; other NT versions pass with no messages.
    if (version.GetPlatformId() == kPlatformWin32Nt && version.GetMajorVersion() == 4) {
        if (CheckNtServicePack(version, readServicePackText, verdict.messages))
            verdict.messages.emplace_back(res::kTextNt4Sp6);
        // NT 4.0 is refused whatever its service pack.
        verdict.supported = false;
    }
    return verdict;
}

}  // namespace app
