// Which settlement a place belongs to, as its guards see it: the village of a placed
// building (its well and the other buildings of its number), or the city whose plan holds
// it. Every answer comes from the World's generator; a World without one has no settlements.
#pragma once

#include <cstdint>
#include <string>

#include "core/vector_math.h"

struct StructurePlacement;
struct World;

inline constexpr float kVillageGuardRadius = 48.0f;
inline constexpr float kCityGuardRadius = 64.0f;

struct GuardPost {
    std::uint64_t settlementKey = 0;  // 0: no settlement
    Vector3 centre;                   // where the guards gather and the fine cap is read
    float radius = kVillageGuardRadius;
    std::string name;  // "la aldea", "la ciudad"; empty for none
};

// A placement key with the building number cleared: the low 8 bits of a city's key, the
// low 4 of a village's.
std::uint64_t SettlementKeyOf(std::uint64_t placementKey);

// The post of a placed building: only the villagers', the city guards' and wells count; a
// village needs its well and at least one more building of its number.
GuardPost GuardPostFromStructure(const World& world, const StructurePlacement& building);

// The post of the settlement with the key among the buildings (and cities) within 96 blocks
// of the point; the empty post when none is there.
GuardPost FindGuardPost(const World& world, std::uint64_t settlementKey, const Vector3& point);

// The settlement that owns a block: a settlement building's footprint (the city guard post
// excepted), else a city's square; a block a player placed or changed belongs to nobody.
GuardPost GuardPostForBlock(const World& world, const Vector3i& cell);

// Whether a cell lies in a settlement's area: a settlement building's footprint, or a city's
// square (50 blocks around its centre, from 2 below its ground to 16 above it).
bool IsInsideSettlement(const World& world, const Vector3i& cell);
