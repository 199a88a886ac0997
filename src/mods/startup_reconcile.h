// Start-up's check of the content packs installed in the data folder, before any content loads.
#pragma once

#include <string>
#include <vector>

namespace mods {

// The start-up check of the installed content packs of the data folder; each
// line it gives is for the log. Least form: there is no pack manager yet, so
// nothing is checked and no line comes back.
void ReconcileAtStartup(const std::string& dataFolder, std::vector<std::string>& lines);

}  // namespace mods
