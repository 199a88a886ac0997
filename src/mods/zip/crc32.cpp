#include "mods/zip/crc32.h"

namespace mods {

// Stand-in until the checksum lands (same change).
std::uint32_t Crc32(std::string_view) { return 0; }

}  // namespace mods
