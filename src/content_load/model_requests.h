// The model requests of the content load that come after the creatures: the skin parts of
// every race, the furniture pieces' models and the crops' phase models. Problems come from
// the model library, besides the skins' size line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/farming.h"
#include "content/furniture_catalog.h"
#include "models/definitions/creature_species.h"
#include "models/model_library.h"

// For every race, each part model's last name element found as skins/<race>/<part>.vox in
// the data folder is loaded once per race; a file above 48 KB adds its line. A female
// version (listed in `femaleVariants` at its base race) looks under its base race's id.
void RequestSkinParts(ModelLibrary& library, const std::vector<game::CreatureSpecies>& races,
                      const std::vector<std::int32_t>& femaleVariants, const std::string& dataFolder,
                      std::vector<std::string>& problems);

// The model of every furniture item's piece, in item order.
void RequestFurnitureModels(ModelLibrary& library, const game::FurnitureCatalog& furniture,
                            std::vector<std::string>& problems);

// "<model>_<phase>" for every phase of every crop.
void RequestCropModels(ModelLibrary& library, const game::CropBook& farming, std::vector<std::string>& problems);
