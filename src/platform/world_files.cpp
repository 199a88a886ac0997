/*
 * Wraps the system calls for lock files, for moving items to the trash, for resolving paths and
 * for reading clocks. Failures come back as error numbers, -1 or false. MoveToTrash uses most of
 * the helpers: it makes the trash folders, writes an escaped record under a free name and then
 * renames the item to that name. A descriptor from OpenExclusiveLockFile belongs to the caller,
 * and the lock lasts until it is closed.
 */
#include "platform/world_files.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kMaxTrashNameTries = 10000;

bool MakeFolder(const std::string& path)
{
    // A folder that already exists counts as made. Mode 0700 keeps a new one to its owner.
    return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

bool MakeFolders(const std::string& path)
{
    // Starts at 1 so that the leading slash is not taken for an empty name: /a/b makes /a and then
    // /a/b.
    for (std::size_t at = 1; at <= path.size(); ++at) {
        if (at == path.size() || path[at] == '/') {
            if (!MakeFolder(path.substr(0, at)))
                return false;
        }
    }
    return true;
}

std::string TrashFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is passed over. When HOME is no absolute path either, the empty
    // result makes MoveToTrash give up with ENOENT.
    if (dataHome != nullptr && dataHome[0] == '/')
        return std::string(dataHome) + "/Trash";
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/')
        return {};
    return std::string(home) + "/.local/share/Trash";
}

// The path as the trash records it: percent-escaped except unreserved bytes and '/'.
std::string EscapedPath(const std::string& path)
{
    std::string out;
    for (const char c : path) {
        // Unsigned, so that bytes from 0x80 up print as two hex digits and not as a negative int;
        // a space becomes %20.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || c == '-' || c == '_' || c == '.' || c == '~' || c == '/';
        if (plain) {
            out.push_back(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            out.append(escaped);
        }
    }
    return out;
}

std::string BaseName(const std::string& path)
{
    std::size_t end = path.size();
    while (end > 1 && path[end - 1] == '/')
        --end;
    // Trailing slashes are already cut off: for /a/b/ end is 4, the slash is found at 2 and the
    // name is b.
    const std::size_t slash = path.rfind('/', end - 1);
    return path.substr(slash == std::string::npos ? 0 : slash + 1, end - (slash == std::string::npos ? 0 : slash + 1));
}

bool WriteAll(int descriptor, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(descriptor, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        // Zero counts as failure as well; otherwise a write that makes no progress would loop
        // forever.
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

}  // namespace

// The holder unlinks the file before it lets go. A process that opened the file just before
// that would lock a file no longer in the folder while a third locks the new one, so a lock
// only counts when the locked file is still the one at the path; otherwise it is tried again.
int OpenExclusiveLockFile(const std::string& path, int& error)
{
    constexpr int kAttempts = 8;
    // This stays the answer when every attempt finds the file replaced, so the caller sees a held
    // lock.
    error = EWOULDBLOCK;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // O_CLOEXEC keeps the descriptor out of programs started later, which would otherwise keep
        // the lock alive.
        const int descriptor = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
        if (descriptor < 0) {
            error = errno;
            return -1;
        }
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            // Saved before close, which may change errno.
            error = errno;
            ::close(descriptor);
            return -1;
        }
        struct stat locked {};
        struct stat atPath {};
        if (::fstat(descriptor, &locked) == 0 && ::stat(path.c_str(), &atPath) == 0 &&
            locked.st_dev == atPath.st_dev && locked.st_ino == atPath.st_ino) {
            error = 0;
            return descriptor;
        }
        ::close(descriptor);
    }
    return -1;
}

bool IsLockHeldError(int error) { return error == EWOULDBLOCK; }

void CloseLockFile(int descriptor)
{
    if (descriptor >= 0)
        ::close(descriptor);
}

bool ResolveFullPath(const std::string& path, std::string& out)
{
    // With a null buffer realpath allocates the result, which has to be freed here.
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return false;
    out = resolved;
    std::free(resolved);
    return !out.empty() && out.size() < PATH_MAX;
}

int MoveToTrash(const std::string& fullPath)
{
    const std::string trash = TrashFolder();
    if (trash.empty())
        return ENOENT;
    const std::string files = trash + "/files";
    const std::string infos = trash + "/info";
    if (!MakeFolders(files) || !MakeFolders(infos))
        return errno != 0 ? errno : EIO;

    struct tm local {};
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    const std::string record =
        "[Trash Info]\nPath=" + EscapedPath(fullPath) + "\nDeletionDate=" + date + "\n";

    const std::string base = BaseName(fullPath);
    for (int attempt = 1; attempt <= kMaxTrashNameTries; ++attempt) {
        // For a base of Alpha the names tried are Alpha, Alpha.2, Alpha.3 and so on.
        const std::string name = attempt == 1 ? base : base + "." + std::to_string(attempt);
        const std::string infoPath = infos + "/" + name + ".trashinfo";
        // The record is made first and exclusively: it reserves the name.
        const int descriptor = ::open(infoPath.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (descriptor < 0) {
            // A taken name is worth another try; other errors end the search.
            if (errno == EEXIST)
                continue;
            return errno;
        }
        // The record is flushed to disk before the item moves, so the item does not reach the
        // trash ahead of the note of where it came from.
        const bool written = WriteAll(descriptor, record) && ::fsync(descriptor) == 0;
        ::close(descriptor);
        const std::string target = files + "/" + name;
        struct stat existing {};
        // rename would replace an existing file without a word, so an item lying there without a
        // record is looked for first. lstat also notices a dangling link.
        if (written && ::lstat(target.c_str(), &existing) == 0) {
            ::unlink(infoPath.c_str());
            continue;
        }
        // rename cannot cross file systems; in that case the item stays where it was, the record
        // is removed and the error is returned.
        if (!written || ::rename(fullPath.c_str(), target.c_str()) != 0) {
            const int error = written ? errno : EIO;
            ::unlink(infoPath.c_str());
            return error;
        }
        return 0;
    }
    return EEXIST;
}

SeedEntropy ReadSeedEntropy()
{
    SeedEntropy entropy;
    timespec counter {};
    clock_gettime(CLOCK_MONOTONIC, &counter);
    entropy.counter = static_cast<std::uint64_t>(counter.tv_sec) * 1000000000ull +
                      static_cast<std::uint64_t>(counter.tv_nsec);
    timespec boot {};
    // On Linux this clock also counts time spent suspended, which CLOCK_MONOTONIC leaves out.
    clock_gettime(CLOCK_BOOTTIME, &boot);
    entropy.milliseconds = static_cast<std::uint64_t>(boot.tv_sec) * 1000ull +
                           static_cast<std::uint64_t>(boot.tv_nsec) / 1000000ull;
    entropy.processId = static_cast<std::uint64_t>(::getpid());
    return entropy;
}

}  // namespace platform
