/*
 * Opens a path only when it names a regular file, then reads that file whole up to a byte cap.
 * RegularFile first checks the named entry, then opens it without blocking and checks the opened
 * descriptor again before switching blocking back on. ReadRegularFile turns RegularFile's state
 * into a FileRead result and a FileFailure, then reads until end of file.
 */
#include "files/file_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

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
        // ENOTDIR means some part of the path is not a folder, so the file counts as missing
        // rather than failed.
        m_state = errno == ENOENT || errno == ENOTDIR ? State::Missing : State::Failed;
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
        m_state = errno == ENOENT || errno == ENOTDIR ? State::Missing : State::Failed;
        return;
    }
    // This checks the file the descriptor actually holds, so a pipe swapped in after the stat
    // above ends up as NotRegular here.
    const bool looked = ::fstat(m_fd, &m_status) == 0;
    if (!looked || !S_ISREG(m_status.st_mode)) {
        m_error = looked ? 0 : errno;
        m_state = looked ? State::NotRegular : State::Failed;
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    // If F_GETFL fails, O_NONBLOCK stays set, yet the state is still Open.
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

FileRead ReadRegularFile(const fs::path& path, std::uintmax_t maxBytes, std::string& bytes, FileFailure* why)
{
    bytes.clear();
    FileFailure ignored;
    // With no `why` given, failures go to a local copy that is then dropped.
    FileFailure& failure = why ? *why : ignored;
    failure = {};
    const RegularFile file(path, O_RDONLY);
    switch (file.GetState()) {
    case RegularFile::State::Open: break;
    case RegularFile::State::Missing: failure = {FileProblem::Missing, file.Error()}; return FileRead::Missing;
    case RegularFile::State::NotRegular: failure = {FileProblem::NotRegular}; return FileRead::Refused;
    case RegularFile::State::Failed: failure = ReadFailure(file.Error()); return FileRead::Refused;
    }
    // The size is checked before any read: with maxBytes 512 and st_size 600 the file is refused
    // without being read.
    if (static_cast<std::uintmax_t>(file.Status().st_size) > maxBytes) {
        failure = {FileProblem::TooLarge, 0, maxBytes};
        return FileRead::Refused;
    }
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
            failure = ReadFailure(errno);
            bytes.clear();
            return FileRead::Refused;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
        // The cap is checked after each chunk, because the file may grow during the read; bytes
        // are cleared so a refusal never returns partial content.
        if (bytes.size() > maxBytes) {
            failure = {FileProblem::TooLarge, 0, maxBytes};
            bytes.clear();
            return FileRead::Refused;
        }
    }
    return FileRead::Read;
}

}  // namespace files
