// The last stage of reading a creature definition: its voxel model parts, what is derived
// from them (crawl ring, body box, rig) and its colour variants.
#pragma once

#include <string>
#include <vector>

#include "core/json_value.h"
#include "models/definitions/creature_species.h"

struct ModelLibrary;

namespace game {

// Reads the part list (null when absent) into `species.parts` with the bone and extra
// indexes. False with one message, "pieza N: ..." for a broken part.
bool ReadCreatureParts(const data::JsonValue* list, ModelLibrary& library, CreatureSpecies& species,
                       std::string& error, std::vector<std::string>& problems);

// After the parts: the body test, the crawl ring, the bounds, the rig of a biped, the base
// model set, then "variantsOnly" and "variants" of the file's object.
bool FinishCreatureParts(const data::JsonValue& root, ModelLibrary& library, CreatureSpecies& species,
                         std::string& error);

}  // namespace game
