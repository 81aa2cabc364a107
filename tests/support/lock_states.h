#pragma once
// Whatever may stand where a file's lock goes, and what a save of the file
// does about it: one table, held against the lock itself and against every
// store that saves through it.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "files/file_writer_lock.h"
#include "tests/support/disk_calls_scope.h"
#include "tests/support/special_files.h"
#include "tests/support/unwritable_files.h"

namespace testsupport {

enum class LockKind {
    Nothing,
    Folder,
    Pipe,
    Socket,
    Link,          // to a regular file
    LinkToLive,    // to a lock a running process holds
    DanglingLink,  // to nothing
    Empty,
    Garbage,
    Unreadable,  // a live process's lock the user may not read
    TooLarge,    // 600 bytes that are no lock's text
    DeadProcess,
    LiveProcess,
    OtherHost,
};

enum class LockOutcome {
    SavedAtOnce,
    SavedAfterOneWait,
    NotWrittenOver,  // a live holder's only
};

struct LockStateRow {
    const char* label;
    LockKind kind;
    // How long before now it was written; negative when dated ahead.
    std::chrono::seconds age;
    LockOutcome outcome;
};

inline constexpr std::chrono::seconds kYoung{0};
inline constexpr std::chrono::seconds kOld = std::chrono::hours(1);
inline constexpr std::chrono::seconds kFarAhead = -std::chrono::hours(24);
// Ahead by less than the stale time: a clock a little fast.
inline constexpr std::chrono::seconds kSlightlyAhead{-10};

inline const std::vector<LockStateRow>& LockStates()
{
    using enum LockKind;
    using enum LockOutcome;
    // clang-format off
    static const std::vector<LockStateRow> rows = {
        {"no lock",                                   Nothing,      kYoung,         SavedAtOnce},
        {"a folder",                                  Folder,       kYoung,         SavedAtOnce},
        {"a pipe",                                    Pipe,         kYoung,         SavedAtOnce},
        {"a socket",                                  Socket,       kYoung,         SavedAtOnce},
        {"a link to a regular file",                  Link,         kYoung,         SavedAtOnce},
        {"a link to a live process's lock",           LinkToLive,   kYoung,         SavedAtOnce},
        {"a dangling link",                           DanglingLink, kYoung,         SavedAtOnce},
        {"an empty file, young",                      Empty,        kYoung,         SavedAfterOneWait},
        {"an empty file, old",                        Empty,        kOld,           SavedAtOnce},
        {"garbage, young",                            Garbage,      kYoung,         SavedAfterOneWait},
        {"garbage, old",                              Garbage,      kOld,           SavedAtOnce},
        {"garbage dated a day ahead",                 Garbage,      kFarAhead,      SavedAtOnce},
        {"an unreadable lock, young",                 Unreadable,   kYoung,         SavedAfterOneWait},
        {"an unreadable lock, old",                   Unreadable,   kOld,           SavedAtOnce},
        {"a lock of 600 bytes, young",                TooLarge,     kYoung,         SavedAfterOneWait},
        {"a lock of 600 bytes, old",                  TooLarge,     kOld,           SavedAtOnce},
        {"a dead process's lock, young",              DeadProcess,  kYoung,         SavedAtOnce},
        {"another host's lock, young",                OtherHost,    kYoung,         NotWrittenOver},
        {"another host's lock, old",                  OtherHost,    kOld,           SavedAtOnce},
        {"another host's lock dated a day ahead",     OtherHost,    kFarAhead,      SavedAtOnce},
        {"a live process's lock, young",              LiveProcess,  kYoung,         NotWrittenOver},
        {"a live process's lock dated 10 s ahead",    LiveProcess,  kSlightlyAhead, NotWrittenOver},
        {"a live process's lock, old",                LiveProcess,  kOld,           SavedAtOnce},
        {"a live process's lock dated a day ahead",   LiveProcess,  kFarAhead,      SavedAtOnce},
    };
    // clang-format on
    return rows;
}

// Whether the save leaves what it found where the lock goes: what is no
// writer's lock, and a live holder's lock. Any other is taken over, and gone
// once the save is done.
inline bool LeftAsItWas(const LockStateRow& row)
{
    switch (row.kind) {
    case LockKind::Folder:
    case LockKind::Pipe:
    case LockKind::Socket:
    case LockKind::Link:
    case LockKind::LinkToLive:
    case LockKind::DanglingLink: return true;
    default: return row.outcome == LockOutcome::NotWrittenOver;
    }
}

// Whether a writer holds the lock for its save: it does unless something
// that is no lock stands there, or a live holder keeps it.
inline bool HeldForTheSave(const LockStateRow& row)
{
    return row.kind == LockKind::Nothing || !LeftAsItWas(row);
}

// Empty when `waited`, measured for one file, is what the row's outcome
// says; else what was wrong.
inline std::string WaitedAsSaid(const LockStateRow& row, std::chrono::milliseconds waited)
{
    const bool waits = row.outcome != LockOutcome::SavedAtOnce;
    if (!waits && waited.count() == 0)
        return {};
    if (waits && waited >= files::kLockWait && waited < files::kLockWait + std::chrono::seconds(1))
        return {};
    return std::string(waits ? "one wait" : "no wait") + " expected, waited " + std::to_string(waited.count()) + " ms";
}

// Makes a row's state at `lock`, keeps what it needs while it lasts (a
// running holder, a pipe's watch) and removes it all at the end. Every row is
// made on every system: the superuser, whom permission bits do not stop from
// reading, is refused the unreadable lock as another user would be.
class MadeLockState {
public:
    MadeLockState(const LockStateRow& row, std::filesystem::path lock) : m_lock(std::move(lock))
    {
        m_made = Make(row);
        if (m_made)
            m_before = Look(m_lock);
    }
    ~MadeLockState()
    {
        namespace fs = std::filesystem;
        if (m_watch)
            m_watch->Opened();
        m_holder.reset();
        m_unreadable.reset();
        std::error_code ignored;
        fs::permissions(m_lock, fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow, ignored);
        fs::remove_all(m_lock, ignored);
        fs::remove_all(Beside(".real"), ignored);
    }
    MadeLockState(const MadeLockState&) = delete;
    MadeLockState& operator=(const MadeLockState&) = delete;

