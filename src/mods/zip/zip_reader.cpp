#include "mods/zip/zip_reader.h"

#include "core/file_read.h"

namespace mods {

// Stand-ins until the reader lands (same change).
bool ReadZipArchive(const std::string&, std::vector<ZipEntry>& entries, std::string& error)
{
    entries.clear();
    error = "no se puede leer el archivo (¿pasa de 128 MB?)";
    return false;
}

bool ReadZipArchiveBytes(std::string_view, std::vector<ZipEntry>& entries, std::string& error)
{
    entries.clear();
    error = "no es un .zip (o está incompleto)";
    return false;
}

}  // namespace mods
