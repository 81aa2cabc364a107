/*
 * Supplies the system's own calls; open is wrapped because its variadic declaration cannot be
 * stored in a fixed-signature pointer.
 */
#include "files/disk_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

int OpenPath(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

}  // namespace

namespace files {

DiskCalls& Disk()
{
    static DiskCalls calls{OpenPath, ::fsync, std::rename};
    return calls;
}

}  // namespace files
