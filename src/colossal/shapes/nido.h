// The nido colossal structure, a sea stack off a cliff with a storm round its top: the site
// test, the planner, the tower's radius, the carver, the wind query, the room names and the
// section slots.
#pragma once

#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "colossal/shapes/nido_wind.h"
#include "worldgen/column_sample.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// The site test over any column sampler `sample(x, z) -> ColumnSample`: the site column is
// shallow sea (24..60) of one of the definition's biomes, and one of the four directions, tried
// (-1, 0), (0, -1), (1, 0), (0, 1), has sea 70 blocks behind and high dry ground 48..140 ahead.
// On success the nearest such distance and its direction go to the outputs that are not null.
template <typename Sampler>
bool TestNidoSiteWith(const Sampler& sample, const ColossalDefinition& definition, std::int32_t x, std::int32_t z,
                      std::int32_t* outDistance, std::uint8_t* outFacing)
{
    const auto noGround = [](const ColumnSample& c) { return c.trench > 0.0f || c.lava > 0.5f || c.voidness > 0.5f; };
    const auto inBiomes = [&definition](BiomeId b) { return b < 64 && ((definition.biomes >> b) & 1u) != 0; };
    const ColumnSample site = sample(x, z);
    if (noGround(site) || site.height < 24 || site.height > 60 || !(inBiomes(site.biome) || inBiomes(site.baseBiome)))
        return false;
    constexpr std::int32_t kDirections[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    std::int32_t best = 2147483647;
    std::int32_t bestDirection = -1;
    for (std::int32_t i = 0; i < 4; ++i) {
        const std::int32_t dx = kDirections[i][0];
        const std::int32_t dz = kDirections[i][1];
        if (sample(x - 70 * dx, z - 70 * dz).height >= 64)
            continue;
        // A later direction only looks below the best distance so far: ties keep the earlier one.
        for (std::int32_t d = 48; d <= 140 && d < best; d += 4) {
            const ColumnSample ahead = sample(x + d * dx, z + d * dz);
            if (noGround(ahead))
                break;
            if (ahead.height >= 65 && ahead.water < 0.5f) {
                best = d;
                bestDirection = i;
                break;
            }
        }
    }
    if (bestDirection < 0)
        return false;
    if (outDistance != nullptr)
        *outDistance = best;
    if (outFacing != nullptr)
        *outFacing = static_cast<std::uint8_t>(bestDirection);
    return true;
}

// The site test over the generator's own columns; the siting search asks it of every nido candidate.
bool TestNidoSite(const WorldGenerator& generator, const ColossalDefinition& definition, std::int32_t x,
                  std::int32_t z, std::int32_t* outDistance, std::uint8_t* outFacing);

// Plans the nido at the site; empty when the site test fails there. It takes no roll state:
// its facing is the direction of the cliff.
std::shared_ptr<const DungeonPlan> PlanNido(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ);

// The tower's outer radius at structure height h and horizontal angle (radians, atan2 of
// local z over local x): 26 at the sea narrowing to 18 at 125 with some noise, flaring above.
float NidoSpireRadius(float h, float angle);

// Carves the nido into one column (the common carver arguments); nothing without surface heights.
void CarveNido(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
               const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
               const std::int32_t* columnHeights);

// The static name of the nido room holding the point; "" without a shape record.
const char* NidoRoomName(const DungeonPlan& plan, float x, float y, float z);

// The four sections of the nido as slot pairs; all zero without a shape record.
void NidoSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
