#include "mods/mod_files.h"

namespace mods {

// Stand-ins until the pack files land (same change).
void WalkModFiles(const std::string&, const std::string&, std::vector<std::string>&) {}
std::string ResolvePathCase(const std::string&, const std::string& relative) { return relative; }
std::string ContentHash(const std::string&) { return {}; }
bool SameFileBytes(const std::string&, const std::string&) { return false; }

}  // namespace mods
