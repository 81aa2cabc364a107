#include "files/file_failure.h"

#include <cerrno>
#include <cstring>

namespace files {

namespace {

FileFailure Classify(int error, FileProblem denied)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return {denied, error};
    case EROFS:
        return {FileProblem::NotWritable, error};
    case ENOSPC:
    case EDQUOT:
        return {FileProblem::DiskFull, error};
    case EISDIR:
    case ELOOP:
    case ENXIO:
        return {FileProblem::NotRegular, error};
    case EFBIG:
        return {FileProblem::TooLarge, error};
    default:
        return {FileProblem::Other, error};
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
    case FileProblem::None:
        break;
    case FileProblem::NotWritable:
        return "it is read-only, or you have no permission to write there";
    case FileProblem::NotReadable:
        return "you have no permission to read it";
    case FileProblem::DiskFull:
        return "the disk is full";
    case FileProblem::NotRegular:
        return "it is not a regular file";
    case FileProblem::TooLarge:
        return "it is too large";
    case FileProblem::LockHeld:
        return "another running program holds it locked";
    case FileProblem::Other:
        if (failure.error != 0)
            return std::strerror(failure.error);
        break;
    }
    return "an unknown error";
}

}  // namespace files
