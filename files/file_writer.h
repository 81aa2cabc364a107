#pragma once
#include <filesystem>
#include <string>

#include "files/file_failure.h"
#include "files/file_writer_lock.h"

namespace files {

struct SaveOptions {
    // The file being replaced stays as the file's name with "!" appended
    // (SideFileName: shortened where the name leaves no room).
    bool keepBackup = false;
    // The caller already took its turn at the FileWriterLock of the
    // link-resolved target.
    bool lockHeld = false;
    // A lock another writer holds beyond the wait stops the save (LockHeld)
    // instead of being written past.
    bool stopAtBusyLock = false;
};

// Replaces the file `path` names with `bytes`, whole or not at all: they go
// into a new file beside it, which reaches the disk before it is renamed into
// place, so the file never goes missing or half written, not even at a power
// cut, and a failed write leaves the old one. A symbolic link stays and the
// regular file it leads to is rewritten; a device, a pipe, a folder or a link
// to one is left alone (SaveTarget), as is a file without a write
// permission bit. The file keeps its mode. Files that earlier saves of it
// left behind when they were cut off are removed. False when nothing was
// written; `why`, when given, then says why.
bool SaveFileReplacing(const std::filesystem::path& path, const std::string& bytes, SaveOptions options = {},
                       FileFailure* why = nullptr);

// The user may change the regular file `file`: it has a write permission bit,
// which is honoured even for the superuser, and it opens for writing. When
// not, `why` says why.
bool UserMayWrite(const std::filesystem::path& file, FileFailure* why = nullptr);

}  // namespace files