    bool Made() const { return m_made; }
    // What stands at the lock now is what was made, not opened if a pipe.
    bool Unchanged()
    {
        const bool opened = m_watch && m_watch->Opened();
        m_watch.reset();
        return !opened && Look(m_lock) == m_before;
    }
    // Nothing stands at the lock now.
    bool Gone() const
    {
        std::error_code ec;
        return std::filesystem::symlink_status(m_lock, ec).type() == std::filesystem::file_type::not_found;
    }

private:
    std::filesystem::path Beside(const char* suffix) const
    {
        std::filesystem::path path = m_lock;
        path += suffix;
        return path;
    }

    static std::string HostName()
    {
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        return host;
    }

    static bool Write(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
        return static_cast<bool>(out.flush());
    }

    // Its time set to `age` before now, the link itself rather than what it
    // leads to.
    static bool Date(const std::filesystem::path& path, std::chrono::seconds age)
    {
        const auto when = std::chrono::system_clock::now() - age;
        const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch());
        timespec times[2];
        for (timespec& time : times) {
            time.tv_sec = static_cast<time_t>(since.count() / 1000000000);
            time.tv_nsec = static_cast<long>(since.count() % 1000000000);
        }
        return ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
    }

    bool Make(const LockStateRow& row)
    {
        namespace fs = std::filesystem;
        std::error_code ec;
        switch (row.kind) {
        case LockKind::Nothing: return true;
        case LockKind::Folder: return MakeSpecialFile(SpecialFile::Folder, m_lock);
        case LockKind::Pipe:
            if (!MakeSpecialFile(SpecialFile::Fifo, m_lock))
                return false;
            m_watch.emplace(m_lock);
            return true;
        case LockKind::Socket: return MakeSocket();
        case LockKind::Link:
            if (!Write(Beside(".real"), "a file of the user's\n"))
                return false;
            fs::create_symlink(Beside(".real").filename(), m_lock, ec);
            return !ec && Date(m_lock, row.age);
        case LockKind::LinkToLive:
            m_holder.emplace(Beside(".real"));
            fs::create_symlink(Beside(".real").filename(), m_lock, ec);
            return !ec && Date(m_lock, row.age);
        case LockKind::DanglingLink:
            fs::create_symlink(Beside(".real").filename(), m_lock, ec);
            return !ec && Date(m_lock, row.age);
        case LockKind::Empty: return Write(m_lock, "") && Date(m_lock, row.age);
        case LockKind::Garbage: return Write(m_lock, "no lock of ours\n") && Date(m_lock, row.age);
        case LockKind::Unreadable:
            if (!Write(m_lock, std::to_string(::getpid()) + "\n" + HostName() + "\n"))
                return false;
            fs::permissions(m_lock, fs::perms::none, ec);
            if (::geteuid() == 0) {
                m_unreadable.emplace();
                files::Disk().open = OpenAsAUser;
            }
            return !ec && Date(m_lock, row.age);
        case LockKind::TooLarge: {
            std::string bytes(600, '\0');
            for (std::size_t i = 0; i < bytes.size(); ++i)
                bytes[i] = static_cast<char>(i * 7919 % 251);
            return Write(m_lock, bytes) && Date(m_lock, row.age);
        }
        case LockKind::DeadProcess: {
            const pid_t child = ::fork();
            if (child == 0)
                ::_exit(0);
            if (child < 0 || ::waitpid(child, nullptr, 0) != child)
                return false;
            return Write(m_lock, std::to_string(child) + "\n" + HostName() + "\n") && Date(m_lock, row.age);
        }
        case LockKind::LiveProcess: m_holder.emplace(m_lock); return Date(m_lock, row.age);
        case LockKind::OtherHost:
            return Write(m_lock, "4242\nnot-" + HostName() + ".example\n") && Date(m_lock, row.age);
        }
        return false;
    }

