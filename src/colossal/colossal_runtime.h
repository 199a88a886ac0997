// The world-level questions the player step asks inside colossal structures (currents, slow
// fall, haze, storms, magnets, forge hazards, the sanctuary's loops) and the probe's queries.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "colossal/colossal_query_records.h"
#include "core/vector_math.h"
#include "world/world.h"
#include "worldgen/dungeon_plan.h"

// Fills `out` (emptied first) with the structures whose box reaches the block column of the
// point widened by `radius`; nothing for a world without generation.
void CollectColossalsAround(const World& world, const Vector3& point, std::int32_t radius,
                            std::vector<std::shared_ptr<const DungeonPlan>>& out);

// Hands the plan's new stage to the world's stage setter through its view of the plan; nothing
// for a world without generation.
void SetColossalPlanStage(World& world, const std::shared_ptr<const DungeonPlan>& plan, std::int32_t stage);
// True while the World's current colossal structure (the one its streaming keeps) holds the point:
// the sky is shut out there.
bool IsUnderStructureRoof(const World& world, const Vector3& point);

bool MaelstromCurrentAt(World& world, const Vector3& point, CurrentVector& out);
bool SlowFallZoneAt(World& world, const Vector3& point);
float DenHazeAt(World& world, const Vector3& point);
bool NestStormAt(World& world, const Vector3& point, float nidoClock, NestStormState& out);
bool MagnetPullAt(World& world, const Vector3& point, PullVector& out);
bool ForgeHazardsAt(const World& world, const Vector3& point, float forjaClock, ForgeHazardState& out);
void ForgeEventsNear(World& world, const Vector3& point, float previousClock, float clock, std::vector<ForgeEvent>& out);
// `motion` is the body's own movement: walking backwards through the repeating corridor never wraps.
bool SanctuaryLoopAt(World& world, const Vector3& point, const Vector3& motion, Vector3& newPosition, std::uint8_t& kind);
bool SanctuaryDarkWaterAt(World& world, const Vector3& point);

// The probe's queries.
std::shared_ptr<const DungeonPlan> NearestColossal(World& world, float x, float z);
std::string ColossalRegionReport(World& world, float x, float z, std::int32_t definitionIndex);
std::uint32_t ColumnSectionMask(World& world, float x, float z);
