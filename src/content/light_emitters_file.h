// The reader of "world/light.json": the list of blocks that give light, replacing a
// light table whole.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "world/block_ids.h"
#include "world/block_light.h"

// Finds a block id by its exact name; false when there is no such block.
using BlockNameFinder = std::function<bool(std::string_view name, BlockId& id)>;

// Reads the emitters file at `path`. On success the whole table is replaced by the file's
// emitters alone (bad elements are skipped or repaired, each with its line) and the result
// is true; an unreadable or unparsable file, or one without its "emitters" list, leaves the
// table as it was and gives false. Every problem line begins with "world/light.json".
// Call it only when the file exists: a missing file counts as unreadable.
bool LoadLightEmitters(const std::string& path, const BlockNameFinder& findBlock, BlockLightTable& table,
                       std::vector<std::string>& problems);
