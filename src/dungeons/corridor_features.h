#pragma once

#include <cstdint>
#include <vector>

#include "dungeons/dungeon_layout.h"

// The planning passes the layout runs over a plan whose rooms and corridors are dug:
// round stairwells in place of the slopes between levels, traps and secret rooms on
// straight stretches, widened stretches with support frames and pillars at crossings.

// Replaces the slope of corridors between adjacent levels by a round stairwell where
// one fits; may split corridors, so the list and the boss corridor index change.
void AddStairwells(DungeonPlan& plan, std::vector<DungeonCorridor>& corridors, std::int32_t& bossCorridor);

// Traps and secret rooms on straight flat runs of at least 7 cells; none when the
// dungeon is flooded throughout.
void PlaceTrapsAndSecretRooms(DungeonPlan& plan);

// Marks lone corridor stretches for widening and adds pillars round clean crossings;
// widens the plan's box over both.
void AddSupportsAndPillars(DungeonPlan& plan, const std::vector<DungeonCorridor>& corridors,
                           std::int32_t bossCorridor);

// No height is skipped by BoxTouchesPlan.
inline constexpr std::int32_t kNoSkippedHeight = INT32_MIN;

// Whether the inclusive box touches a walkway cell (except those at skipY), a room,
// a secret room or a stairwell of the plan.
bool BoxTouchesPlan(const DungeonPlan& plan, std::int32_t minX, std::int32_t minZ, std::int32_t maxX,
                    std::int32_t maxZ, std::int32_t minY, std::int32_t maxY, std::int32_t skipY);
