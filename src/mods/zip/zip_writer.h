// Writes a .zip archive any archiver and our reader can open: every entry stored, names
// marked UTF-8, one time stamp for the whole archive, the file replaced in one atomic write.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "mods/zip/zip_entry.h"
#include "platform/file_system.h"

namespace mods {

enum class ZipWriteResult : std::uint8_t {
    kWritten = 0,         // written (or queued inside a deferred-writes scope)
    kTooManyEntries = 1,  // more entries than the reader takes: error = kZipTooManyEntriesText
    kTooLarge = 2,        // the archive would pass the reader's cap: error = kZipTooLargeText
    kWriteFailed = 3,     // error = "no se puede escribir el .zip: " + the file layer's message
};

// An MS-DOS time and date as zip headers store them (seconds halved).
struct DosTimeStamp {
    std::uint16_t time = 0;
    std::uint16_t date = 0;
};
DosTimeStamp MakeDosTimeStamp(const platform::LocalDateTime& local);

// The archive's bytes; empty when the entries would make an archive the reader refuses
// (result says which).
ZipWriteResult BuildZipArchive(std::span<const ZipEntry> entries, DosTimeStamp stamp, std::string& archive);

// Builds the archive stamped with the local time now and writes it to `path`.
ZipWriteResult WriteZipArchive(const std::string& path, std::span<const ZipEntry> entries, std::string& error);

}  // namespace mods
