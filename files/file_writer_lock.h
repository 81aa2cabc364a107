#pragma once
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

namespace files {

// A lock, or a file of a save, older than this was left by a writer that
// died: no save takes so long.
inline constexpr std::chrono::seconds kStaleLock{30};
// The one wait for a lock another writer may hold.
inline constexpr std::chrono::seconds kLockWait{3};

// Writers of one file, in this process or another, take turns: each holds
// this while it reads and writes the file `target`. The lock is a regular
// file beside the target, made only while absent, naming the process that
// holds it and its host. What a writer finds in its place is judged by what
// can be known of it, the same for every file the program saves:
// - nothing: the lock is taken at once;
// - no writer's lock (a folder, a pipe, a socket, a device, a link, live or
//   dangling), or no lock can be made there: the save goes on at once
//   without one, and the thing is left as it is, unopened;
// - a stale lock: its process gone from this host, or dated more than
//   kStaleLock before or after now, whatever it holds: taken over at once;
// - a young lock naming no owner (empty, not a lock's text, too large or
//   unreadable): waited for once, then taken over;
// - a young lock naming a process that is alive on this host, or one of
//   another host, which cannot be told dead: waited for once, then Busy.
// So no lock makes a save wait longer than kLockWait, and only a live holder
// keeps a save that minds (Busy) from its file.
class FileWriterLock {
public:
    explicit FileWriterLock(const std::filesystem::path& target);
    ~FileWriterLock();
    FileWriterLock(const FileWriterLock&) = delete;
    FileWriterLock& operator=(const FileWriterLock&) = delete;

    bool Held() const { return m_bHeld; }
    // Not held because another writer, alive as far as can be told, held it
    // for the whole wait. Writing now could lose what that writer writes.
    bool Busy() const { return m_bBusy; }

private:
    enum class Attempt { Held, WithoutLock, Again, Wait };
    // One look; `waited` once the wait is over.
    Attempt Take(bool waited);

    std::filesystem::path m_path;
    bool m_bHeld = false;
    bool m_bBusy = false;
    // The lock this writer made, while held.
    struct stat m_made {};
};

// The clock a wait for a lock is measured by, and the pause between two looks
// at the lock; tests put their own in place to see a writer wait, or to pass
// the wait without the time going by.
struct LockWaitCalls {
    std::chrono::steady_clock::time_point (*now)();
    void (*pause)(const std::filesystem::path& lock, std::chrono::milliseconds);
};

// The calls in use; the system's own unless a test changed them.
LockWaitCalls& LockWait();

}  // namespace files
