// Names in zip archives written without the UTF-8 flag are in the writer's OEM code page;
// the game reads them as code page 437, the one ordinary archivers assume.
#pragma once

#include <string>
#include <string_view>

namespace mods {

// Bytes below 0x80 stay as they are; each byte above is its code page 437 character in UTF-8.
std::string CodePage437ToUtf8(std::string_view bytes);

}  // namespace mods
