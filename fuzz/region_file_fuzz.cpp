// Reads arbitrary bytes as a region file, with the region the header names. A file
// that reads is written again from the edit lists it gave and must read back to
// the same lists; a refused one leaves the lists empty and says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "saves/region_file.h"

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

std::int32_t HeaderField(const std::uint8_t* data, std::size_t size, std::size_t at)
{
    std::uint32_t value = 0;
    if (size >= at + 4) {
        for (int i = 0; i < 4; ++i)
            value |= static_cast<std::uint32_t>(data[at + static_cast<std::size_t>(i)]) << (8 * i);
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::int32_t regionX = HeaderField(data, size, 8);
    const std::int32_t regionZ = HeaderField(data, size, 12);
    EditLists lists;
    std::string error;
    std::uint32_t ignored = 0;
    if (!ReadRegionFile(std::span<const std::uint8_t>(data, size), regionX, regionZ, lists, error, ignored)) {
        Check(!error.empty());
        Check(lists.empty());
        return 0;
    }
    const std::vector<std::uint8_t> again = SerializeRegionFromEdits(regionX, regionZ, lists);
    EditLists reread;
    std::uint32_t ignoredAgain = 0;
    Check(ReadRegionFile(again, regionX, regionZ, reread, error, ignoredAgain));
    Check(ignoredAgain == 0);
    Check(reread == lists);
    return 0;
}
