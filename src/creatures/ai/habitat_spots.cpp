// The spot search every spawner shares and the placing of a freshly filled record.
#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "world/block_ids.h"
#include "world/column_source.h"
#include "world/world.h"

namespace creatures {

namespace {

constexpr std::int32_t kTries = 16;
constexpr float kPlayerClearSq = 36.0f * 36.0f;
constexpr float kVillageClearSq = 96.0f * 96.0f;
constexpr float kStartClearSq = 150.0f * 150.0f;
constexpr float kVillageSearchMargin = 96.0f;
constexpr std::int32_t kSeaLevel = 64;
constexpr std::int32_t kLowestY = -447;
constexpr std::int32_t kHighestSurface = 313;

std::int32_t Floor(float v) { return static_cast<std::int32_t>(std::floor(v)); }

float DistanceSqXZ(float x, float z, float px, float pz)
{
    const float dx = x - px;
    const float dz = z - pz;
    return dx * dx + dz * dz;
}

// A site counts as a village when it comes from a structure definition and its key marks a
// village (the sign bit).
bool IsVillageSite(const StructurePlacement& site)
{
    return site.definition != nullptr && static_cast<std::int64_t>(site.key) < 0;
}

// The bound comes first, since shifting a 64-bit mask by 64 or more has no defined result. Biome 5
// is allowed when bit 5 is set.
bool InBiomes(std::uint64_t biomes, std::int32_t biome) { return biome < 64 && ((biomes >> biome) & 1u) != 0; }

bool ClimateFits(const game::CreatureSpecies& species, const TerrainSample& sample)
{
    // Biome 0 takes only swimmers and water or air movers, whatever `spawnBiomes` says.
    if (sample.biome == 0 && !(species.swimmer || species.movementType == game::MovementType::kWater) &&
        species.movementType != game::MovementType::kAir)
        return false;
    // The zone biome or the base biome under it.
    if (!InBiomes(species.spawnBiomes, sample.biome) && !InBiomes(species.spawnBiomes, sample.baseBiome))
        return false;
    return sample.temperature >= species.temperatureMin && sample.temperature <= species.temperatureMax &&
           sample.humidity >= species.humidityMin && sample.humidity <= species.humidityMax;
}

}  // namespace

// Draws up to 16 points in a ring around `centre` and takes the first that passes the distance,
// climate and block tests. `spot` is written only on success, at the middle of a cell; on false it
// is unchanged.
bool CreatureWorld::FindHabitatSpot(const World& world, const game::CreatureSpecies& species, const Vector3& centre,
                                    float minRadius, float maxRadius, Vector3& spot)
{
    const bool hostile = species.temper == game::Temper::kHostile;
    // The scratch list outlives the call and is read for every species below, so it must be
    // emptied even when no villages are looked up. Sites left from a hostile species' search would
    // otherwise turn others away.
    siteScratch.clear();
    if (hostile) {
        // The search reaches 96 blocks past the ring: with `maxRadius` 80 it covers 176, so that a
        // village outside the ring can still rule out a point near its edge.
        world.FindVillagesNear(Floor(centre.x), Floor(centre.z),
                               static_cast<std::int32_t>(maxRadius + kVillageSearchMargin), siteScratch);
        std::erase_if(siteScratch, [](const StructurePlacement& site) { return !IsVillageSite(site); });
    }
    const bool waterMover = species.movementType == game::MovementType::kWater;
    const bool airMover = species.movementType == game::MovementType::kAir;
    const bool farCheck = hostile && species.farFromStart;
    const Vector3 start = world.GetSpawnPoint();

    std::uint32_t otherRejects = 0;
    for (std::int32_t attempt = 0; attempt < kTries; ++attempt) {
        const float angle = kTwoPi * RandomUnit();
        const float radius = minRadius + RandomUnit() * (maxRadius - minRadius);
        const float x = centre.x + radius * std::sin(angle);
        const float z = centre.z + radius * std::cos(angle);
        const std::int32_t bx = Floor(x);
        const std::int32_t bz = Floor(z);

        HabitatReject reason = kRejectNoGround;
        bool rejected = true;
        if (DistanceSqXZ(x, z, playerPos.x, playerPos.z) < kPlayerClearSq) {
            reason = kRejectNearPlayer;
        } else if (!world.HasColumn(bx, bz)) {
            reason = kRejectNotLoaded;
        } else if (std::any_of(siteScratch.begin(), siteScratch.end(), [&](const StructurePlacement& site) {
                       // Distance is taken to the middle of the site: `x0` 100 with `width` 40
                       // gives 120.
                       const float cx = static_cast<float>(site.x0) + static_cast<float>(site.width) / 2.0f;
                       const float cz = static_cast<float>(site.z0) + static_cast<float>(site.depth) / 2.0f;
                       return DistanceSqXZ(x, z, cx, cz) < kVillageClearSq;
                   }) ||
                   (farCheck && DistanceSqXZ(x, z, start.x, start.z) < kStartClearSq)) {
            // Points too near the start are counted under the village reason as well.
            reason = kRejectVillage;
        } else {
            TerrainSample sample;
            world.SampleColumn(bx, bz, sample);
            if (!ClimateFits(species, sample)) {
                reason = kRejectBiome;
            } else {
                rejected = false;
            }
        }
        if (rejected) {
            if (reason != kRejectNoGround) {
                // Tries that fail the block tests further down are not counted here. They are
                // added after the loop, so only when the whole search fails.
                ++habitatRejects[reason];
                ++otherRejects;
            }
            continue;
        }

        const float cellX = static_cast<float>(bx) + 0.5f;
        const float cellZ = static_cast<float>(bz) + 0.5f;
        if (waterMover) {
            if (!IsWaterCell(world.GetBlock(bx, kSeaLevel, bz))) continue;
            std::int32_t bottom = kSeaLevel;
            while (bottom > kLowestY && IsWaterCell(world.GetBlock(bx, bottom - 1, bz))) --bottom;
            const float lo = static_cast<float>(bottom) + 0.3f;
            const float hi = 65.0f - species.height - 0.2f;
            // With the bed at 50 and a height of 1 the feet may lie from 50.3 to 63.8, 65 being
            // the top of the sea-level cell. The column is dropped when that span is under 0.2 or
            // when half of `depthMin` exceeds the water above `lo`, here 14.7.
            if (hi - lo < 0.2f || species.depthMin / 2.0f > 65.0f - lo) continue;
            const float depth = species.depthMin + RandomUnit() * (species.depthMax - species.depthMin);
            const float want = 65.0f - depth - species.height;
            // In that column a depth of 4 wants 60 and gets it; a depth of 20 wants 44 and is
            // raised to 50.3.
            spot = {cellX, lo > want ? lo : std::min(hi, want), cellZ};
            return true;
        }
        const std::int32_t surface = world.GetSurfaceY(bx, bz);
        if (surface < kLowestY || surface > kHighestSurface) continue;
        if (airMover) {
            // Over low ground or a deep bed the height is sea level; PlaceCreature adds the flying
            // height.
            spot = {cellX, static_cast<float>(std::max(surface, kSeaLevel)), cellZ};
            return true;
        }
        if (species.swimmer) {
            // Stands on the bed under water.
            if (!IsPassableBlock(world.GetBlock(bx, surface + 1, bz)) ||
                !IsWaterCell(world.GetBlock(bx, surface, bz)))
                continue;
        } else {
            const BlockId feet = world.GetBlock(bx, surface, bz);
            const BlockId head = world.GetBlock(bx, surface + 1, bz);
            // Land creatures need a floor that is not open, a surface at 64 or higher, and two dry
            // passable cells for feet and head.
            if (IsOpenBlock(world.GetBlock(bx, surface - 1, bz)) || surface < kSeaLevel || IsWaterCell(feet) ||
                IsWaterCell(head) || !IsPassableBlock(feet) || !IsPassableBlock(head))
                continue;
        }
        spot = {cellX, static_cast<float>(surface), cellZ};
        return true;
    }
    // The block tests count here: every try not counted under another reason.
    habitatRejects[kRejectNoGround] += static_cast<std::uint32_t>(std::max<std::int32_t>(
        0, kTries - static_cast<std::int32_t>(otherRejects)));
    return false;
}

// Expects `scale` to be filled in already, since the room an air mover needs depends on it.
void CreatureWorld::PlaceCreature(Creature& creature, const game::CreatureSpecies& species, const World& world,
                                  const Vector3& point)
{
    creature.position = point;
    const bool air = species.movementType == game::MovementType::kAir;
    const bool water = species.movementType == game::MovementType::kWater;
    creature.waterMover = water ? 1 : 0;
    creature.freeMover = (air || water) ? 1 : 0;
    creature.pushVelocity = Vector3{};
    if (air) {
        const std::int32_t cx = Floor(point.x);
        const std::int32_t cz = Floor(point.z);
        const float ground = std::max(
            FindStandingHeight(world, static_cast<float>(cx), static_cast<float>(cz), point.y + 0.5f),
            static_cast<float>(kSeaLevel));
        float y = ground + species.flyHeightMin + RandomUnit() * (species.flyHeightMax - species.flyHeightMin);
        const float bodyHeight = creature.scale * species.height;
        // Keeps the body under a ceiling; leaves are no ceiling.
        for (std::int32_t cy = Floor(y); cy <= Floor(y + bodyHeight); ++cy) {
            if (!IsOpenBlock(world.GetBlock(cx, cy, cz))) {
                // With ground 64, a body 2.5 high at 72 and a block in cell 74, the body drops to
                // 71.2; it is not set lower than 64.3, even under a lower ceiling.
                y = std::max(ground + 0.3f, static_cast<float>(cy) - bodyHeight - 0.3f);
                break;
            }
        }
        creature.position.y = y;
    }
    // Ground creatures skip this, so their `homePoint` and `aimPoint` keep the values they came
    // with.
    if (air || water) {
        creature.aimPoint = creature.position;
        creature.homePoint = creature.position;
        creature.flightState = 0;
        creature.perched = 0;
    }
    creature.body.position = creature.position;
    creature.body.velocity = Vector3{};
    creature.velocity = Vector3{};
    creature.swimTime = 0.0f;
    creature.drownTime = 0.0f;
    // Must match the new place, or the jump here could pass for walked distance in the next stuck
    // test.
    creature.prevPosition = creature.position;
    // Only the pose is taken from the default record; resetting the whole creature would wipe the
    // fields already filled.
    Creature fresh;
    InitCreatureDefaults(fresh);
    creature.pose = fresh.pose;
}

}  // namespace creatures
