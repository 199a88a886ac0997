// Reads arbitrary bytes as a region file, with the region the header names, once as
// they are and once with their checksum made right, so the structure checks behind
// it are reached too. A file that reads is written again from the edit lists it gave
// and must read back to the same lists; a refused one leaves the lists empty and says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "core/hash.h"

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

void CheckRead(std::span<const std::uint8_t> bytes)
{
    const std::int32_t regionX = HeaderField(bytes.data(), bytes.size(), 8);
    const std::int32_t regionZ = HeaderField(bytes.data(), bytes.size(), 12);
    EditLists lists;
    std::string error;
    std::uint32_t ignored = 0;
    if (!ReadRegionFile(bytes, regionX, regionZ, lists, error, ignored)) {
        Check(!error.empty());
        Check(lists.empty());
        return;
    }
    const std::vector<std::uint8_t> again = SerializeRegionFromEdits(regionX, regionZ, lists);
    EditLists reread;
    std::uint32_t ignoredAgain = 0;
    Check(ReadRegionFile(again, regionX, regionZ, reread, error, ignoredAgain));
    Check(ignoredAgain == 0);
    Check(reread == lists);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckRead(std::span<const std::uint8_t>(data, size));
    if (size >= 24) {
        std::vector<std::uint8_t> fixed(data, data + size);
        const std::uint32_t sum = Fnv1a32(fixed.data(), size - 4);
        for (int i = 0; i < 4; ++i)
            fixed[size - 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(sum >> (8 * i));
        CheckRead(fixed);
    }
    return 0;
}
