#include "mods/mod_list.h"

namespace mods {

// Stand-ins until the pack list lands (same change).
ModStateKind ModState(const ModPaths&, const ModInfo&) { return ModStateKind::NotActive; }
std::vector<ModInfo> ListMods(const ModPaths&) { return {}; }

}  // namespace mods
