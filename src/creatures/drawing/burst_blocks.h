// The block whose colour a species' bursts of particles take: the block of the table whose
// colour lies nearest the average colour of the species' body model.
#pragma once

#include <cstdint>
#include <vector>

#include "models/definitions/creature_species.h"

struct ModelLibrary;

namespace creatures {

// The block nearest the average colour of the model's voxels; 0 for an unknown or empty model.
std::uint8_t BurstBlockOfModel(const ModelLibrary& library, std::uint16_t model);

// Rebuilds the list, one entry per species, when it does not hold exactly one per species.
void RefreshBurstBlocks(std::vector<std::uint8_t>& blocks, const std::vector<game::CreatureSpecies>& species,
                        const ModelLibrary& library);

}  // namespace creatures
