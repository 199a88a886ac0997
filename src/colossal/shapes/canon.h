// The canon colossal structure: its planner, its carver, and its room names and section slots,
// with the few measures of the canyon that the planner, the carver and the names share.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// The meander at the anvil (u 80): the anvil, the vault and their corridor lie on v = this.
inline float CanonAnvilV() { return 14.0f * std::sin(4.0f / 3.0f); }
inline constexpr std::int32_t kCanonAnvilCellV = 13;    // floor(CanonAnvilV())
inline constexpr std::int32_t kCanonMenhirCellV = -7;   // floor(14 sin(-0.5)): the meander at u -30

// The plateau rim's structure height at local point (u, v): about 70, rising off the canyon.
float CanonRimHeight(float u, float v);

// The canyon wall's half-width at local u and centre height c, without the noise term: it
// widens with height and bulges round the anvil's bowl.
float CanonWallHalfWidth(float u, float c);

// Plans the canon in region (regionX, regionZ) at the site; empty when the shape rejects it.
std::shared_ptr<const DungeonPlan> PlanCanon(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState);

// Carves the canon into one column (the common carver arguments).
void CarveCanon(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);

// The static name of the canon room holding the point; "" without a shape record.
const char* CanonRoomName(const DungeonPlan& plan, float x, float y, float z);

// The four sections of the canon as slot pairs; all zero without a shape record.
void CanonSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
