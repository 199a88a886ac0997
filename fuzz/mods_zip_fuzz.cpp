// Reads arbitrary bytes as a pack's .zip archive. What reads must be safe to unpack (names
// that stay inside the folder, folders without data) and must come back the same through
// the writer and the reader again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "mods/zip/zip_reader.h"
#include "mods/zip/zip_writer.h"

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

bool StaysInside(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.find(':') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos)
        return false;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<mods::ZipEntry> entries;
    std::string error;
    const bool read = mods::ReadZipArchiveBytes(bytes, entries, error);
    Check(read == error.empty());
    for (const mods::ZipEntry& entry : entries) {
        Check(StaysInside(entry.path));
        if (entry.path.back() == '/') Check(entry.data.empty());
    }
    if (!read) return 0;

    std::string archive;
    Check(mods::BuildZipArchive(entries, {}, archive) == mods::ZipWriteResult::kWritten);
    std::vector<mods::ZipEntry> again;
    Check(mods::ReadZipArchiveBytes(archive, again, error));
    Check(again.size() == entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Check(again[i].path == entries[i].path);
        Check(again[i].data == entries[i].data);
    }
    return 0;
}
