#include <algorithm>
#include <cmath>

#include "creatures/hordes/horde_system.h"
#include "creatures/hordes/horde_terrain.h"

// Keeping the crowd apart: the neighbour hash over 256 x 256 wrapping cells, the separation
// push of the steering, the test for a unit standing in the way, and the overlap resolution
// that moves pairs apart after every step.

namespace creatures {

namespace {

constexpr std::size_t kCellCount = 65536;
constexpr float kSpacingShare = 0.55f;
constexpr float kHashMargin = 1.05f;
constexpr float kBlockedMargin = 1.05f;
constexpr float kOverlapShare = 0.8f;
constexpr float kPushHeightLimit = 1.5f;
constexpr float kBlockHeightLimit = 1.2f;
constexpr float kBodyHeightLimit = 2.0f;
constexpr float kBodyMargin = 0.55f;
constexpr float kMostOverlapMove = 0.2f;
constexpr float kStandingMargin = 0.05f;

std::int32_t FloorOf(float value) { return static_cast<std::int32_t>(std::floor(value)); }

float Spacing(float widthA, float widthB, float separation)
{
    return std::max((widthA + widthB) * kSpacingShare, separation);
}

// Calls visit(slot) for every unit in the cells around the point, each cell's chain in
// order, until a visit returns true; true when one did.
template <typename Visit>
bool FindNeighbour(const HordeSystem& system, const Vector3& point, Visit&& visit)
{
    if (system.cellHeads.size() != kCellCount) return false;
    const std::int32_t cx = FloorOf(point.x);
    const std::int32_t cz = FloorOf(point.z);
    const std::int32_t r = system.cellRadius;
    for (std::int32_t z = cz - r; z <= cz + r; ++z) {
        for (std::int32_t x = cx - r; x <= cx + r; ++x) {
            const std::uint32_t cell = (static_cast<std::uint32_t>(z & 0xFF) << 8) | static_cast<std::uint32_t>(x & 0xFF);
            for (std::int32_t slot = system.cellHeads[cell]; slot >= 0;
                 slot = system.cellNext[static_cast<std::size_t>(slot)])
                if (visit(static_cast<std::uint32_t>(slot))) return true;
        }
    }
    return false;
}

// The same over every neighbour.
template <typename Visit>
void ForEachNeighbour(const HordeSystem& system, const Vector3& point, Visit&& visit)
{
    FindNeighbour(system, point, [&](std::uint32_t slot) {
        visit(slot);
        return false;
    });
}

// Whether the unit's body fits in the column of the point from its feet up.
bool ColumnIsOpen(const World& world, const HordeUnit& unit, float x, float z)
{
    const std::int32_t feet = FloorOf(unit.position.y + kStandingMargin);
    const auto blocks = std::max(2, static_cast<std::int32_t>(std::ceil(unit.height - 0.05f)));
    for (std::int32_t y = feet; y < feet + blocks; ++y)
        if (!IsOpenAt(world, FloorOf(x), y, FloorOf(z))) return false;
    return true;
}

bool SameColumn(const Vector3& position, float x, float z)
{
    return FloorOf(position.x) == FloorOf(x) && FloorOf(position.z) == FloorOf(z);
}

}  // namespace

void HordeSystem::BuildUnitHash()
{
    if (cellHeads.size() != kCellCount) cellHeads.assign(kCellCount, -1);
    for (const std::uint32_t cell : usedCells) cellHeads[cell] = -1;
    usedCells.clear();
    cellNext.assign(units.size(), -1);
    cellBodies.resize(units.size());

    // One pass over the units: the scans afterwards read the small per-slot records.
    float widest = 0.0f;
    for (std::size_t slot = 0; slot < units.size(); ++slot) {
        const HordeUnit& unit = units[slot];
        cellBodies[slot] = {unit.position, unit.gone == 0 ? unit.width : -1.0f};
        if (unit.gone == 0) widest = std::max(widest, unit.width);
    }
    cellRadius = std::max(1, static_cast<std::int32_t>(
                                 std::ceil(std::max(2.0f * widest * kSpacingShare, rules.separation) * kHashMargin)));

    for (std::size_t slot = 0; slot < cellBodies.size(); ++slot) {
        const HashBody& body = cellBodies[slot];
        if (body.width < 0.0f) continue;
        const std::uint32_t cell = HordeCellOf(body.position.x, body.position.z);
        if (cellHeads[cell] < 0) usedCells.push_back(cell);
        cellNext[slot] = cellHeads[cell];
        cellHeads[cell] = static_cast<std::int32_t>(slot);
    }
}

Vector3 HordeSystem::SeparationPush(std::uint32_t slot, const Vector3& target) const
{
    const HordeUnit& self = units[slot];
    Vector3 push;
    ForEachNeighbour(*this, self.position, [&](std::uint32_t other) {
        if (other == slot) return;
        const HashBody& neighbour = cellBodies[other];
        if (std::fabs(neighbour.position.y - self.position.y) > kPushHeightLimit) return;
        const float ox = self.position.x - neighbour.position.x;
        const float oz = self.position.z - neighbour.position.z;
        const float d2 = ox * ox + oz * oz;
        const float spacing = Spacing(self.width, neighbour.width, rules.separation);
        if (d2 >= spacing * spacing) return;
        if (d2 < 0.000001f) {
            push.x += (slot & 1u) != 0 ? 0.5f : -0.5f;
            push.z += (slot & 2u) != 0 ? 0.5f : -0.5f;
            return;
        }
        const float d = std::sqrt(d2);
        const float share = (spacing - d) / (d * spacing);
        push.x += ox * share;
        push.z += oz * share;
    });
    const float r = self.width * 0.5f + kBodyMargin;
    const float tx = self.position.x - target.x;
    const float tz = self.position.z - target.z;
    const float t2 = tx * tx + tz * tz;
    if (t2 < r * r && t2 > 0.000001f && std::fabs(self.position.y - target.y) < kBodyHeightLimit) {
        const float d = std::sqrt(t2);
        const float share = (r - d) * 2.0f / (d * r);
        push.x += tx * share;
        push.z += tz * share;
    }
    push.y = 0.0f;
    return push;
}

bool HordeSystem::IsBlockedAhead(std::uint32_t slot, const Vector3& direction) const
{
    // The hash holds the units living when it was built, which a step never kills in its
    // middle but for a unit lost below the world, far from everyone.
    const HordeUnit& self = units[slot];
    return FindNeighbour(*this, self.position, [&](std::uint32_t other) {
        if (other == slot) return false;
        const HashBody& neighbour = cellBodies[other];
        if (std::fabs(neighbour.position.y - self.position.y) > kBlockHeightLimit) return false;
        const float ox = neighbour.position.x - self.position.x;
        const float oz = neighbour.position.z - self.position.z;
        const float d2 = ox * ox + oz * oz;
        const float limit = Spacing(self.width, neighbour.width, rules.separation) * kBlockedMargin;
        if (d2 >= limit * limit) return false;
        const float along = ox * direction.x + oz * direction.z;
        return along > 0.0f && along * along > 0.5f * d2;
    });
}

void HordeSystem::MoveUnitChecked(const World& world, HordeUnit& unit, float dx, float dz)
{
    const float x = unit.position.x + dx;
    const float z = unit.position.z + dz;
    if (!SameColumn(unit.position, x, z) && !ColumnIsOpen(world, unit, x, z)) return;
    unit.position.x = x;
    unit.position.z = z;
    const auto slot = static_cast<std::size_t>(&unit - units.data());
    if (slot < cellBodies.size()) cellBodies[slot].position = unit.position;
}

void HordeSystem::SyncHashBody(std::uint32_t slot)
{
    if (slot < cellBodies.size()) cellBodies[slot].position = units[slot].position;
}

void HordeSystem::ResolveOverlaps(const World& world, const Vector3& player)
{
    BuildUnitHash();
    for (std::uint32_t slot = 0; slot < units.size(); ++slot) {
        if (units[slot].gone != 0) continue;
        ForEachNeighbour(*this, units[slot].position, [&](std::uint32_t other) {
            if (other <= slot) return;
            const HashBody& u = cellBodies[slot];
            const HashBody& v = cellBodies[other];
            if (std::fabs(v.position.y - u.position.y) > kBlockHeightLimit) return;
            const float spacing = Spacing(u.width, v.width, rules.separation) * kOverlapShare;
            float ox = u.position.x - v.position.x;
            float oz = u.position.z - v.position.z;
            const float d = std::sqrt(ox * ox + oz * oz);
            if (d >= spacing) return;
            if (d < 0.0001f) {
                ox = (slot & 1u) != 0 ? 1.0f : -1.0f;
                oz = 0.0f;
            } else {
                ox /= d;
                oz /= d;
            }
            const float move = std::min(kMostOverlapMove, (spacing - d) * 0.5f);
            MoveUnitChecked(world, units[slot], ox * move, oz * move);
            MoveUnitChecked(world, units[other], -ox * move, -oz * move);
        });
        HordeUnit& unit = units[slot];
        const float r = unit.width * 0.5f + kBodyMargin;
        const auto pushOut = [&](const Vector3& point) {
            const float ox = unit.position.x - point.x;
            const float oz = unit.position.z - point.z;
            const float d2 = ox * ox + oz * oz;
            if (d2 >= r * r || d2 <= 0.00000001f || std::fabs(unit.position.y - point.y) >= kBodyHeightLimit) return;
            const float share = r / std::sqrt(d2) - 1.0f;
            MoveUnitChecked(world, unit, ox * share, oz * share);
        };
        pushOut(player);
        for (const Vector3& target : targets) pushOut(target);
    }
}

}  // namespace creatures
