#include "mods/zip_import.h"

namespace mods {

// Stand-in until the zip import lands (same change).
void AddModsFromZip(const ModPaths&, std::vector<std::string>&) {}

}  // namespace mods
