#pragma once
// What keeps a save from its file, made for real where the system allows:
// a lock held by a running process, a folder nobody may write in, a full disk.
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "tests/support/disk_calls_scope.h"

namespace testsupport {

// The lock beside a file, held by a second process that is alive until
// Release: what another instance saving the same file leaves while it works.
class LiveLock {
public:
    explicit LiveLock(std::filesystem::path lock) : m_lock(std::move(lock))
    {
        m_pid = ::fork();
        if (m_pid == 0) {
            for (;;)
                ::pause();
        }
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        std::ofstream(m_lock, std::ios::binary) << m_pid << '\n' << host << '\n';
    }
    ~LiveLock() { Release(); }
    LiveLock(const LiveLock&) = delete;
    LiveLock& operator=(const LiveLock&) = delete;

    // The holder ends and its lock goes with it.
    void Release()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
        std::error_code ignored;
        std::filesystem::remove(m_lock, ignored);
    }

private:
    std::filesystem::path m_lock;
    pid_t m_pid = -1;
};

// A folder in which no file may be made or renamed, until Release. Its
// permission bits stop a user; the superuser, whom they do not stop, is
// stopped by the file system's immutable flag, or, where that cannot be set
// (no right to, or a file system without it), by the writer's own system
// calls answering as the kernel would. One such folder at a time.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : m_folder(std::move(folder))
    {
        namespace fs = std::filesystem;
        fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
                                      | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        if (::geteuid() == 0 && !SetImmutable(true)) {
            Refused() = m_folder.string() + "/";
            m_calls.emplace();
            files::Disk().open = OpenRefused;
            files::Disk().rename = RenameRefused;
        }
    }
    ~ReadOnlyFolder() { Release(); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    void Release()
    {
        namespace fs = std::filesystem;
        if (m_immutable)
            SetImmutable(false);
        m_calls.reset();
        std::error_code ignored;
        fs::permissions(m_folder,
                        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read
                            | fs::perms::others_exec,
                        ignored);
    }

private:
    bool SetImmutable(bool on)
    {
        const int fd = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        m_immutable = on && done;
        return done;
    }

    // The folder whose entries the calls refuse to make or rename, with a
    // slash at its end.
    static std::string& Refused()
    {
        static std::string folder;
        return folder;
    }
    static bool InFolder(const char* path) { return std::string_view(path).starts_with(Refused()); }
    static int OpenRefused(const char* path, int flags, mode_t mode)
    {
        if ((flags & O_CREAT) != 0 && InFolder(path)) {
            errno = EACCES;
            return -1;
        }
        return ::open(path, flags, mode);
    }
    static int RenameRefused(const char* from, const char* to)
    {
        if (InFolder(from) || InFolder(to)) {
            errno = EACCES;
            return -1;
        }
        return std::rename(from, to);
    }

    std::filesystem::path m_folder;
    bool m_immutable = false;
    std::optional<DiskCallsScope> m_calls;
};

// Every new file of a save fails to be made, as on a full disk, while the
// scope lasts.
class DiskFullScope {
public:
    DiskFullScope() { files::Disk().open = OpenOnFullDisk; }

private:
    static int OpenOnFullDisk(const char* path, int flags, mode_t mode)
    {
        if ((flags & O_CREAT) != 0) {
            errno = ENOSPC;
            return -1;
        }
        return ::open(path, flags, mode);
    }

    DiskCallsScope m_system;
};

}  // namespace testsupport
