#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "worldgen/world_generator.h"

// What the generator asks of the colossal structures, whose planners sit above it.
// No colossal definitions exist at this layer, so nothing is carved and no area is occupied.

// Carves the colossal plans near column (cx, cz) into its sections within [yFrom, yTo);
// with surface heights given (32x32, index z * 32 + x) it also runs the clean-up pass.
void CarveColossalsInColumn(WorldGenerator& generator, std::int32_t cx, std::int32_t cz,
                            const std::array<ChunkSection*, kColumnSlotCount>& sections, std::int32_t yFrom,
                            std::int32_t yTo, const std::int32_t* surfaceHeights);

// True when a colossal structure of a kind that keeps settlements away covers any part
// of the rectangle [x0, x1] x [z0, z1].
bool ColossalOccupiesArea(WorldGenerator& generator, std::int32_t x0, std::int32_t z0, std::int32_t x1,
                          std::int32_t z1);

// Appends the colossal plans whose bounds meet the square of `radius` around (x, z).
void CollectColossalsNear(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t radius,
                          std::vector<std::shared_ptr<const DungeonPlan>>& out);

// What the siting of one colossal definition came to over the regions asked, for the probes.
struct ColossalSitingStats {
    std::uint32_t regions = 0;
    std::uint32_t withPlan = 0;
    std::uint32_t legacy = 0;  // regions this world already had before: no new structure there
    std::uint32_t noRoll = 0;
    std::uint32_t siteTaken = 0;
    std::uint32_t noSite = 0;
    std::uint32_t tries = 0;  // valley sites looked at
    std::uint32_t outOfRange = 0;
    std::uint32_t noFirmGround = 0;
    std::uint32_t tooSteep = 0;
    std::uint32_t nearCity = 0;
    float kmMin = 0.0f;
    float kmMax = 0.0f;
};

// The plan of one colossal definition in region (rx, rz) of 8192 blocks; none when the region
// gets no structure of it. `forced` ignores that the region was already sited in this world.
std::shared_ptr<const DungeonPlan> ColossalPlanForRegion(WorldGenerator& generator, std::int32_t rx, std::int32_t rz,
                                                         std::int32_t definitionIndex, bool forced);

// Adds region (rx, rz) to the siting statistics of one definition.
void ColossalSiteStatsForRegion(WorldGenerator& generator, std::int32_t rx, std::int32_t rz,
                                std::int32_t definitionIndex, ColossalSitingStats& stats);

// The statistics as one Spanish sentence.
std::string ColossalSiteStats(const ColossalSitingStats& stats);
