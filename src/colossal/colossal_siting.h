// Where colossal structures stand: per region of 8192 blocks and definition, the roll, the
// site search and the plan, with the caches kept in each generator, and the queries that find
// the plans around a point.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/plan_samples.h"
#include "worldgen/world_generator.h"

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

// The plan of one definition in region (rx, rz); none when the region gets no structure of
// it. `forced` ignores that the region was already sited in this world.
std::shared_ptr<const DungeonPlan> ColossalPlanForRegion(WorldGenerator& generator, std::int32_t rx, std::int32_t rz,
                                                         std::int32_t definitionIndex, bool forced);

// Appends every plan whose box reaches [x - reach, x + reach] x [z - reach, z + reach], in the
// order region row, region column, definition.
void CollectColossalsNear(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t reach,
                          std::vector<std::shared_ptr<const DungeonPlan>>& out);

// Fills `out` (emptied first) with the World's view of the plans CollectColossalsNear finds,
// made once per plan and generator.
void CollectColossalFootprints(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t margin,
                               std::vector<ColossalFootprintRef>& out);
// The World's view of one plan, carrying the plan; cached per generator by structure key.
ColossalFootprintRef ColossalFootprintOf(WorldGenerator& generator, const std::shared_ptr<const DungeonPlan>& plan);

// The site search of the definition's site kind, the claim test, then the shape's planner.
std::shared_ptr<const DungeonPlan> PlanColossal(WorldGenerator& generator, const ColossalDefinition& definition,
                                                std::int32_t definitionIndex, std::int32_t rx, std::int32_t rz,
                                                std::uint32_t rollState);

// The shared site search of valle, desierto, volcan and bioma sites: up to 225 spots of the
// region, each tested for distance, firm and even ground and cities; counts into `stats`.
bool FindColossalSite(WorldGenerator& generator, const ColossalDefinition& definition, std::int32_t rx,
                      std::int32_t rz, std::uint32_t rollState, std::int32_t& outX, std::int32_t& outZ,
                      ColossalSitingStats* stats);

// The region's roll for the definition: generation holds dungeons, the weight is not 0 and
// the roll of (seed, region, priority) is under `chance`.
bool ColossalRollPasses(const WorldGenerator& generator, const ColossalDefinition& definition, std::int32_t rx,
                        std::int32_t rz, std::uint32_t rollState);

// The cumbre sites: the region's highest peaks, tried from the highest down, the first one
// in its distance band, clear of settlements and unclaimed; false when none passes.
bool FindColossalPeak(WorldGenerator& generator, const ColossalDefinition& definition, std::int32_t definitionIndex,
                      std::int32_t rx, std::int32_t rz, std::int32_t& outX, std::int32_t& outZ,
                      std::int32_t& outHeight);

// What the ground round a site candidate says: the centre, 8 columns on the inner ring and
// 16 on the outer one, read through `sampleAt`.
enum class ColossalRingVerdict { kPass, kNoFirmGround, kTooSteep };
using ColumnSampleAt = std::function<PlannedColumn(std::int32_t x, std::int32_t z)>;
ColossalRingVerdict TestColossalSiteRing(const ColossalDefinition& definition, std::int32_t x, std::int32_t z,
                                         const ColumnSampleAt& sampleAt);

// No dungeon, village or city within `reach` of (x, z).
bool IsColossalSiteClear(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t reach);

// No earlier definition's plan in the region (forced) reaches within reach + 16 of (x, z).
bool IsColossalSiteUnclaimed(WorldGenerator& generator, std::int32_t definitionIndex, std::int32_t rx,
                             std::int32_t rz, std::int32_t x, std::int32_t z, std::int32_t reach);

// The site alone (no planner, no claim test), cached per generator; false when none.
bool ColossalSiteForRegion(WorldGenerator& generator, std::int32_t rx, std::int32_t rz, std::int32_t definitionIndex,
                           std::int32_t& outX, std::int32_t& outZ);

// A rectangle of world columns, bounds included.
struct ColossalArea {
    std::int32_t minX = 0;
    std::int32_t minZ = 0;
    std::int32_t maxX = 0;
    std::int32_t maxZ = 0;
};

// Where the definition's plan box in region (rx, rz) can lie, whatever site its search picks:
// the span of spots every site search tries, widened by the footprint radius (the box's
// half-side). Tested before a site is searched or a plan made.
ColossalArea ColossalPlanBounds(const ColossalDefinition& definition, std::int32_t rx, std::int32_t rz);

// True for the site kinds whose bare site keeps settlements and dungeons away (valley, desert,
// volcano, biome).
bool HasColossalFootprintSite(const ColossalDefinition& definition);

// True when a structure that keeps settlements away covers part of [minX, maxX] x [minZ, maxZ].
bool ColossalOccupiesArea(WorldGenerator& generator, std::int32_t minX, std::int32_t minZ, std::int32_t maxX,
                          std::int32_t maxZ);

// Adds region (rx, rz) to the siting statistics of one definition.
void CountColossalSiting(WorldGenerator& generator, std::int32_t rx, std::int32_t rz, std::int32_t definitionIndex,
                         ColossalSitingStats& stats);

// The statistics as one Spanish sentence.
std::string ColossalSiteStats(const ColossalSitingStats& stats);
