#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace files {

// A save makes files beside the one it saves, named for it: its new file
// (".<tag>.tmp"), its lock (".lock") and its backup ("!"). A name near the
// file system's limit leaves no room for those endings, so such a name is
// shortened, the same way every time, so that every writer of the file finds
// the same lock and backup, and a later save the files an earlier one left.

// The longest file name, in bytes, that `folder` takes.
std::size_t NameLimit(const std::filesystem::path& folder);

// `name` + `suffix` when that fits in `limit` bytes. Else the name is cut to
// leave room, never within a UTF-8 sequence, and followed by "~", 16 hex
// digits of a hash of the whole name, and `suffix`: two names alike but for
// their ends do not share one.
std::string SideFileName(const std::string& name, const std::string& suffix, std::size_t limit);

// The file beside `file`, in its folder, named by SideFileName for that folder.
std::filesystem::path SideFilePath(const std::filesystem::path& file, const std::string& suffix);

}  // namespace files
