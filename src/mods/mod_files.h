// Which files a pack is made of, matching a relative path onto the letter case on disk, and
// the content hash that install records keep.
#pragma once

#include <string>
#include <vector>

namespace mods {

// Appends the files under base/relative (relative may be empty), as paths relative to base
// joined with '/', leaving out the litter of file managers, archivers and office programs.
// Symbolic links, to files or folders, are never taken: nothing outside a pack belongs to it.
void WalkModFiles(const std::string& base, const std::string& relative, std::vector<std::string>& out);
// The relative path with each component spelled as the entry that exists under base.
std::string ResolvePathCase(const std::string& base, const std::string& relative);
// 16 lower-case hex digits of the file's FNV-1a hash; empty when it cannot be read.
std::string ContentHash(const std::string& path);
bool SameFileBytes(const std::string& a, const std::string& b);
// A folder on the real disk, or one of this thread's redirected view of the data folder.
bool IsFolderOfView(const std::string& path);

}  // namespace mods