    bool MakeSocket() const
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = m_lock.string();
        if (path.size() >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
    }

    // As the kernel answers a user who is not the superuser: a file without
    // a read permission bit is not opened to be read.
    static int OpenAsAUser(const char* path, int flags, mode_t mode)
    {
        struct stat status {};
        if ((flags & O_ACCMODE) != O_WRONLY && ::stat(path, &status) == 0 && S_ISREG(status.st_mode)
            && (status.st_mode & (S_IRUSR | S_IRGRP | S_IROTH)) == 0) {
            errno = EACCES;
            return -1;
        }
        return ::open(path, flags, mode);
    }

    // The kind, the file, its size, time and mode, and where a link leads.
    static std::string Look(const std::filesystem::path& path)
    {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0)
            return "nothing";
        std::string look = std::to_string(status.st_mode) + " " + std::to_string(status.st_ino) + " "
                           + std::to_string(status.st_size) + " " + std::to_string(status.st_mtim.tv_sec) + "."
                           + std::to_string(status.st_mtim.tv_nsec);
        std::error_code ec;
        if (S_ISLNK(status.st_mode))
            look += " -> " + std::filesystem::read_symlink(path, ec).string();
        return look;
    }

    std::filesystem::path m_lock;
    bool m_made = false;
    std::string m_before;
    std::optional<LiveLock> m_holder;
    std::optional<FifoOpenWatch> m_watch;
    std::optional<DiskCallsScope> m_unreadable;
};

}  // namespace testsupport
