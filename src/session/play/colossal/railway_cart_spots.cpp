/*
 * Asks each plan for its cart spot and keeps those close enough to the player, in plan order.
 */
#include "session/play/colossal/railway_cart_spots.h"

#include <cmath>

#include "colossal/shapes/ferrocarril.h"

namespace {

// 64 blocks squared, which spares a square root.
constexpr float kCartReachSquared = 4096.0f;
constexpr float kCartHeightReach = 40.0f;

}  // namespace

std::vector<RailwayCartSpot> RailwayCartSpotsNear(const std::vector<std::shared_ptr<const DungeonPlan>>& plans,
                                                  const Vector3& player)
{
    std::vector<RailwayCartSpot> spots;
    for (const std::shared_ptr<const DungeonPlan>& plan : plans) {
        RailwayCartSpot spot;
        // The null test must come first, since the call dereferences the plan; on success it has
        // filled position and heading.
        if (plan == nullptr || !FerrocarrilCartSpot(*plan, spot.position, spot.heading)) continue;
        const float dx = spot.position.x - player.x;
        const float dz = spot.position.z - player.z;
        if (dx * dx + dz * dz > kCartReachSquared || std::abs(spot.position.y - player.y) > kCartHeightReach) continue;
        spots.push_back(spot);
    }
    return spots;
}
