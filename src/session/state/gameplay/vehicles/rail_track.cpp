/*
 * Works out the geometry of rails: a tile's shape is derived from the blocks around it each time
 * it is asked for, and a path across it runs from t 0 at the entry side to t 1 at the exit side.
 * Sides are numbered 0 to 3 with opposite sides two apart. The pose is computed from a cart's
 * tile, shape, ends and t, so placing a cart fills those in first and poses it last.
 */
#include "session/state/gameplay/vehicles/rail_track.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

constexpr float kPoseSpan = 0.05f;  // t on either side of the cart that gives its heading

std::uint8_t Opposite(std::uint8_t direction)
{
    return static_cast<std::uint8_t>((direction + 2) & 3);
}

TrackShape Shape(std::uint8_t kind, std::uint8_t endA, std::uint8_t endB, std::uint8_t aux, std::uint8_t axis,
                std::uint8_t isSwitch)
{
    return TrackShape{kind, endA, endB, aux, axis, isSwitch};
}

}  // namespace

bool IsRailBlock(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    const BlockId block = world.GetBlock(x, y, z);
    return block == blocks::kRail || block == blocks::kRailSwitch;
}

TrackShape RailShapeAt(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    if (!IsRailBlock(world, x, y, z))
        return TrackShape{};
    const std::uint8_t isSwitch = world.GetBlock(x, y, z) == blocks::kRailSwitch ? 1 : 0;
    bool rises[4] = {};
    bool connects[4] = {};
    for (int d = 0; d < 4; ++d) {
        const std::int32_t nx = x + kRailStepX[d];
        const std::int32_t nz = z + kRailStepZ[d];
        rises[d] = IsRailBlock(world, nx, y + 1, nz);
        // A side connects through a rail level with this one, one up or one down. Only one up
        // makes this tile a slope, so the lower tile of a step carries the ramp.
        connects[d] = rises[d] || IsRailBlock(world, nx, y, nz) || IsRailBlock(world, nx, y - 1, nz);
    }
    // A slope first: the first rising side whose opposite connects, else the first rising side.
    int slope = -1;
    for (int d = 0; d < 4 && slope < 0; ++d)
        if (rises[d] && connects[Opposite(static_cast<std::uint8_t>(d))])
            slope = d;
    for (int d = 0; d < 4 && slope < 0; ++d)
        if (rises[d])
            slope = d;
    if (slope >= 0) {
        const auto d = static_cast<std::uint8_t>(slope);
        // endA is the raised side, which the climbing tests rely on. A switch block on a slope is
        // reported as a plain slope.
        return Shape(kRailSlope, d, Opposite(d), 1, d, 0);
    }
    const int count = connects[0] + connects[1] + connects[2] + connects[3];
    if (count == 4) {
        const std::uint8_t s = isSwitch;
        // A switch block here reports ends 1 and 3, a plain rail 0 and 2.
        return Shape(kRailCrossing, s, static_cast<std::uint8_t>((s + 2) & 3), 1, s, s);
    }
    if (count == 3) {
        std::uint8_t branch = 0;
        // Of three connected sides just one lacks its opposite: sides 0, 1 and 2 give branch 1, so
        // the through line runs between 2 and 0.
        for (int d = 0; d < 4; ++d)
            if (connects[d] && !connects[Opposite(static_cast<std::uint8_t>(d))])
                branch = static_cast<std::uint8_t>(d);
        const auto next = static_cast<std::uint8_t>((branch + 1) & 3);
        const auto previous = static_cast<std::uint8_t>((branch + 3) & 3);
        return Shape(kRailJunction, next, previous, branch, previous, isSwitch);
    }
    const bool alongZ = connects[0] || connects[2];
    const bool alongX = connects[1] || connects[3];
    // At most two sides are left here, so one on each axis means a corner.
    if (alongZ && alongX) {
        const std::uint8_t a = connects[0] ? 0 : 2;
        const std::uint8_t c = connects[1] ? 1 : 3;
        // The axis names the corner by the side that comes first going round: ends 0 and 1 give 0,
        // ends 0 and 3 give 3.
        return Shape(kRailCurve, a, c, 1, a + 1 == c ? a : c, 0);
    }
    if (alongX)
        return Shape(kRailStraight, 1, 3, 1, 1, 0);
    // A rail with no neighbours also ends up here, lying between sides 0 and 2.
    return Shape(kRailStraight, 0, 2, 1, 0, 0);
}

