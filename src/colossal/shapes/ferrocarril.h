// The ferrocarril colossal structure: a mine railway spiralling down inside a peak. Its planner
// (portal, track, stations, rooms), its carver, its room names and section slots, and the spot
// where the mine cart waits.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "core/vector_math.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// Plans the ferrocarril in region (regionX, regionZ) on the peak at (siteX, siteZ) of world height
// peakHeight.
std::shared_ptr<const DungeonPlan> PlanFerrocarril(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::int32_t peakHeight, std::uint32_t rollState);

// Carves the ferrocarril into one column (the common carver arguments).
void CarveFerrocarril(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);

inline constexpr std::int32_t kNoSidingEnd = std::numeric_limits<std::int32_t>::min();

// One station of the line as the carver and the names read it.
struct StationInfo {
    float u = 0.0f;  // local coordinates of the station point's cell centre
    float v = 0.0f;
    float angle = 0.0f;  // atan2(v, u)
    float radius = 0.0f;
    std::int32_t height = 0;  // structure height of the station rail
    bool outward = true;      // the siding runs away from the axis
    std::int32_t sidingEndX = kNoSidingEnd;
    std::int32_t sidingEndZ = kNoSidingEnd;
};
using FerrocarrilStationList = std::array<StationInfo, 3>;

// The stations of the plan's track, in track order; returns how many (0..3). Entries past the
// count keep what the caller put there.
std::int32_t FerrocarrilStations(const DungeonPlan& plan, FerrocarrilStationList& out);

// Where the mine cart waits in the great platform hall, and its heading (atan2 of the world
// direction of the local +u axis); false for a plan of another shape or without a track.
bool FerrocarrilCartSpot(const DungeonPlan& plan, Vector3& position, float& heading);

// The static name of the ferrocarril room holding the point; "" without a shape record.
const char* FerrocarrilRoomName(const DungeonPlan& plan, float x, float y, float z);

// The four sections of the ferrocarril as slot pairs; all zero without a shape record.
void FerrocarrilSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
