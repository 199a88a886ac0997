// The wells of the villages around a point: where a traveller looking for a village's
// guide goes, since the guide waits by the well.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/vector_math.h"

struct World;

struct VillageWell {
    std::uint64_t key = 0;  // the building's key
    std::int32_t x0 = 0;
    std::int32_t z0 = 0;
    std::int32_t width = 0;
    std::int32_t depth = 0;
};

// The well nearest `from` among the village buildings within `radius` blocks, skipping
// the keys in `skip`; none when there is no other.
std::optional<VillageWell> FindNearestVillageWell(const World& world, const Vector3& from, std::int32_t radius,
                                                  const std::vector<std::uint64_t>& skip);

// The spot beside the well a traveller is brought to: the footprint's centre (integer
// halves) moved 4.5 along x and 0.5 along z.
Vector3 BesideWell(const VillageWell& well);
