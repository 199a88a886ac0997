/*
 * Replaces a file by writing its whole new content to a temporary file next to it and then moving
 * that over the target, so a failed write leaves the old content in place. Staging and moving are
 * separate steps: single writes chain them, while a batch can stage several files before it moves
 * any. Appends go straight to the file. Failures return false with a Spanish message for the
 * player.
 */
#include "core/file_write.h"

#include <chrono>
#include <system_error>
#include <cstdio>
#include <thread>

#include "platform/file_system.h"

namespace {

constexpr std::uint64_t kMaxAtomicWriteBytes = 4294967295ull;  // 4 GiB - 1
// The pause follows every failed try, the last included, so a lasting failure holds the caller for
// about 5 x 20 = 100 ms.
constexpr int kReplaceTries = 5;
constexpr auto kReplaceRetryDelay = std::chrono::milliseconds(20);
constexpr std::string_view kTemporarySuffix = ".tmp";

std::string WithErrorNumber(const std::string& text, int error)
{
    return text + " (" + FileErrorText(error) + ")";
}

struct FileErrorWords {
    std::errc error;
    const char* words;
};

// The reasons a save meets on a player's disk, in the words the player reads.
constexpr FileErrorWords kFileErrorWords[] = {
    {std::errc::read_only_file_system, "el disco es de solo lectura"},
    {std::errc::no_space_on_device, "no queda espacio"},
    {std::errc::permission_denied, "no hay permiso para escribir ahí"},
    {std::errc::operation_not_permitted, "no hay permiso para escribir ahí"},
    {std::errc::no_such_file_or_directory, "la carpeta no existe"},
    {std::errc::not_a_directory, "una parte de la ruta no es una carpeta"},
    {std::errc::is_a_directory, "hay una carpeta con ese nombre"},
    {std::errc::filename_too_long, "el nombre es demasiado largo"},
    {std::errc::file_too_large, "el archivo es demasiado grande para el disco"},
    {std::errc::io_error, "el disco falló al escribir"},
    {std::errc::too_many_files_open, "hay demasiados archivos abiertos"},
    {std::errc::device_or_resource_busy, "el archivo está en uso"},
    {std::errc::cross_device_link, "está en otro disco"},
};

// Writes and flushes the temporary file with `writeNew`; a half-written one is removed.
bool StageWith(platform::WriteOutcome (*writeNew)(const std::string&, const void*, std::size_t),
               const std::string& temporary, const void* bytes, std::size_t size, std::string& message)
{
    // Checked before anything is created, so this exit has nothing to clean up.
    if (static_cast<std::uint64_t>(size) > kMaxAtomicWriteBytes) {
        message = "archivo demasiado grande";
        return false;
    }
    const platform::WriteOutcome written = writeNew(temporary, bytes, size);
    if (written.stage == platform::WriteStage::kOpenFailed) {
        message = WithErrorNumber("no se pudo crear " + temporary, written.error);
        return false;
    }
    if (written.stage == platform::WriteStage::kWriteFailed) {
        platform::RemoveFile(temporary);
        message = "fallo al escribir " + temporary;
        return false;
    }
    return true;
}

// The atomic write with the temporary file made by `writeNew`.
bool WriteAtomicWith(platform::WriteOutcome (*writeNew)(const std::string&, const void*, std::size_t),
                     const std::string& path, const void* bytes, std::size_t size, std::string& message)
{
    // The name depends on the target alone, "a.json" giving "a.json.tmp", so two writes of one
    // target must not overlap in time.
    const std::string temporary = path + std::string(kTemporarySuffix);
    // A failed staging skips the move and keeps its own message.
    return StageWith(writeNew, temporary, bytes, size, message) && MoveTemporaryOnto(temporary, path, message);
}

}  // namespace

std::string FileErrorText(int error)
{
    for (const FileErrorWords& entry : kFileErrorWords)
        if (static_cast<int>(entry.error) == error)
            return entry.words;
    // The number is shown unsigned: 5 gives "error 5", while -1 gives "error 4294967295" with a
    // 32-bit int.
    return "error " + std::to_string(static_cast<unsigned>(error));
}

bool WriteTemporaryFile(const std::string& temporary, const void* bytes, std::size_t size, std::string& message)
{
    return StageWith(platform::WriteNewFileSynced, temporary, bytes, size, message);
}

// Takes over the temporary: it is either moved onto the target or, after the last failed try,
// removed here. Callers need not clean it up.
bool MoveTemporaryOnto(const std::string& temporary, const std::string& path, std::string& message)
{
    // A move can fail for a moment while another program holds the target; retry.
    int lastError = 0;
    for (int attempt = 0; attempt < kReplaceTries; ++attempt) {
        lastError = platform::ReplaceFileDurably(temporary, path);
        if (lastError == 0)
            return true;
        std::this_thread::sleep_for(kReplaceRetryDelay);
    }
    message = WithErrorNumber("no se pudo sustituir " + path, lastError);
    platform::RemoveFile(temporary);
    return false;
}

bool WriteFileAtomic(const std::string& path, const void* bytes, std::size_t size, std::string& message)
{
    return WriteAtomicWith(platform::WriteNewFileSynced, path, bytes, size, message);
}

bool WritePrivateFileAtomic(const std::string& path, const void* bytes, std::size_t size, std::string& message)
{
    return WriteAtomicWith(platform::WritePrivateFileSynced, path, bytes, size, message);
}

// Unlike the replacing writes, this works on the file itself, and nothing here takes back bytes
// that were added before a failure.
bool AppendToFile(const std::string& path, const void* bytes, std::size_t size, std::string& message)
{
    const platform::WriteOutcome written = platform::AppendToFileSynced(path, bytes, size);
    if (written.stage == platform::WriteStage::kOpenFailed) {
        message = WithErrorNumber("no se pudo abrir " + path, written.error);
        return false;
    }
    if (written.stage == platform::WriteStage::kWriteFailed) {
        message = "fallo al escribir " + path;
        return false;
    }
    return true;
}

std::string LocalTimeStamp()
{
    const platform::LocalDateTime now = platform::LocalDateTimeNow();
    char stamp[32];
    // Zero-padded fields make 8 + 1 + 6 = 15 characters for a four-digit year, so sorting such
    // stamps as text also sorts them by time.
    std::snprintf(stamp, sizeof stamp, "%04u%02u%02u-%02u%02u%02u", static_cast<unsigned>(now.year),
                  static_cast<unsigned>(now.month), static_cast<unsigned>(now.day), static_cast<unsigned>(now.hour),
                  static_cast<unsigned>(now.minute), static_cast<unsigned>(now.second));
    return stamp;
}

std::string MoveDamagedFileAside(const std::string& path, const std::string& suffix)
{
    if (path.empty())
        return {};
    // The stamp counts whole seconds, so two moves of one path with the same suffix within a
    // second ask for the same name.
    const std::string aside = path + suffix + LocalTimeStamp();
    // An empty result tells the caller that the rename did not succeed; otherwise it gets the new
    // name.
    if (platform::RenameNoReplace(path, aside) != 0)
        return {};
    return aside;
}
