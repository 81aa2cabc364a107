#include "files/file_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <system_error>

#include "files/disk_calls.h"

namespace fs = std::filesystem;

namespace files {

RegularFile::RegularFile(const fs::path& path, int flags)
{
    // A look first, so that a device or a pipe standing there is never
    // opened at all: opening some devices does something.
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) {
        m_error = errno;
        m_state = m_error == ENOENT || m_error == ENOTDIR ? State::Missing : State::Failed;
        return;
    }
    if (!S_ISREG(named.st_mode)) {
        m_state = State::NotRegular;
        return;
    }
    // Without O_NONBLOCK a pipe swapped in since the look would wait here
    // for a writer.
    m_fd = Disk().open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    if (m_fd < 0) {
        m_error = errno;
        m_state = m_error == ENOENT || m_error == ENOTDIR ? State::Missing : State::Failed;
        return;
    }
    const bool looked = ::fstat(m_fd, &m_status) == 0;
    if (!looked)
        m_error = errno;
    if (!looked || !S_ISREG(m_status.st_mode)) {
        m_state = looked ? State::NotRegular : State::Failed;
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    const int status = ::fcntl(m_fd, F_GETFL);
    if (status != -1)
        ::fcntl(m_fd, F_SETFL, status & ~O_NONBLOCK);
    m_state = State::Open;
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FileRead ReadRegularFile(const fs::path& path, std::uintmax_t maxBytes, std::string& bytes)
{
    ReadFailure why;
    return ReadRegularFile(path, maxBytes, bytes, why);
}

FileRead ReadRegularFile(const fs::path& path, std::uintmax_t maxBytes, std::string& bytes, ReadFailure& why)
{
    bytes.clear();
    why = {};
    const auto failed = [&why](int error) {
        why.kind = error == EACCES || error == EPERM ? ReadFailure::Kind::NoPermission : ReadFailure::Kind::Failed;
        why.error = error;
        return FileRead::Refused;
    };
    const auto tooLarge = [&why, maxBytes] {
        why.kind = ReadFailure::Kind::TooLarge;
        why.limit = maxBytes;
        return FileRead::Refused;
    };
    const RegularFile file(path, O_RDONLY);
    switch (file.GetState()) {
    case RegularFile::State::Open:
        break;
    case RegularFile::State::Missing:
        why.kind = ReadFailure::Kind::Missing;
        return FileRead::Missing;
    case RegularFile::State::NotRegular:
        why.kind = ReadFailure::Kind::NotRegular;
        return FileRead::Refused;
    case RegularFile::State::Failed:
        return failed(file.Error());
    }
    if (static_cast<std::uintmax_t>(file.Status().st_size) > maxBytes)
        return tooLarge();
    bytes.reserve(static_cast<std::size_t>(file.Status().st_size));
    // The size said is only a hint: a file may grow while it is read.
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(file.Descriptor(), buffer, sizeof buffer);
        if (count == 0)
            break;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            bytes.clear();
            return failed(errno);
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
        if (bytes.size() > maxBytes) {
            bytes.clear();
            return tooLarge();
        }
    }
    return FileRead::Read;
}

namespace {

// A limit in mebibytes when it is a whole number of them.
std::string SizeText(std::uintmax_t bytes)
{
    constexpr std::uintmax_t kMiB = 1u << 20;
    if (bytes != 0 && bytes % kMiB == 0)
        return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

}  // namespace

std::string DescribeReadFailure(const ReadFailure& why)
{
    switch (why.kind) {
    case ReadFailure::Kind::None:
        break;
    case ReadFailure::Kind::Missing:
        return "no such file";
    case ReadFailure::Kind::NotRegular:
        return "not a regular file";
    case ReadFailure::Kind::TooLarge:
        return "larger than " + SizeText(why.limit);
    case ReadFailure::Kind::NoPermission:
        return "no permission to read it";
    case ReadFailure::Kind::Failed: {
        // The system's own words, made to follow a colon.
        std::string text = std::generic_category().message(why.error);
        if (!text.empty())
            text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
        return text;
    }
    }
    return {};
}

}  // namespace files
