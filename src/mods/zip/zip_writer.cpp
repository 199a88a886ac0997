#include "mods/zip/zip_writer.h"

#include <algorithm>

#include "core/file_read.h"
#include "core/file_write.h"
#include "mods/zip/crc32.h"
#include "mods/zip/zip_bytes.h"

namespace mods {
namespace {

constexpr std::uint16_t kZipVersion = 20;
constexpr std::uint32_t kFolderAttributes = 0x10;
constexpr std::uint32_t kFileAttributes = 0x20;
constexpr int kDosEpochYear = 1980;
constexpr int kDosLastYear = 2107;  // seven bits of years

bool IsFolderEntry(const ZipEntry& entry) { return !entry.path.empty() && entry.path.back() == '/'; }

// The archive's size, counted before anything is built, so an archive the reader would
// refuse is never put together in memory.
std::uint64_t ArchiveBytes(std::span<const ZipEntry> entries)
{
    std::uint64_t bytes = kZipEndRecordBytes;
    for (const ZipEntry& entry : entries)
        bytes += kZipLocalHeaderBytes + kZipCentralHeaderBytes + 2 * entry.path.size() + entry.data.size();
    return bytes;
}

// The fields from the version needed to the extra field length, the same in both headers.
void AppendCommonFields(std::string& out, const ZipEntry& entry, std::uint32_t crc, DosTimeStamp stamp)
{
    AppendZipField16(out, kZipVersion);
    AppendZipField16(out, kZipUtf8NamesFlag);
    AppendZipField16(out, kZipMethodStored);
    AppendZipField16(out, stamp.time);
    AppendZipField16(out, stamp.date);
    AppendZipField32(out, crc);
    AppendZipField32(out, static_cast<std::uint32_t>(entry.data.size()));
    AppendZipField32(out, static_cast<std::uint32_t>(entry.data.size()));
    AppendZipField16(out, static_cast<std::uint16_t>(entry.path.size()));
    AppendZipField16(out, 0);
}

}  // namespace

DosTimeStamp MakeDosTimeStamp(const platform::LocalDateTime& local)
{
    const int year = std::clamp(local.year, kDosEpochYear, kDosLastYear);
    DosTimeStamp stamp;
    stamp.time = static_cast<std::uint16_t>(local.hour * 2048 + local.minute * 32 + local.second / 2);
    stamp.date = static_cast<std::uint16_t>((year - kDosEpochYear) * 512 + local.month * 32 + local.day);
    return stamp;
}

ZipWriteResult BuildZipArchive(std::span<const ZipEntry> entries, DosTimeStamp stamp, std::string& archive)
{
    archive.clear();
    if (entries.size() > kZipEntryCap)
        return ZipWriteResult::kTooManyEntries;
    const std::uint64_t archiveBytes = ArchiveBytes(entries);
    if (archiveBytes > kZipArchiveCapBytes)
        return ZipWriteResult::kTooLarge;

    archive.reserve(archiveBytes);
    std::string directory;
    for (const ZipEntry& entry : entries) {
        const bool folder = IsFolderEntry(entry);
        const std::uint32_t crc = folder ? 0 : Crc32(entry.data);
        const auto localOffset = static_cast<std::uint32_t>(archive.size());

        AppendZipField32(archive, kZipLocalHeaderSignature);
        AppendCommonFields(archive, entry, crc, stamp);
        archive += entry.path;
        archive += entry.data;

        AppendZipField32(directory, kZipCentralHeaderSignature);
        AppendZipField16(directory, kZipVersion);  // made by
        AppendCommonFields(directory, entry, crc, stamp);
        AppendZipField16(directory, 0);  // comment length
        AppendZipField16(directory, 0);  // disk number start
        AppendZipField16(directory, 0);  // internal attributes
        AppendZipField32(directory, folder ? kFolderAttributes : kFileAttributes);
        AppendZipField32(directory, localOffset);
        directory += entry.path;
    }

    const auto directoryOffset = static_cast<std::uint32_t>(archive.size());
    archive += directory;
    AppendZipField32(archive, kZipEndRecordSignature);
    AppendZipField16(archive, 0);  // this disk
    AppendZipField16(archive, 0);  // disk with the central directory
    AppendZipField16(archive, static_cast<std::uint16_t>(entries.size()));
    AppendZipField16(archive, static_cast<std::uint16_t>(entries.size()));
    AppendZipField32(archive, static_cast<std::uint32_t>(directory.size()));
    AppendZipField32(archive, directoryOffset);
    AppendZipField16(archive, 0);  // comment length
    return ZipWriteResult::kWritten;
}

ZipWriteResult WriteZipArchive(const std::string& path, std::span<const ZipEntry> entries, std::string& error)
{
    std::string archive;
    const ZipWriteResult built = BuildZipArchive(entries, MakeDosTimeStamp(platform::LocalDateTimeNow()), archive);
    if (built == ZipWriteResult::kTooManyEntries) {
        error = kZipTooManyEntriesText;
        return built;
    }
    if (built == ZipWriteResult::kTooLarge) {
        error = kZipTooLargeText;
        return built;
    }
    std::string message;
    // A folder that cannot be made shows in the write's own message.
    if (const std::string folder = ParentPath(path); !folder.empty())
        CreateFolders(folder);
    if (!WriteFileAtomicOrQueue(path, archive.data(), archive.size(), message)) {
        error = "no se puede escribir el .zip: " + message;
        return ZipWriteResult::kWriteFailed;
    }
    return ZipWriteResult::kWritten;
}

}  // namespace mods
