#include <algorithm>
#include <cmath>
#include <span>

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
constexpr float kSurelyApartShare = 1.0001f;

float Spacing(float widthA, float widthB, float separation)
{
    return std::max((widthA + widthB) * kSpacingShare, separation);
}

constexpr std::uint32_t kSpanCountMask = 0xFFFFu;
constexpr int kSpanStartShift = 16;

// Calls visit(body) with the index in cellBodies of every unit above slot `above` in the
// cells around the point, the cells row by row, each from its highest slot down.
template <typename Visit>
void ForEachNeighbourAbove(const HordeSystem& system, const Vector3& point, std::int64_t above, Visit&& visit)
{
    if (system.cellSpans.size() != kCellCount) return;
    const std::int32_t cx = BlockOf(point.x);
    const std::int32_t cz = BlockOf(point.z);
    const std::int32_t r = system.cellRadius;
    for (std::int32_t z = cz - r; z <= cz + r; ++z) {
        for (std::int32_t x = cx - r; x <= cx + r; ++x) {
            const std::uint32_t cell = (static_cast<std::uint32_t>(z & 0xFF) << 8) | static_cast<std::uint32_t>(x & 0xFF);
            const std::uint32_t span = system.cellSpans[cell];
            const std::uint32_t first = span >> kSpanStartShift;
            const std::uint32_t end = first + (span & kSpanCountMask);
            for (std::uint32_t body = first; body < end && system.cellBodies[body].slot > above; ++body) visit(body);
        }
    }
}

// The same for every unit.
template <typename Visit>
void ForEachNeighbour(const HordeSystem& system, const Vector3& point, Visit&& visit)
{
    ForEachNeighbourAbove(system, point, -1, visit);
}

// Whether the unit's body fits in the column of the point from its feet up.
bool ColumnIsOpen(HordeBlockReader& blocks, const HordeUnit& unit, float x, float z)
{
    const std::int32_t feet = FeetRowOf(unit.position.y);
    const auto rows = std::max(2, static_cast<std::int32_t>(std::ceil(unit.height - 0.05f)));
    for (std::int32_t y = feet; y < feet + rows; ++y)
        if (!IsOpenAt(blocks, BlockOf(x), y, BlockOf(z))) return false;
    return true;
}

bool SameColumn(const Vector3& position, float x, float z)
{
    return BlockOf(position.x) == BlockOf(x) && BlockOf(position.z) == BlockOf(z);
}

}  // namespace

void HordeSystem::BuildUnitHash()
{
    if (cellSpans.size() != kCellCount) cellSpans.assign(kCellCount, 0);
    for (const std::uint32_t cell : usedCells) cellSpans[cell] = 0;
    usedCells.clear();
    bodyOfSlot.assign(units.size(), -1);

    // One pass over the units counts the living ones of each cell (bodyOfSlot holds the
    // cell meanwhile); the scans afterwards read only the small records.
    float widest = 0.0f;
    std::uint32_t living = 0;
    for (std::size_t slot = 0; slot < units.size(); ++slot) {
        const HordeUnit& unit = units[slot];
        if (unit.gone != 0) continue;
        widest = std::max(widest, unit.width);
        const std::uint32_t cell = HordeCellOf(unit.position.x, unit.position.z);
        if (cellSpans[cell] == 0) usedCells.push_back(cell);
        ++cellSpans[cell];
        bodyOfSlot[slot] = static_cast<std::int32_t>(cell);
        ++living;
    }
    cellRadius = std::max(1, static_cast<std::int32_t>(
                                 std::ceil(std::max(2.0f * widest * kSpacingShare, rules.separation) * kHashMargin)));

    // Each cell's run ends where the next begins; filled from its end in slot order, it
    // lists its slots from the highest down.
    std::uint32_t end = 0;
    for (const std::uint32_t cell : usedCells) {
        end += cellSpans[cell];
        cellSpans[cell] |= end << kSpanStartShift;
    }
    cellBodies.resize(living);
    for (std::size_t slot = 0; slot < units.size(); ++slot) {
        if (bodyOfSlot[slot] < 0) continue;
        std::uint32_t& span = cellSpans[static_cast<std::uint32_t>(bodyOfSlot[slot])];
        span -= 1u << kSpanStartShift;
        const std::uint32_t body = span >> kSpanStartShift;
        const HordeUnit& unit = units[slot];
        cellBodies[body] = {unit.position, unit.width, static_cast<std::uint32_t>(slot)};
        bodyOfSlot[slot] = static_cast<std::int32_t>(body);
    }
}

void HordeSystem::GatherNeighbours(std::uint32_t slot, std::vector<std::uint32_t>& near) const
{
    near.clear();
    const HordeUnit& self = units[slot];
    ForEachNeighbour(*this, self.position, [&](std::uint32_t body) {
        const HashBody& neighbour = cellBodies[body];
        if (neighbour.slot == slot) return;
        if (std::fabs(neighbour.position.y - self.position.y) > std::max(kPushHeightLimit, kBlockHeightLimit)) return;
        const float ox = neighbour.position.x - self.position.x;
        const float oz = neighbour.position.z - self.position.z;
        const float reach = Spacing(self.width, neighbour.width, rules.separation) * std::max(kBlockedMargin, 1.0f);
        if (ox * ox + oz * oz >= reach * reach) return;
        near.push_back(body);
    });
}

