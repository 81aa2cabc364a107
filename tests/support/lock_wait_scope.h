#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "files/file_writer_lock.h"

namespace testsupport {

// While it lasts, a writer's wait for a lock takes no time: each pause moves
// a clock of the scope's own on by the pause, and is added to what was
// waited for that lock.
class InstantLockWait {
public:
    InstantLockWait() : m_system(files::LockWait())
    {
        const std::lock_guard<std::mutex> guard(Mutex());
        Clock() = 0;
        Waits().clear();
        files::LockWait() = {Now, Pause};
    }
    ~InstantLockWait() { files::LockWait() = m_system; }
    InstantLockWait(const InstantLockWait&) = delete;
    InstantLockWait& operator=(const InstantLockWait&) = delete;

    // How long writers waited for the lock `lock` while the scope lasted.
    static std::chrono::milliseconds Waited(const std::filesystem::path& lock)
    {
        const std::lock_guard<std::mutex> guard(Mutex());
        const auto it = Waits().find(lock.string());
        return it == Waits().end() ? std::chrono::milliseconds(0) : it->second;
    }

private:
    static std::chrono::steady_clock::time_point Now()
    {
        const std::lock_guard<std::mutex> guard(Mutex());
        return std::chrono::steady_clock::time_point(std::chrono::milliseconds(Clock()));
    }
    static void Pause(const std::filesystem::path& lock, std::chrono::milliseconds pause)
    {
        const std::lock_guard<std::mutex> guard(Mutex());
        Clock() += pause.count();
        Waits()[lock.string()] += pause;
    }

    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static std::int64_t& Clock()
    {
        static std::int64_t ms = 0;
        return ms;
    }
    static std::map<std::string, std::chrono::milliseconds>& Waits()
    {
        static std::map<std::string, std::chrono::milliseconds> waits;
        return waits;
    }

    files::LockWaitCalls m_system;
};

}  // namespace testsupport
