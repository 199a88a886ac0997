// Where the sea shapes stand: the search of one region for open, deep water far from any
// shore, settlement or other colossal structure.
#pragma once

#include <cstdint>

#include "colossal/colossal_definitions.h"
#include "worldgen/world_generator.h"

// Up to 225 spots of region (rx, rz), tried in the order the region's hash gives; the first one
// in the definition's distance band whose centre and two rings of samples are open sea, clear of
// dungeons and settlements and not claimed by an earlier definition. Writes its world x, z.
bool FindSeaSite(WorldGenerator& generator, const ColossalDefinition& definition, std::int32_t definitionIndex,
                 std::int32_t rx, std::int32_t rz, std::uint32_t rollState, std::int32_t& outX, std::int32_t& outZ);
