#include "mods/zip/crc32.h"

#include <array>
#include <cstddef>

namespace mods {
namespace {

constexpr std::uint32_t kCrcPolynomial = 0xEDB88320u;

// tables[0] is the classic one-byte table; tables[k] advances a byte k positions further,
// so eight bytes are folded in per step (slicing by eight) with the same result.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr CrcTables MakeCrcTables()
{
    CrcTables tables {};
    for (std::uint32_t value = 0; value < 256; ++value) {
        std::uint32_t crc = value;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? (crc >> 1) ^ kCrcPolynomial : crc >> 1;
        tables[0][value] = crc;
    }
    for (std::size_t slice = 1; slice < tables.size(); ++slice)
        for (std::uint32_t value = 0; value < 256; ++value) {
            const std::uint32_t previous = tables[slice - 1][value];
            tables[slice][value] = (previous >> 8) ^ tables[0][previous & 0xFFu];
        }
    return tables;
}

constexpr CrcTables kCrcTables = MakeCrcTables();

constexpr std::uint32_t Byte(std::uint8_t b) { return b; }

}  // namespace

std::uint32_t Crc32(std::string_view bytes)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t left = bytes.size();
    std::uint32_t crc = 0xFFFFFFFFu;
    while (left >= 8) {
        const std::uint32_t low = crc ^ (Byte(data[0]) | Byte(data[1]) << 8 | Byte(data[2]) << 16 | Byte(data[3]) << 24);
        crc = kCrcTables[7][low & 0xFFu] ^ kCrcTables[6][(low >> 8) & 0xFFu] ^ kCrcTables[5][(low >> 16) & 0xFFu] ^
              kCrcTables[4][low >> 24] ^ kCrcTables[3][data[4]] ^ kCrcTables[2][data[5]] ^ kCrcTables[1][data[6]] ^
              kCrcTables[0][data[7]];
        data += 8;
        left -= 8;
    }
    for (; left > 0; --left, ++data)
        crc = (crc >> 8) ^ kCrcTables[0][(crc ^ *data) & 0xFFu];
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace mods
