#include "platform/file_system.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <new>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/unbuffered_file.h"

namespace platform {
namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the process umask
constexpr mode_t kPrivateFileMode = 0600;
constexpr std::size_t kFirstLinkBufferBytes = 256;
constexpr int kTemporaryNameAttempts = 100;

// A path holding a NUL byte would name a different file once handed to the system.
bool IsUsablePath(const std::string& path)
{
    return !path.empty() && path.find('\0') == std::string::npos;
}

// The folder that holds `path`, for flushing its entries.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

bool SyncFolder(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

WriteOutcome WriteAndSync(int fd, const void* bytes, std::size_t size)
{
    WriteOutcome outcome;
    int error = WriteUnbufferedFile(fd, bytes, size) ? 0 : errno;
    if (error == 0 && fsync(fd) != 0)
        error = errno;
    // A failing close can report a delayed write error, so it counts as a failed write.
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        outcome.stage = WriteStage::kWriteFailed;
        outcome.error = error;
    }
    return outcome;
}

// Creates or truncates `path` with `mode` (narrowed by the umask), or with exactly `mode`
// also over a file that was there, then writes and flushes it.
WriteOutcome WriteWithMode(const std::string& path, const void* bytes, std::size_t size, mode_t mode, bool exactMode)
{
    if (!IsUsablePath(path))
        return {WriteStage::kOpenFailed, EINVAL};
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0)
        return {WriteStage::kOpenFailed, errno};
    if (exactMode && fchmod(fd, mode) != 0) {
        const int error = errno;
        close(fd);
        return {WriteStage::kOpenFailed, error};
    }
    return WriteAndSync(fd, bytes, size);
}

template <typename Buffer>
bool ReadWholeFile(const std::string& path, std::uint64_t capBytes, Buffer& out)
{
    out.clear();
    if (!IsUsablePath(path))
        return false;
    // Non-blocking open so a named pipe cannot stall the reader; only regular files pass.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        static_cast<std::uint64_t>(info.st_size) > capBytes ||
        static_cast<std::uint64_t>(info.st_size) > out.max_size()) {
        close(fd);
        return false;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    try {
        out.resize(size);
    } catch (const std::bad_alloc&) {
        close(fd);
        out.clear();
        return false;
    }
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = read(fd, reinterpret_cast<char*>(out.data()) + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    close(fd);
    if (done != size) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace

std::string ProgramPath()
{
    std::string buffer(kFirstLinkBufferBytes, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return {};
        if (static_cast<std::size_t>(length) < buffer.size()) {
            buffer.resize(static_cast<std::size_t>(length));
            return buffer;
        }
        // The link may have been cut to the buffer: try again with a larger one.
        buffer.resize(buffer.size() * 2);
    }
}

bool ReadRegularFile(const std::string& path, std::uint64_t capBytes, std::string& out)
{
    return ReadWholeFile(path, capBytes, out);
}

bool ReadRegularFile(const std::string& path, std::uint64_t capBytes, std::vector<std::uint8_t>& out)
{
    return ReadWholeFile(path, capBytes, out);
}

WriteOutcome WriteNewFileSynced(const std::string& path, const void* bytes, std::size_t size)
{
    return WriteWithMode(path, bytes, size, kNewFileMode, false);
}

WriteOutcome WritePrivateFileSynced(const std::string& path, const void* bytes, std::size_t size)
{
    return WriteWithMode(path, bytes, size, kPrivateFileMode, true);
}

WriteOutcome WriteNewFileNoReplace(const std::string& path, const void* bytes, std::size_t size)
{
    if (!IsUsablePath(path))
        return {WriteStage::kOpenFailed, EINVAL};
    // A sibling of a name no one else uses: this process's id and the first free number.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < kTemporaryNameAttempts && fd < 0; ++attempt) {
        temporary = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd < 0 && errno != EEXIST)
            return {WriteStage::kOpenFailed, errno};
    }
    if (fd < 0)
        return {WriteStage::kOpenFailed, EEXIST};
    const WriteOutcome written = WriteAndSync(fd, bytes, size);
    if (written.stage != WriteStage::kDone) {
        unlink(temporary.c_str());
        return written;
    }
    const int moved = RenameNoReplace(temporary, path);
    if (moved != 0) {
        unlink(temporary.c_str());
        return {WriteStage::kLinkFailed, moved};
    }
    return {};
}

WriteOutcome AppendToFileSynced(const std::string& path, const void* bytes, std::size_t size)
{
    if (!IsUsablePath(path))
        return {WriteStage::kOpenFailed, EINVAL};
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kNewFileMode);
    if (fd < 0)
        return {WriteStage::kOpenFailed, errno};
    return WriteAndSync(fd, bytes, size);
}

int ReplaceFileDurably(const std::string& from, const std::string& to)
{
    if (!IsUsablePath(from) || !IsUsablePath(to))
        return EINVAL;
    if (rename(from.c_str(), to.c_str()) != 0)
        return errno;
    // The move is in place; a folder that cannot be flushed does not undo it.
    SyncFolder(FolderOf(to));
    return 0;
}

int RenameNoReplace(const std::string& from, const std::string& to)
{
    if (!IsUsablePath(from) || !IsUsablePath(to))
        return EINVAL;
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        const int error = errno;
        if (error != EINVAL && error != ENOSYS && error != ENOTSUP)
            return error;
        // File systems without the flag: a hard link also refuses an existing name.
        if (link(from.c_str(), to.c_str()) != 0)
            return errno;
        if (unlink(from.c_str()) != 0) {
            const int unlinkError = errno;
            unlink(to.c_str());
            return unlinkError;
        }
    }
    SyncFolder(FolderOf(to));
    return 0;
}

bool RemoveFile(const std::string& path)
{
    return IsUsablePath(path) && unlink(path.c_str()) == 0;
}

LocalDateTime LocalDateTimeNow()
{
    timespec clock {};
    clock_gettime(CLOCK_REALTIME, &clock);
    const std::time_t now = clock.tv_sec;
    std::tm parts {};
    localtime_r(&now, &parts);
    LocalDateTime result;
    result.year = parts.tm_year + 1900;
    result.month = parts.tm_mon + 1;
    result.day = parts.tm_mday;
    result.hour = parts.tm_hour;
    result.minute = parts.tm_min;
    result.second = parts.tm_sec;
    result.millisecond = static_cast<int>(clock.tv_nsec / 1000000);
    return result;
}

}  // namespace platform
