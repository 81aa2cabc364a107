/*
 * Turns an errno value into a FileProblem, and a FileProblem into a phrase meant to follow a
 * colon. WriteFailure and ReadFailure share Classify and differ only in what a permission error
 * becomes. DescribeFailure phrases each problem, using the size limit for TooLarge and the
 * system's message for Other.
 */
#include "files/file_failure.h"

#include <cctype>
#include <cerrno>
#include <system_error>

namespace files {

namespace {

// A limit in mebibytes when it is a whole number of them.
std::string SizeText(std::uintmax_t bytes)
{
    constexpr std::uintmax_t kMiB = 1u << 20;
    // For example, 1048576 gives "1 MiB", 1500000 gives "1500000 bytes", 1 gives "1 byte" and 0
    // gives "0 bytes".
    if (bytes != 0 && bytes % kMiB == 0)
        return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

FileFailure Classify(int error, FileProblem denied)
{
    switch (error) {
    case EACCES:
    // The caller decides whether a permission error means not writable or not readable.
    case EPERM: return {denied, error};
    case EROFS: return {FileProblem::NotWritable, error};
    case ENOSPC:
    case EDQUOT: return {FileProblem::DiskFull, error};
    case EISDIR:
    case ELOOP:
    case ENXIO: return {FileProblem::NotRegular, error};
    case EFBIG: return {FileProblem::TooLarge, error};
    // Unlisted codes keep their number so DescribeFailure can quote the system's text.
    default: return {FileProblem::Other, error};
    }
}

}  // namespace

FileFailure WriteFailure(int error)
{
    return Classify(error, FileProblem::NotWritable);
}

FileFailure ReadFailure(int error)
{
    return Classify(error, FileProblem::NotReadable);
}

std::string DescribeFailure(const FileFailure& failure)
{
    switch (failure.problem) {
    case FileProblem::None: break;
    case FileProblem::Missing: return "it does not exist";
    case FileProblem::NotWritable: return "it is read-only, or you have no permission to write there";
    case FileProblem::NotReadable: return "you have no permission to read it";
    case FileProblem::DiskFull: return "the disk is full";
    case FileProblem::NotRegular: return "it is not a regular file";
    case FileProblem::TooLarge:
        // A limit of 0 means no size is known, so none is named.
        return failure.limit != 0 ? "it is larger than " + SizeText(failure.limit) : "it is too large";
    case FileProblem::LockHeld: return "another running program holds it locked";
    case FileProblem::Other:
        if (failure.error != 0) {
            // The system's own words, made to follow a colon.
            std::string text = std::generic_category().message(failure.error);
            if (!text.empty())
                text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
            return text;
        }
        break;
    }
    // Reached by None, and by Other when it carries no error code.
    return "an unknown error";
}

}  // namespace files
