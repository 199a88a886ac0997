/*
 * Every write is reported as failed and nothing reaches the disk: the archive string comes back
 * empty, and the error carries just its fixed opening words.
 */
#include "mods/zip/zip_writer.h"

namespace mods {

// Stand-ins until the writer lands (same change).
DosTimeStamp MakeDosTimeStamp(const platform::LocalDateTime&) { return {}; }

ZipWriteResult BuildZipArchive(std::span<const ZipEntry>, DosTimeStamp, std::string& archive)
{
    archive.clear();
    return ZipWriteResult::kWriteFailed;
}

ZipWriteResult WriteZipArchive(const std::string&, std::span<const ZipEntry>, std::string& error)
{
    error = "no se puede escribir el .zip: ";
    return ZipWriteResult::kWriteFailed;
}

}  // namespace mods
