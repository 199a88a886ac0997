#pragma once

#include <string>
#include <vector>

#include "world/danger_bands.h"

// The danger file "world/danger.json" of the data folder, applied over a table's
// current values (the built-in ones at start-up).

// Applies the file; false when it added a problem line. A missing file changes nothing;
// a bad file or a band out of range or out of order leaves the whole table as it was.
bool LoadDangerBands(DangerBandTable& table, const std::string& dataFolder, std::vector<std::string>& problems);

// The built-in settings with the data folder's file applied: what the start-up hands
// to every World it builds.
DangerBandTable LoadDangerSettings(const std::string& dataFolder, std::vector<std::string>& problems);
