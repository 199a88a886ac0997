/*
 * Lays frozen rings and burning strips as records that carry the ground cells they cover. Both
 * builders turn away empty sizes or times, make room in their capped list, borrow a spare cell
 * buffer, fill it column by column and move the finished record in. Room is made before the buffer
 * is borrowed, so the cells of a record that leaves can serve the new one. The terrain is read
 * once, while the record is built.
 */
#include "bosses/effects/effect_builders.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bosses/effects/effect_ground.h"
#include "bosses/effects/effect_lists.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"

namespace game {

namespace {

using creatures::GroundCell;
using creatures::GroundCells;

// Strips made for longer than this are lava floors tied to their boss; they are never dropped.
constexpr float kLongStripSeconds = 100.0f;
constexpr float kFlameTimerSpread = 0.1f;
constexpr float kShortSegment = 0.01f;

// A bare cast would round towards zero and put -0.3 in block 0 instead of block -1, shifting cells
// at negative coordinates.
std::int32_t Floor(float value) { return static_cast<std::int32_t>(std::floor(value)); }
std::int32_t Ceil(float value) { return static_cast<std::int32_t>(std::ceil(value)); }

// A column without ground in the search range adds no cell, so a hazard laid over a pit has a hole
// there.
void AddGroundCell(const World& world, std::int32_t x, std::int32_t fromY, std::int32_t z, GroundCells& cells)
{
    std::int32_t ground = 0;
    if (effects::FindGroundBelow(world, x, fromY, z, ground)) cells.push_back({x, ground, z});
}

void GatherFrostRingCells(const World& world, const Vector3& centre, float facing, float outer, float coneCos,
                          float inner, GroundCells& cells)
{
    const std::int32_t reach = Ceil(outer);
    const std::int32_t cx = Floor(centre.x);
    const std::int32_t cz = Floor(centre.z);
    const float outerSq = outer * outer;
    const float innerSq = inner * inner;
    const float sinFacing = std::sin(facing);
    const float cosFacing = std::cos(facing);
    // Columns are visited from low x to high x, so when the cell limit is hit it is the high side
    // that goes missing. Both loops test the limit because the inner one can reach it midway.
    for (std::int32_t x = cx - reach; x <= cx + reach && cells.size() < creatures::kMaxEffectCells; ++x) {
        for (std::int32_t z = cz - reach; z <= cz + reach && cells.size() < creatures::kMaxEffectCells; ++z) {
            const float dx = static_cast<float>(x) + 0.5f - centre.x;
            const float dz = static_cast<float>(z) + 0.5f - centre.z;
            const float f = dx * dx + dz * dz;
            // Compares squares to spare a root for rejected columns. With radii 3 and 1, a column
            // centre 2 away gives 4, between 1 and 9, and stays.
            if (f > outerSq || f < innerSq) continue;
            const float length = std::sqrt(f);
            // The dot product of the column's direction and the facing is the cosine of the angle
            // between them: a `coneCos` of 0.5 keeps 60 degrees to either side. Columns within 0.5
            // of the centre skip the test, which also keeps the division away from zero.
            if (coneCos > -1.0f && length > 0.5f && (dz * cosFacing + dx * sinFacing) / length < coneCos) continue;
            // The centre is taken to lie on top of the ground, so the search is based one block
            // lower: a centre at height 10 looks from block 11 down to 5.
            AddGroundCell(world, x, Floor(centre.y) - 1, z, cells);
        }
    }
}

// The share along the segment of the point's projection, 0 on a segment too short to have one.
float ProjectionOnSegment(float px, float pz, const Vector3& a, const Vector3& b)
{
    const float abx = b.x - a.x;
    const float abz = b.z - a.z;
    const float lengthSq = abx * abx + abz * abz;
    // Start and end may coincide; without this the division below would be by zero.
    if (lengthSq < kShortSegment * kShortSegment) return 0.0f;
    // Clamped so that columns beyond either end use that end's height instead of carrying the
    // slope further.
    return std::clamp(((px - a.x) * abx + (pz - a.z) * abz) / lengthSq, 0.0f, 1.0f);
}

void GatherBurningStripCells(const World& world, const Vector3& start, const Vector3& end, float halfWidth,
                             GroundCells& cells)
{
    const std::int32_t widen = Ceil(halfWidth);
    // The box is only a first cut, widened by whole blocks. From x 2.5 to 6.5 with a half width of
    // 1.5 it spans columns 0 to 8, and the distance test then trims it.
    const std::int32_t x0 = Floor(std::min(start.x, end.x)) - widen;
    const std::int32_t x1 = Floor(std::max(start.x, end.x)) + widen;
    const std::int32_t z0 = Floor(std::min(start.z, end.z)) - widen;
    const std::int32_t z1 = Floor(std::max(start.z, end.z)) + widen;
    for (std::int32_t x = x0; x <= x1 && cells.size() < creatures::kMaxEffectCells; ++x) {
        for (std::int32_t z = z0; z <= z1 && cells.size() < creatures::kMaxEffectCells; ++z) {
            const float px = static_cast<float>(x) + 0.5f;
            const float pz = static_cast<float>(z) + 0.5f;
            if (creatures::DistanceToSegmentXZ({px, 0.0f, pz}, start, end) > halfWidth) continue;
            const float t = ProjectionOnSegment(px, pz, start, end);
            // The search height follows the segment's slope, so a strip climbing from 10 to 14
            // looks around 12 at its middle. A single height for all columns would miss the ground
            // at the far end.
            const std::int32_t height = Floor(start.y + (end.y - start.y) * t);
            AddGroundCell(world, x, height - 1, z, cells);
        }
    }
}

}  // namespace

void BuildFrostRing(creatures::CreatureWorld& creatures, const World& world, const Vector3& centre, float facing,
                    float outerRadius, float coneCos, float innerRadius, float seconds)
{
    if (seconds <= 0.0f || outerRadius <= 0.0f) return;
    std::vector<creatures::FrostRing>& rings = creatures.bossEffects.frostRings;
    if (rings.size() >= creatures::kMaxFrostRings) EraseCellRecordAt(creatures.bossEffects, rings, 0);
    creatures::FrostRing ring;
    ring.centre = centre;
    ring.facing = facing;
    ring.outerRadius = outerRadius;
    ring.innerRadius = innerRadius;
    ring.coneCos = coneCos;
    ring.remaining = seconds;
    ring.total = seconds;
    ring.cells = TakeSpareCells(creatures.bossEffects);
    GatherFrostRingCells(world, centre, facing, outerRadius, coneCos, innerRadius, ring.cells);
    rings.push_back(std::move(ring));
}

std::optional<std::size_t> BuildBurningStrip(creatures::CreatureWorld& creatures, const World& world,
                                             const Vector3& start, const Vector3& end, float halfWidth,
                                             float seconds, float damage, std::int32_t sourceLevel,
                                             std::int32_t sourceId, bool lava, float rampIn)
{
    if (halfWidth <= 0.0f || seconds <= 0.0f) return std::nullopt;
    std::vector<creatures::BurningGround>& strips = creatures.bossEffects.burningGround;
    if (strips.size() >= creatures::kMaxBurningGround) {
        // Judged by `total`, not by the time left, so a lava floor about to run out still counts
        // as a long strip.
        const auto shortStrip = std::find_if(strips.begin(), strips.end(), [](const creatures::BurningGround& s) {
            return s.total <= kLongStripSeconds;
        });
        if (shortStrip == strips.end()) return std::nullopt;
        EraseCellRecordAt(creatures.bossEffects, strips, static_cast<std::size_t>(shortStrip - strips.begin()));
    }
    creatures::BurningGround strip;
    strip.start = start;
    strip.end = end;
    strip.halfWidth = halfWidth;
    strip.remaining = seconds;
    strip.total = seconds;
    strip.rampIn = rampIn;
    strip.damage = damage;
    strip.sourceLevel = sourceLevel;
    strip.sourceId = sourceId;
    strip.lava = lava ? 1 : 0;
    strip.sight = 0;
    // A random first delay keeps strips laid in the same step from flaming in unison.
    strip.flameTimer = creatures.RandomUnit() * kFlameTimerSpread;
    strip.cells = TakeSpareCells(creatures.bossEffects);
    GatherBurningStripCells(world, start, end, halfWidth, strip.cells);
    strips.push_back(std::move(strip));
    // Good only until a strip leaves the list, because removals shift or swap the records.
    return strips.size() - 1;
}

}  // namespace game
