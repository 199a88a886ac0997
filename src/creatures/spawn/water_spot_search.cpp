// The water spots of water creatures and of water bosses around their arenas.
#include <cmath>
#include <cstdio>

#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/spawn/spawn_spots.h"
#include "creatures/world/habitat_sample.h"
#include "creatures/world/creature_world.h"
#include "world/world.h"
#include "world/world_coords.h"

namespace creatures {

namespace {

// WaterColumn stops widening at these two heights, so a column of any depth ends its scan inside
// them.
constexpr std::int32_t kLowestWaterY = -447;
constexpr std::int32_t kHighestWaterY = kMaxBlockY;
constexpr std::int32_t kSeaTopY = 64;        // the top water block of the sea
constexpr float kSeaSurface = 65.0f;
constexpr float kBedClearance = 0.3f;
constexpr float kTopClearance = 0.2f;

// Try 0 looks straight at the point; later radii grow from 1.4 (try 1) to 10.2 (try 23).
constexpr int kCaveTries = 24;
constexpr float kCaveRadiusBase = 1.0f;
constexpr float kCaveRadiusStep = 0.4f;
constexpr float kCaveDepthShare = 0.4f;

// Same scheme, wider: 4.75 blocks at try 1 and 39.25 at try 47.
constexpr int kSeaTries = 48;
constexpr float kSeaRadiusBase = 4.0f;
constexpr float kSeaRadiusStep = 0.75f;

// Rings run from 24 to 24 + 48 * 2 = 120 blocks out.
constexpr int kArenaRings = 49;
constexpr float kArenaFirstRing = 24.0f;
constexpr float kArenaRingStep = 2.0f;
constexpr int kArenaDirections = 32;
// The step times kArenaDirections makes one full turn, so the two must change together.
constexpr float kArenaDirectionStep = 0.19634955f;  // π / 16
constexpr float kShallowReach = 20.0f;             // rings searched past the shallow spot
constexpr std::int32_t kScanBelow = 2;
constexpr std::int32_t kScanAbove = 48;
constexpr float kShallowRoom = 0.5f;
constexpr float kDeepRoom = 8.0f;
constexpr std::int32_t kDeepBedRise = 8;
constexpr float kArenaDepthShare = 0.3f;

// The water column through (x, y, z): its lowest and highest water cells.
void WaterColumn(const World& world, std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t& bottom,
                 std::int32_t& top)
{
    // The starting cell itself is not tested: callers must already know that y is water, or a dry
    // cell would count as part of the column.
    bottom = y;
    while (bottom > kLowestWaterY && IsWaterCell(world.GetBlock(x, bottom - 1, z))) --bottom;
    top = y;
    while (top < kHighestWaterY && IsWaterCell(world.GetBlock(x, top + 1, z))) ++top;
}

Vector3 AtRadius(const Vector3& at, float radius, float angle)
{
    // Angle 0 points along +z and the height is kept.
    return {at.x + radius * std::sin(angle), at.y, at.z + radius * std::cos(angle)};
}

// Water in the cave under the caller, at 0.4 of the free height of its column.
bool FindCaveWater(CreatureWorld& creatures, const World& world, const Vector3& at, float bodyHeight,
                   SpawnSpot& spot)
{
    // The probe row is one block above the cell that holds the point, and every try uses this same
    // row.
    const std::int32_t y0 = FloorToInt(at.y) + 1;
    for (int i = 0; i < kCaveTries; ++i) {
        const float radius = i == 0 ? 0.0f : kCaveRadiusBase + kCaveRadiusStep * static_cast<float>(i);
        const Vector3 c = AtRadius(at, radius, kTwoPi * creatures.RandomUnit());
        const std::int32_t x = FloorToInt(c.x);
        const std::int32_t z = FloorToInt(c.z);
        if (!IsWaterCell(world.GetBlock(x, y0, z))) continue;
        std::int32_t bottom = 0;
        std::int32_t top = 0;
        WaterColumn(world, x, y0, z, bottom, top);
        const float surface = static_cast<float>(top + 1);
        const float lo = static_cast<float>(bottom) + kBedClearance;
        // lo and hi bound the height of the body's base, clear of bed and surface. With water
        // cells 10 to 15 and a body of 2, surface is 16, lo 10.3, hi 13.8, and the spot lands at
        // 10.3 + 0.4 * 3.5 = 11.7. A single cell at 10 with a body of 1 gives hi 9.8, below lo,
        // and is skipped.
        const float hi = surface - bodyHeight - kTopClearance;
        if (lo > hi) continue;
        spot.point = {c.x, lo + kCaveDepthShare * (hi - lo), c.z};
        spot.hasWaterSurface = true;
        spot.waterSurfaceY = surface;
        spot.found = true;
        return true;
    }
    return false;
}

// Sea water at the species' depth below the surface.
bool FindSeaWater(CreatureWorld& creatures, const World& world, const game::CreatureSpecies& species,
                  const Vector3& at, float bodyHeight, SpawnSpot& spot)
{
    for (int i = 0; i < kSeaTries; ++i) {
        const float radius = i == 0 ? 0.0f : kSeaRadiusBase + kSeaRadiusStep * static_cast<float>(i);
        const Vector3 c = AtRadius(at, radius, kTwoPi * creatures.RandomUnit());
        const std::int32_t x = FloorToInt(c.x);
        const std::int32_t z = FloorToInt(c.z);
        // A column counts as sea only if its cell at kSeaTopY is water.
        if (!world.HasColumn(x, z) || !IsWaterCell(world.GetBlock(x, kSeaTopY, z))) continue;
        std::int32_t bottom = 0;
        std::int32_t top = 0;
        WaterColumn(world, x, kSeaTopY, z, bottom, top);
        const float lo = static_cast<float>(bottom) + kBedClearance;
        // Measured from the fixed sea surface, not from the top of the scanned column.
        const float hi = kSeaSurface - bodyHeight - kTopClearance;
        if (lo > hi) continue;
        const float depth = species.depthMin + creatures.RandomUnit() * (species.depthMax - species.depthMin);
        const float want = kSeaSurface - depth - bodyHeight;
        // The bed wins over the wanted depth, and the surface caps it. With the bed at 40 and a
        // body of 2, depth 10 gives 53, depth 30 would give 33 and is raised to 40.3, and depth 0
        // would give 63 and is lowered to 62.8.
        spot.point = {c.x, lo > want ? lo : std::fmin(hi, want), c.z};
        spot.found = true;
        return true;
    }
    return false;
}

}  // namespace

SpawnSpot FindWaterSpot(CreatureWorld& creatures, const World& world, const game::CreatureSpecies& species,
                        const Vector3& at, float bodyHeight)
{
    SpawnSpot spot;
    // If both searches fail the spot keeps the caller's point, so found has to be checked before
    // the point is used.
    spot.point = at;
    // A failed cave search writes nothing to the spot, so the sea search starts from the same
    // state.
    if (IsUnderground(world, at) && FindCaveWater(creatures, world, at, bodyHeight, spot)) return spot;
    FindSeaWater(creatures, world, species, at, bodyHeight, spot);
    return spot;
}

ArenaWaterSpot FindArenaWaterSpot(const World& world, const Vector3& at, float bodyHeight)
{
    ArenaWaterSpot shallow;
    ArenaWaterSpot deep;
    const std::int32_t baseY = FloorToInt(at.y);
    for (int k = 0; k < kArenaRings && !deep.spot.found; ++k) {
        const float ring = kArenaFirstRing + kArenaRingStep * static_cast<float>(k);
        // A shallow spot on ring 30 lets the search go on through ring 50; ring 52 ends it.
        if (shallow.spot.found && ring > shallow.ringRadius + kShallowReach) break;
        for (int j = 0; j < kArenaDirections; ++j) {
            const Vector3 c = AtRadius(at, ring, static_cast<float>(j) * kArenaDirectionStep);
            const std::int32_t x = FloorToInt(c.x);
            const std::int32_t z = FloorToInt(c.z);
            if (!world.HasColumn(x, z)) continue;
            // Climbs from two blocks below the base to 48 above and stops at the lowest water
            // cell; running past the end means a dry column.
            std::int32_t waterY = baseY - kScanBelow;
            while (waterY <= baseY + kScanAbove && !IsWaterCell(world.GetBlock(x, waterY, z))) ++waterY;
            if (waterY > baseY + kScanAbove) continue;
            std::int32_t bottom = 0;
            std::int32_t top = 0;
            WaterColumn(world, x, waterY, z, bottom, top);
            const float surface = static_cast<float>(top + 1);
            const float lo = static_cast<float>(bottom) + kBedClearance;
            const float hi = surface - bodyHeight - kTopClearance;
            ArenaWaterSpot candidate;
            candidate.spot.point = {c.x, lo + kArenaDepthShare * (hi - lo), c.z};
            candidate.spot.found = true;
            candidate.spot.hasWaterSurface = true;
            candidate.spot.waterSurfaceY = surface;
            candidate.spot.arenaWater = true;
            candidate.ringRadius = ring;
            candidate.depth = top + 1 - bottom;
            // Only the first usable shallow spot is kept, which is the nearest since rings grow
            // outward. The candidate's height means nothing until one of these two tests has
            // passed.
            if (!shallow.spot.found && hi >= lo + kShallowRoom) shallow = candidate;
            // With base 60, body 2 and water cells 60 to 71, lo is 60.3 and hi 69.8: 9.5 blocks of
            // room, so it is deep. A bed above 68 would be refused however deep the water.
            if (hi >= lo + kDeepRoom && bottom <= baseY + kDeepBedRise) {
                deep = candidate;
                deep.deep = true;
                // Leaves only the direction loop; the ring loop then ends on its own condition.
                break;
            }
        }
    }
    return deep.spot.found ? deep : shallow;
}

std::string ArenaWaterProbeLine(const game::CreatureSpecies& species, const ArenaWaterSpot& found)
{
    char line[512];
    // Text beyond 511 characters is cut. The height is printed relative to 64.
    std::snprintf(line, sizeof line,
                  "SONDA jefe: %s sale en el agua de la pared de su arena (%.0f, %.0f, %.0f), a %.0f bloques del "
                  "centro; %d de agua (%s)",
                  species.id.c_str(), static_cast<double>(found.spot.point.x),
                  static_cast<double>(found.spot.point.y - 64.0f), static_cast<double>(found.spot.point.z),
                  static_cast<double>(found.ringRadius), found.depth,
                  found.deep ? "con hondura" : "la más cercana, poco honda");
    return line;
}

}  // namespace creatures
