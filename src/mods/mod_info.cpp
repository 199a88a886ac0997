#include "mods/mod_info.h"

namespace mods {

// Stand-ins until the pack reader lands (same change).
bool ReadModInfo(const std::string&, ModInfo&) { return false; }
std::string MakeModId(const std::string& text) { return text; }

}  // namespace mods