Vector3 HordeSystem::SeparationPush(std::uint32_t slot, const Vector3& target,
                                    std::span<const std::uint32_t> near) const
{
    const HordeUnit& self = units[slot];
    Vector3 push;
    for (const std::uint32_t body : near) {
        const HashBody& neighbour = cellBodies[body];
        if (std::fabs(neighbour.position.y - self.position.y) > kPushHeightLimit) continue;
        const float ox = self.position.x - neighbour.position.x;
        const float oz = self.position.z - neighbour.position.z;
        const float d2 = ox * ox + oz * oz;
        const float spacing = Spacing(self.width, neighbour.width, rules.separation);
        if (d2 >= spacing * spacing) continue;
        if (d2 < 0.000001f) {
            push.x += (slot & 1u) != 0 ? 0.5f : -0.5f;
            push.z += (slot & 2u) != 0 ? 0.5f : -0.5f;
            continue;
        }
        const float d = std::sqrt(d2);
        const float share = (spacing - d) / (d * spacing);
        push.x += ox * share;
        push.z += oz * share;
    }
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

bool HordeSystem::IsBlockedAhead(std::uint32_t slot, const Vector3& direction,
                                 std::span<const std::uint32_t> near) const
{
    // The hash holds the units living when it was built, which a step never kills in its
    // middle but for a unit lost below the world, far from everyone.
    const HordeUnit& self = units[slot];
    return std::any_of(near.begin(), near.end(), [&](std::uint32_t body) {
        const HashBody& neighbour = cellBodies[body];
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

void HordeSystem::MoveUnitChecked(HordeBlockReader& blocks, HordeUnit& unit, float dx, float dz)
{
    const float x = unit.position.x + dx;
    const float z = unit.position.z + dz;
    if (!SameColumn(unit.position, x, z) && !ColumnIsOpen(blocks, unit, x, z)) return;
    unit.position.x = x;
    unit.position.z = z;
    SyncHashBody(static_cast<std::uint32_t>(&unit - units.data()));
}

void HordeSystem::SyncHashBody(std::uint32_t slot)
{
    if (slot < bodyOfSlot.size() && bodyOfSlot[slot] >= 0)
        cellBodies[static_cast<std::size_t>(bodyOfSlot[slot])].position = units[slot].position;
}

void HordeSystem::ResolveOverlaps(const World& world, const Vector3& player)
{
    BuildUnitHash();
    HordeBlockReader blocks{world};
    // The small records stand for the units until one must move: the hash was just built,
    // so a slot has one exactly when its unit lives.
    for (std::uint32_t slot = 0; slot < units.size(); ++slot) {
        if (bodyOfSlot[slot] < 0) continue;
        const HashBody& u = cellBodies[static_cast<std::size_t>(bodyOfSlot[slot])];
        ForEachNeighbourAbove(*this, u.position, slot, [&](std::uint32_t body) {
            const HashBody& v = cellBodies[body];
            if (std::fabs(v.position.y - u.position.y) > kBlockHeightLimit) return;
            const float spacing = Spacing(u.width, v.width, rules.separation) * kOverlapShare;
            float ox = u.position.x - v.position.x;
            float oz = u.position.z - v.position.z;
            const float d2 = ox * ox + oz * oz;
            // Far enough outside the spacing that its root could not round below it.
            if (d2 >= spacing * spacing * kSurelyApartShare) return;
            const float d = std::sqrt(d2);
            if (d >= spacing) return;
            if (d < 0.0001f) {
                ox = (slot & 1u) != 0 ? 1.0f : -1.0f;
                oz = 0.0f;
            } else {
                ox /= d;
                oz /= d;
            }
            const float move = std::min(kMostOverlapMove, (spacing - d) * 0.5f);
            MoveUnitChecked(blocks, units[slot], ox * move, oz * move);
            MoveUnitChecked(blocks, units[v.slot], -ox * move, -oz * move);
        });
        const float r = u.width * 0.5f + kBodyMargin;
        const auto pushOut = [&](const Vector3& point) {
            const float ox = u.position.x - point.x;
            const float oz = u.position.z - point.z;
            const float d2 = ox * ox + oz * oz;
            if (d2 >= r * r || d2 <= 0.00000001f || std::fabs(u.position.y - point.y) >= kBodyHeightLimit) return;
            const float share = r / std::sqrt(d2) - 1.0f;
            MoveUnitChecked(blocks, units[slot], ox * share, oz * share);
        };
        pushOut(player);
        for (const Vector3& target : targets) pushOut(target);
    }
}

}  // namespace creatures
