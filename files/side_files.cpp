#include "files/side_files.h"

#include <unistd.h>

#include <climits>
#include <cstdint>

namespace fs = std::filesystem;

namespace {

// What replaces the end of a shortened name: "~" and 16 hex digits.
constexpr std::size_t kHashPart = 17;

// FNV-1a, 64 bits: the same in every process and every version, as the lock
// of a long name depends on it.
std::uint64_t NameHash(const std::string& name)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    return hash;
}

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

namespace files {

std::size_t NameLimit(const fs::path& folder)
{
    const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

std::string SideFileName(const std::string& name, const std::string& suffix, std::size_t limit)
{
    if (name.size() + suffix.size() <= limit)
        return name + suffix;
    std::size_t keep = limit > suffix.size() + kHashPart ? limit - suffix.size() - kHashPart : 0;
    // A UTF-8 sequence is at most four bytes long.
    for (int back = 0; back < 3 && keep > 0 && IsContinuationByte(name[keep]); ++back)
        --keep;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hash(16, '0');
    std::uint64_t bits = NameHash(name);
    for (std::size_t i = hash.size(); i-- > 0; bits >>= 4)
        hash[i] = kDigits[bits & 0xF];
    return name.substr(0, keep) + "~" + hash + suffix;
}

fs::path SideFilePath(const fs::path& file, const std::string& suffix)
{
    const fs::path folder = file.parent_path();
    return folder / SideFileName(file.filename().string(), suffix, NameLimit(folder));
}

}  // namespace files
