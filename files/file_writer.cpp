#include "files/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "files/disk_calls.h"
#include "files/file_reader.h"
#include "files/save_target.h"
#include "files/side_files.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::string_view kBackupTempSuffix = ".bak";
static_assert(kTempSuffix.size() == kBackupTempSuffix.size(), "the clean-up looks for one length");
// The random part of those names, in hexadecimal digits.
constexpr std::size_t kTagDigits = 32;
// What follows the file's name: ".", the tag and one of the suffixes.
constexpr std::size_t kUniqueEndingSize = 1 + kTagDigits + kTempSuffix.size();

// A name beside `target` that no other writer, in this process or another,
// picks: random, and taken only when it was free.
fs::path UniqueName(const fs::path& target, std::string_view suffix)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device random;
    std::string tag = ".";
    while (tag.size() <= kTagDigits) {
        std::uint32_t bits = random();
        for (int d = 0; d < 8; ++d, bits >>= 4)
            tag += kDigits[bits & 0xF];
    }
    return files::SideFilePath(target, tag.append(suffix));
}

// Whether `name` is one UniqueName makes for `target` in a folder that takes
// names of `limit` bytes.
bool IsUniqueNameOf(const std::string& name, const std::string& target, std::size_t limit)
{
    if (name.size() < kUniqueEndingSize)
        return false;
    const std::string ending = name.substr(name.size() - kUniqueEndingSize);
    const std::string_view suffix = std::string_view(ending).substr(1 + kTagDigits);
    if (ending[0] != '.' || (suffix != kTempSuffix && suffix != kBackupTempSuffix))
        return false;
    for (std::size_t i = 1; i <= kTagDigits; ++i) {
        const char c = ending[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    // A long name is shortened alike whatever the tag.
    return name == files::SideFileName(target, ending, limit);
}

// Files of earlier saves of `target` that were cut off before they were
// renamed into place. One younger than a stale lock may belong to a writer
// at work now, which went on without the lock, and is left to it.
void RemoveLeftovers(const fs::path& target)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string name = target.filename().string();
    const std::size_t limit = files::NameLimit(folder);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        if (!IsUniqueNameOf(it->path().filename().string(), name, limit) || !it->is_regular_file(ignored)
            || it->is_symlink(ignored))
            continue;
        const fs::file_time_type written = fs::last_write_time(it->path(), ignored);
        if (!ignored && fs::file_time_type::clock::now() - written > files::kStaleLock)
            fs::remove(it->path(), ignored);
    }
}

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count == 0)
            errno = EIO;
        if (count <= 0)
            return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

// A new file beside `target` holding `bytes`, on the disk; empty when it
// could not be made, and `why` says why. It is created exclusively, so no
// two writers ever share one. Without the sync a power cut after the rename
// could leave the file empty or half written.
fs::path WriteNewFile(const fs::path& target, const std::string& bytes, files::FileFailure& why)
{
    int error = EEXIST;
    for (int attempt = 0; attempt < 8 && error == EEXIST; ++attempt) {
        const fs::path temp = UniqueName(target, kTempSuffix);
        const int fd = files::Disk().open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            error = errno;
            continue;
        }
        error = 0;
        if (!WriteAll(fd, bytes) || files::Disk().fsync(fd) != 0)
            error = errno;
        if (::close(fd) != 0 && error == 0)
            error = errno;
        if (error == 0)
            return temp;
        std::error_code ignored;
        fs::remove(temp, ignored);
    }
    why = files::WriteFailure(error);
    return {};
}

// The rename itself reaches the disk with the folder's entry.
void SyncFolderOf(const fs::path& file)
{
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int fd = files::Disk().open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return;
    files::Disk().fsync(fd);
    ::close(fd);
}

// False with `why` set when the rename failed.
bool Rename(const fs::path& from, const fs::path& to, files::FileFailure& why)
{
    if (files::Disk().rename(from.c_str(), to.c_str()) == 0)
        return true;
    why = files::WriteFailure(errno);
    return false;
}

// Keeps `target` as target + "!" while `target` stays in place: a hard link
// where the file system has them, else a copy, renamed over the old backup.
bool KeepBackup(const fs::path& target, files::FileFailure& why)
{
    const fs::path temp = UniqueName(target, kBackupTempSuffix);
    std::error_code ec;
    fs::create_hard_link(target, temp, ec);
    if (ec) {
        fs::copy_file(target, temp, ec);
        if (ec) {
            why = files::WriteFailure(ec.value());
            std::error_code ignored;
            fs::remove(temp, ignored);
            return false;
        }
    }
    if (!Rename(temp, files::SideFilePath(target, "!"), why)) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    return true;
}

bool ReplaceTarget(const fs::path& target, const std::string& bytes, bool keepBackup, files::FileFailure& why)
{
    std::error_code ec;
    const fs::file_status old = fs::symlink_status(target, ec);
    const bool exists = old.type() == fs::file_type::regular;
    if (exists && !files::UserMayWrite(target, &why))
        return false;
    if (!exists && old.type() != fs::file_type::not_found) {
        why = {files::FileProblem::NotRegular, 0};
        return false;  // became something else since it was looked at
    }
    const fs::path temp = WriteNewFile(target, bytes, why);
    if (temp.empty())
        return false;
    bool ok = true;
    if (exists) {
        fs::permissions(temp, old.permissions(), ec);
        ok = !keepBackup || KeepBackup(target, why);
    }
    if (!ok || !Rename(temp, target, why)) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    SyncFolderOf(target);
    return true;
}

}  // namespace

namespace files {

bool UserMayWrite(const fs::path& file, FileFailure* why)
{
    // Opened to append nothing: the file and its time stay as they are.
    const RegularFile probe(file, O_WRONLY | O_APPEND);
    FileFailure failure;
    switch (probe.GetState()) {
    case RegularFile::State::Open:
        if ((probe.Status().st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0)
            return true;
        failure = {FileProblem::NotWritable, EACCES};
        break;
    case RegularFile::State::NotRegular: failure = {FileProblem::NotRegular, 0}; break;
    case RegularFile::State::Missing:
    case RegularFile::State::Failed: failure = WriteFailure(probe.Error()); break;
    }
    if (why)
        *why = failure;
    return false;
}

bool SaveFileReplacing(const fs::path& path, const std::string& bytes, SaveOptions options, FileFailure* why)
{
    FileFailure ignored;
    FileFailure& failure = why ? *why : ignored;
    failure = {};
    const std::optional<fs::path> target = SaveTarget(path, &failure);
    if (!target)
        return false;
    std::optional<FileWriterLock> lock;
    if (!options.lockHeld) {
        lock.emplace(*target);
        if (options.stopAtBusyLock && lock->Busy()) {
            failure = {FileProblem::LockHeld, 0};
            return false;
        }
    }
    RemoveLeftovers(*target);
    return ReplaceTarget(*target, bytes, options.keepBackup, failure);
}

}  // namespace files