Vector3 RailPathPoint(const TrackShape& shape, const RailTile& tile, std::uint8_t entry, std::uint8_t exit, float t)
{
    const float cx = static_cast<float>(tile[0]) + 0.5f;
    const float cz = static_cast<float>(tile[2]) + 0.5f;
    const float ex = cx + 0.5f * static_cast<float>(kRailStepX[entry & 3]);
    const float ez = cz + 0.5f * static_cast<float>(kRailStepZ[entry & 3]);
    const float xx = cx + 0.5f * static_cast<float>(kRailStepX[exit & 3]);
    const float xz = cz + 0.5f * static_cast<float>(kRailStepZ[exit & 3]);
    float x = 0.0f;
    float z = 0.0f;
    if (shape.kind == kRailCurve) {
        // A quadratic curve pulled toward the tile's centre, which meets both edges at right
        // angles and so joins the neighbouring tiles without a kink.
        const float u = 1.0f - t;
        x = u * u * ex + 2.0f * u * t * cx + t * t * xx;
        z = u * u * ez + 2.0f * u * t * cz + t * t * xz;
    } else {
        x = ex + (xx - ex) * t;
        z = ez + (xz - ez) * t;
    }
    float y = static_cast<float>(tile[1]);
    // Toward endA the height climbs from the tile's y to one above it; the other way it starts at
    // the top.
    if (shape.kind == kRailSlope)
        y += exit == shape.endA ? t : 1.0f - t;
    return Vector3(x, y, z);
}

void RailPose(VehicleInstance& instance)
{
    const auto at = [&instance](float t) {
        return RailPathPoint(instance.railShape, instance.railTile, instance.railEntry, instance.railExit, t);
    };
    // The samples stay inside the tile: at railT 0 they lie at 0 and 0.05, so the heading comes
    // from this tile's path alone.
    const Vector3 p0 = at(std::max(instance.railT - kPoseSpan, 0.0f));
    const Vector3 p1 = at(std::min(instance.railT + kPoseSpan, 1.0f));
    instance.position = at(instance.railT);
    const float dx = p1.x - p0.x;
    const float dz = p1.z - p0.z;
    // The samples give the direction of travel; a cart rolling backward faces the other way, hence
    // the half turn here and the reversed pitch below.
    instance.yaw = std::atan2(dx, dz) + (instance.railBackward ? kPi : 0.0f);
    const float pitch = std::atan2(p1.y - p0.y, std::max(std::sqrt(dx * dx + dz * dz), 0.0001f));
    instance.pitch = instance.railBackward ? -pitch : pitch;
    instance.roll = 0.0f;
}

bool PlaceOnRailTile(VehicleInstance& instance, const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    const TrackShape shape = RailShapeAt(world, x, y, z);
    // Returns before anything is written, so the cart is unchanged when there is no rail.
    if (shape.kind == kRailNone)
        return false;
    // A junction is entered along its through line (endA, endB); a crossing along the axis
    // nearer the heading.
    std::uint8_t endA = shape.endA;
    std::uint8_t endB = shape.endB;
    const float forwardX = std::sin(instance.yaw);
    const float forwardZ = std::cos(instance.yaw);
    if (shape.kind == kRailCrossing) {
        const bool alongX = std::fabs(forwardX) > std::fabs(forwardZ);
        endA = alongX ? 1 : 0;
        endB = alongX ? 3 : 2;
    }
    // Positive when endA lies ahead of the cart, which then leaves by it; a heading square to the
    // track also takes endA.
    const float dotA = forwardX * static_cast<float>(kRailStepX[endA]) + forwardZ * static_cast<float>(kRailStepZ[endA]);
    instance.railExit = dotA >= 0.0f ? endA : endB;
    instance.railEntry = dotA >= 0.0f ? endB : endA;
    instance.railTile = {x, y, z};
    instance.railShape = shape;
    instance.onRail = 1;
    // The cart starts in the middle of the tile, and since the exit was chosen by its heading it
    // starts out facing forward.
    instance.railT = 0.5f;
    instance.railBackward = false;
    RailPose(instance);
    return true;
}
