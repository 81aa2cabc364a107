#include "files/file_writer_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>
#include <thread>

#include "files/file_reader.h"
#include "files/side_files.h"

namespace fs = std::filesystem;

namespace {

// Between two looks at a lock another writer may hold.
constexpr std::chrono::milliseconds kLockPause{10};
// A lock holds a process number and a host name.
constexpr std::uintmax_t kMaxLockBytes = 512;
// Locks that vanish, or are taken over, as often as this in one turn mean
// writers fighting over them; this one then goes on without.
constexpr int kMaxTakeOvers = 64;

std::string HostName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

// What a lock says: "<pid>\n<host>\n".
std::string OwnerText()
{
    return std::to_string(::getpid()) + "\n" + HostName() + "\n";
}

enum class Owner {
    Alive,    // a process alive on this host, or one of another host
    Gone,     // a process of this host that is no more
    Unknown,  // no owner named: empty, or not a lock's text
};

Owner OwnerOf(const std::string& text)
{
    const std::size_t lineEnd = text.find('\n');
    if (lineEnd == std::string::npos || text.empty() || text.back() != '\n'
        || text.find('\n', lineEnd + 1) != text.size() - 1)
        return Owner::Unknown;
    long pid = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + lineEnd, pid);
    if (error != std::errc() || end != text.data() + lineEnd || pid <= 0 || static_cast<pid_t>(pid) != pid)
        return Owner::Unknown;
    const std::string host = text.substr(lineEnd + 1, text.size() - lineEnd - 2);
    // Whether a process of another host lives cannot be told from here.
    if (host != HostName())
        return Owner::Alive;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH ? Owner::Gone : Owner::Alive;
}

// What is known of the regular file `lock`, whose status is `found`.
enum class Judged {
    Stale,    // left by a writer that is gone: taken over at once
    NoOwner,  // young, naming no one: taken over after the wait
    Holder,   // young, naming a writer that may be at work: waited for
    Changed,  // gone or swapped since it was looked at: looked at again
};

Judged Judge(const fs::path& lock, const struct stat& found)
{
    // By its time first, so that a stale lock goes whatever it holds, and a
    // clock set back cannot keep one young for long.
    const auto written = std::chrono::system_clock::from_time_t(found.st_mtim.tv_sec)
                         + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                             std::chrono::nanoseconds(found.st_mtim.tv_nsec));
    const auto age = std::chrono::system_clock::now() - written;
    if (age > files::kStaleLock || age < -files::kStaleLock)
        return Judged::Stale;
    std::string text;
    files::FileFailure why;
    switch (files::ReadRegularFile(lock, kMaxLockBytes, text, &why)) {
    case files::FileRead::Read: break;
    case files::FileRead::Missing: return Judged::Changed;
    case files::FileRead::Refused:
        // Too large or unreadable: no owner that can be known.
        return why.problem == files::FileProblem::NotRegular ? Judged::Changed : Judged::NoOwner;
    }
    switch (OwnerOf(text)) {
    case Owner::Alive: return Judged::Holder;
    case Owner::Gone: return Judged::Stale;
    case Owner::Unknown: return Judged::NoOwner;
    }
    return Judged::NoOwner;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::chrono::steady_clock::time_point SteadyNow()
{
    return std::chrono::steady_clock::now();
}

void Sleep(const fs::path&, std::chrono::milliseconds pause)
{
    std::this_thread::sleep_for(pause);
}

}  // namespace

namespace files {

LockWaitCalls& LockWait()
{
    static LockWaitCalls calls{SteadyNow, Sleep};
    return calls;
}

FileWriterLock::FileWriterLock(const fs::path& target) : m_path(SideFilePath(target, ".lock"))
{
    const LockWaitCalls& wait = LockWait();
    const auto deadline = wait.now() + kLockWait;
    int takeOvers = 0;
    for (;;) {
        const bool waited = wait.now() >= deadline;
        switch (Take(waited)) {
        case Attempt::Held: m_bHeld = true; return;
        case Attempt::WithoutLock: return;
        case Attempt::Again:
            if (++takeOvers > kMaxTakeOvers)
                return;
            break;
        case Attempt::Wait:
            if (waited) {
                m_bBusy = true;
                return;
            }
            wait.pause(m_path, kLockPause);
            break;
        }
    }
}

FileWriterLock::~FileWriterLock()
{
    // Only the lock this writer made: one that took it over as stale is
    // another's now.
    struct stat now {};
    if (m_bHeld && ::lstat(m_path.c_str(), &now) == 0 && SameFile(now, m_made))
        ::unlink(m_path.c_str());
}

FileWriterLock::Attempt FileWriterLock::Take(bool waited)
{
    const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        const std::string owner = OwnerText();
        const bool written =
            ::write(fd, owner.data(), owner.size()) == static_cast<ssize_t>(owner.size()) && ::fstat(fd, &m_made) == 0;
        ::close(fd);
        if (!written) {
            ::unlink(m_path.c_str());
            return Attempt::WithoutLock;
        }
        return Attempt::Held;
    }
    if (errno != EEXIST)
        return Attempt::WithoutLock;  // no lock can be made here

    struct stat found {};
    if (::lstat(m_path.c_str(), &found) != 0)
        return errno == ENOENT ? Attempt::Again : Attempt::WithoutLock;
    // A folder, a pipe, a link: no writer makes one, and none is opened.
    if (!S_ISREG(found.st_mode))
        return Attempt::WithoutLock;
    switch (Judge(m_path, found)) {
    case Judged::Stale: break;
    case Judged::NoOwner:
        if (!waited)
            return Attempt::Wait;
        break;
    case Judged::Holder: return Attempt::Wait;
    case Judged::Changed: return Attempt::Again;
    }
    // Taken over: only the lock that was judged goes, not one a writer made
    // since.
    struct stat now {};
    if (::lstat(m_path.c_str(), &now) != 0 || !SameFile(found, now) || ::unlink(m_path.c_str()) == 0 || errno == ENOENT)
        return Attempt::Again;
    return Attempt::WithoutLock;  // not this user's to remove
}

}  // namespace files
