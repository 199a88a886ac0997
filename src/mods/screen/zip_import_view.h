// The Mods screen's first frames: the archives dropped into mis_mods are taken in on a thread
// of their own while the screen keeps drawing a line of how far the import has gone.
#pragma once

#include <string>
#include <vector>

#include "mods/mod_paths.h"
#include "mods/zip_import.h"
#include "render/screen_kit.h"

namespace screens {

// The progress line: which archive of how many, and its entries unpacked so far.
std::string ZipImportProgressLine(const mods::ZipImportProgress& progress);
// Creates mis_mods and adds the packs of the archives in it, appending the import's texts to
// `messages`. The import always runs to its end; false when the window was closed meanwhile.
bool ImportDroppedArchives(const ScreenKit& kit, const mods::ModPaths& paths, std::vector<std::string>& messages);

}  // namespace screens
