/*
 * Writes files straight through system calls, with no buffer in this process, so a successful
 * write has already reached the kernel. Calls interrupted by a signal before doing anything are
 * repeated.
 */
#include "platform/unbuffered_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr mode_t kNewFileMode = 0644;

}  // namespace

int OpenUnbufferedFile(const char* path)
{
    int file;
    do {
        // Opening empties an existing file at once; the mode applies only to a new one, less the
        // umask.
        file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode);
    } while (file < 0 && errno == EINTR);
    return file < 0 ? kNoUnbufferedFile : file;
}

bool WriteUnbufferedFile(int file, const void* bytes, std::size_t size)
{
    if (file < 0)
        return false;
    const auto* p = static_cast<const char*>(bytes);
    while (size > 0) {
        const ssize_t written = write(file, p, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            // Nothing taken and no error: give up rather than spin.
            errno = EIO;
            return false;
        }
        // A write may take only part: if 60 of 100 bytes went, the next round offers the remaining
        // 40.
        p += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

void CloseUnbufferedFile(int file)
{
    if (file >= 0)
        close(file);
}

}  // namespace platform
