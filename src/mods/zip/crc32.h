// The CRC-32 checksum every zip entry carries (the zip and gzip variant).
#pragma once

#include <cstdint>
#include <string_view>

namespace mods {

// Reflected polynomial 0xEDB88320, initial value 0xFFFFFFFF, final complement;
// the CRC of no bytes is 0.
std::uint32_t Crc32(std::string_view bytes);

}  // namespace mods
