// Start-up's check of the content packs installed in the data folder, before any content
// loads: packs whose files new game data overwrote are installed again, packs whose folder
// is gone are forgotten, a pack whose one file was edited by hand is only reported.
#pragma once

#include <string>
#include <vector>

namespace mods {

// Brings the install records beside the data folder in line with what it holds; appends
// one line per event, for the log. An empty data folder path does nothing.
void ReconcileAtStartup(const std::string& dataFolder, std::vector<std::string>& lines);

}  // namespace mods
