#pragma once
#include <cstdint>
#include <string>

namespace files {

// Why a file could not be read or saved, in terms a user can act on.
enum class FileProblem {
    None,
    Missing,      // nothing there, or a link that leads nowhere
    NotWritable,  // read-only: the file, its folder or its disk, or not the user's to change
    NotReadable,  // the user may not read it
    DiskFull,     // no room left on the disk, or the user's quota is used up
    NotRegular,   // a folder, a pipe, a device or a loop of links stands in its place
    TooLarge,     // larger than any file of its kind
    LockHeld,     // another running program holds its lock beyond the wait
    Other,        // the system's own words for `error` say it
};

struct FileFailure {
    FileProblem problem = FileProblem::None;
    int error = 0;             // errno of the step that failed; 0 when there was none
    std::uintmax_t limit = 0;  // TooLarge: the most bytes a file of its kind may hold, when known
};

// What the errno of a failed step means, writing or reading.
FileFailure WriteFailure(int error);
FileFailure ReadFailure(int error);

// A few words for the person who asked, to follow a path and a colon:
// "it is read-only, ...", "it is larger than 4 MiB".
std::string DescribeFailure(const FileFailure& failure);

}  // namespace files
