/*
 * Keeps colonies of small animals around the player: seeds, moves, voices, fades, culls and draws
 * them. UpdateCritters drives a step, culling before it seeds and then passing the critters to
 * StepCritter; CollectCritterInstances later turns the result into one instance list per species.
 * Colonies and critters live in two vectors tied by firstCritter and critterCount, so whatever
 * changes one must keep the other's runs in step. The random choices share field.random, so an
 * added or reordered draw changes those that follow.
 */
#include "creatures/ambient/critter_field.h"

#include <algorithm>
#include <bitset>
#include <charconv>
#include <cmath>
#include <cstring>

#include "audio/sound_requests.h"
#include "core/vector_math.h"
#include "creatures/ambient/critter_movement.h"
#include "creatures/ambient/critter_species.h"
#include "creatures/ambient/group_runs.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace creatures {
namespace {

constexpr float kSeedSeconds = 2.0f;
// Squared, like the colony spacing, to compare with HorizontalDistanceSq without a root.
constexpr float kCallReachSq = 40.0f * 40.0f;
constexpr float kNearestSeed = 12.0f;
constexpr float kColonySpacingSq = 14.0f * 14.0f;
constexpr std::int32_t kLowestSurface = -447;
constexpr std::int32_t kHighestSurface = 313;
constexpr float kWetBelowY = 65.0f;
// Scale units per second: a critter of scale 0.05 drops below kHiddenScale after about 0.45 s.
constexpr float kFadeRate = 0.1f;
constexpr float kFadedScale = 0.001f;
// Must stay above kFadedScale, or fully faded critters would still be drawn.
constexpr float kHiddenScale = 0.005f;
constexpr float kDrawDistance = 55.0f;
constexpr float kSoarDrawDistance = 95.0f;

void EmptyAll(CritterField& field)
{
    field.colonies.clear();
    field.critterList.clear();
    for (auto& list : field.instanceLists) list.clear();
}

std::size_t ColonyRunEnd(const CritterField& field, const CritterColony& colony)
{
    return RunEnd(colony, field.critterList, &CritterColony::firstCritter, &CritterColony::critterCount);
}

float HorizontalDistanceSq(float ax, float az, float bx, float bz)
{
    // Height is left out, so a player high above a colony still counts as near it.
    const float dx = ax - bx;
    const float dz = az - bz;
    return dx * dx + dz * dz;
}

bool IsGroundBehaviour(std::uint8_t behaviour)
{
    const auto b = static_cast<CritterBehaviour>(behaviour);
    return b == CritterBehaviour::Crawl || b == CritterBehaviour::Scurry || b == CritterBehaviour::Creep;
}

// Sounds from one random critter of the colony, but whether it is heard depends on the player's
// distance from the colony centre.
void PlayColonyCall(CritterField& field, CritterColony& colony, const Vector3& player)
{
    const std::uint32_t pick = field.random.NextBits();
    Vector3 at{colony.centreX, colony.baseY, colony.centreZ};
    if (colony.critterCount > 0) {
        const std::size_t index = std::size_t{colony.firstCritter} + pick % colony.critterCount;
        if (index < field.critterList.size()) {
            const Critter& c = field.critterList[index];
            at = {c.posX, c.posY, c.posZ};
        }
    }
    const CritterCall& call = CritterCallOf(colony.species);
    const float nearSq = HorizontalDistanceSq(colony.centreX, colony.centreZ, player.x, player.z);
    // A nearOnly of 0 or below sets no extra limit.
    const bool heard = call.volume > 0.0f && (call.nearOnly <= 0.0f || nearSq <= call.nearOnly * call.nearOnly);
    if (heard) {
        std::uint16_t sound = call.sound;
        if (call.otherSound != 0 && (field.random.NextBits() & 1u) != 0) sound = call.otherSound;
        const float pitch = call.pitchBase + call.pitchSpan * field.random.Unit();
        if (field.playSound)
            field.playSound(sound, at, call.volume, pitch, call.reference, call.maximum);
        else
            audio::RequestSoundAt(field.sounds, sound, at, call.volume, pitch, call.reference, call.maximum, Vector3{});
    }
    // Set even when the call was not heard; a timer left at 0 or below would bring an active
    // colony back here on the next step.
    colony.soundTimer = call.nextBase + call.nextSpan * field.random.Unit();
}

}  // namespace

// Culling starts 14 beyond the farthest seeding distance, or 16 with far life, so a new colony
// survives the next pass unless the player moves away. At density 1.5 without far life g is 1: cap
// 72, 4 rings, seeding to 74, culling beyond 88.
CritterRanges CritterRangesFor(bool farLife, float density)
{
    const int g = density >= 2.0f ? 2 : density > 1.0f ? 1 : 0;
    const float k = density > 1.0f ? 16.0f : 0.0f;
    CritterRanges ranges;
    if (farLife) {
        // The cast cuts the fraction off, so the added 0.5 rounds to nearest: density 1.35 gives
        // 129.6 and a cap of 130.
        ranges.colonyCap = static_cast<std::size_t>(96.0f * density + 0.5f);
        ranges.seedingRings = 7 + (density > 1.0f ? 1 : 0);
        ranges.farthestSeed = 112.0f + k;
        ranges.cullDistance = 128.0f + k;
        ranges.drawScale = 1.8f;
    } else {
        ranges.colonyCap = static_cast<std::size_t>(48.0f * density + 0.5f);
        ranges.seedingRings = 3 + g;
        ranges.farthestSeed = 58.0f + 16.0f * static_cast<float>(g);
        ranges.cullDistance = 72.0f + 16.0f * static_cast<float>(g);
    }
    return ranges;
}

// Joined with "or" because the night spans midnight: 23 passes the first test, 3 the second.
bool IsCritterNight(float hour) { return hour >= 19.5f || hour <= 5.5f; }

// Reads a leading number and ignores what follows, so "2x" gives 2. from_chars skips no blanks and
// takes no plus sign, so " 2" and "+2" give 0.
float ParseDensityOverride(const char* text)
{
    if (text == nullptr) return 0.0f;
    const char* end = text + std::strlen(text);
    float value = 0.0f;
    const auto [rest, error] = std::from_chars(text, end, value);
    // "nan" parses as a number but is not above 0; so do negative values.
    if (error != std::errc{} || rest == text || !(value > 0.0f)) return 0.0f;
    return value;
}

float CritterDensityFrom(float presetDensity, float densityOverride)
{
    const float density = densityOverride > 0.0f ? densityOverride : presetDensity;
    if (!(density >= 1.0f)) return 1.0f;  // below 1, or not a number
    // Also brings an infinite override, which the parser lets through, down to 3.
    return std::min(density, 3.0f);
}

void CreateCritterMeshes(CritterField& field, IRenderDevice* device)
{
    if (device != nullptr) UploadPropModels(field.meshes, device);
    EmptyAll(field);
}

// Without a device the mesh records stay as they are; colonies and lists are emptied either way.
void ReleaseCritterMeshes(CritterField& field, IRenderDevice* device)
{
    if (device != nullptr) {
        for (GpuMesh& mesh : field.meshes.meshes) {
            if (mesh.indexCount != 0 || mesh.vertexBuffer != 0) device->DestroyMesh(mesh);
            mesh = GpuMesh{};
        }
        field.meshes.ready = false;
    }
    EmptyAll(field);
}

void UpdateCritters(CritterField& field, float dt, const World& world, const Vector3& player, const CritterSky& sky)
{
    // Advances before the early return below, so the soaring circles keep their time while there
    // are no colonies.
    field.clock += dt;
    field.seedTimer += dt;
    if (field.seedTimer >= kSeedSeconds) {
        field.seedTimer = 0.0f;
        // Culling first frees places under the cap for the seeding that follows.
        CullCritterColonies(field, player);
        SeedCritterColonies(field, world, player, sky);
    }
    if (field.colonies.empty() || field.critterList.empty()) return;
    const bool night = IsCritterNight(sky.hour);
    for (CritterColony& colony : field.colonies) {
        // A colony is active in the half of the day it was seeded in. In the other half its
        // critters shrink and its calls stop, but it keeps its place under the cap until it is
        // culled.
        const bool active = (colony.byDay && !night) || (colony.atNight && night);
        if (active && colony.critterCount > 0 &&
            HorizontalDistanceSq(colony.centreX, colony.centreZ, player.x, player.z) <= kCallReachSq) {
            colony.soundTimer -= dt;
            if (colony.soundTimer <= 0.0f) PlayColonyCall(field, colony, player);
        }
        const std::size_t end = ColonyRunEnd(field, colony);
        for (std::size_t i = colony.firstCritter; i < end; ++i) {
            Critter& c = field.critterList[i];
            // Counted down here, before the step; the behaviours just test the timer and set it
            // anew.
            c.timer -= dt;
            StepCritter(c, colony, field, world, dt);
            // Leash: the pull moves the position, not the velocity, by half the distance per
            // second, so at 12 blocks it is 6 blocks a second inward. Soaring critters aim for
            // circles of at least 16 while seeded radii end at 10, so it acts on them as well.
            if (HorizontalDistanceSq(c.posX, c.posZ, colony.centreX, colony.centreZ) > colony.radius * colony.radius) {
                c.posX += (colony.centreX - c.posX) * 0.5f * dt;
                c.posZ += (colony.centreZ - c.posZ) * 0.5f * dt;
            }
            if (active)
                c.scale = std::min(c.fullScale, c.scale + kFadeRate * dt);
            else
                c.scale = std::max(kFadedScale, c.scale - kFadeRate * dt);
        }
    }
}

void CullCritterColonies(CritterField& field, const Vector3& player)
{
    const float cull = CritterRangesFor(field.farLife, field.density).cullDistance;
    const float cullSq = cull * cull;
    const auto far = [&](const CritterColony& c) {
        return HorizontalDistanceSq(c.centreX, c.centreZ, player.x, player.z) > cullSq;
    };
    DropFarGroups(field.colonies, field.critterList, &CritterColony::firstCritter, &CritterColony::critterCount, far);
}

void SeedCritterColonies(CritterField& field, const World& world, const Vector3& player, const CritterSky& sky)
{
    const CritterRanges ranges = CritterRangesFor(field.farLife, field.density);
    if (field.colonies.size() >= ranges.colonyCap) return;
    const bool night = IsCritterNight(sky.hour);
    const auto bx = static_cast<std::int32_t>(std::floor(player.x));
    const auto bz = static_cast<std::int32_t>(std::floor(player.z));
    // Square rings go outward in steps of 16, so nearer places are tried before the cap is
    // reached.
    for (int n = 0; n <= ranges.seedingRings; ++n) {
        for (int j = -n; j <= n; ++j) {
            for (int i = -n; i <= n; ++i) {
                // Keeps the border of ring n, as the inside belonged to smaller rings: ring 2
                // tries 16 of its 25 cells.
                if (std::abs(i) != n && std::abs(j) != n) continue;
                if (field.colonies.size() >= ranges.colonyCap) return;
                // The jitter runs from -4 to 4, so neighbours 16 apart can come within 8 of each
                // other; the spacing test below catches those.
                const std::int32_t x = bx + 16 * i + static_cast<std::int32_t>(8.0f * field.random.Unit() - 4.0f);
                const std::int32_t z = bz + 16 * j + static_cast<std::int32_t>(8.0f * field.random.Unit() - 4.0f);
                const float cx = static_cast<float>(x) + 0.5f;
                const float cz = static_cast<float>(z) + 0.5f;
                const float distance = std::sqrt(HorizontalDistanceSq(static_cast<float>(x), static_cast<float>(z),
                                                                      player.x, player.z));
                // Ring 0 always ends here, as its jitter leaves it within about 7 of the player.
                if (distance < kNearestSeed || distance > ranges.farthestSeed) continue;
                if (!world.HasColumn(x, z)) continue;
                const std::int32_t s = world.GetSurfaceY(x, z);
                if (s < kLowestSurface || s > kHighestSurface) continue;
                const bool crowded = std::any_of(field.colonies.begin(), field.colonies.end(), [&](const CritterColony& c) {
                    return HorizontalDistanceSq(c.centreX, c.centreZ, cx, cz) < kColonySpacingSq;
                });
                if (crowded) continue;

                TerrainSample sample;
                world.SampleColumn(x, z, sample);
                // The surface height is where a critter stands; the block under it is at s - 1.
                const BlockId surface = world.GetBlock(x, s - 1, z);
                ColonyPlace place;
                place.night = night;
                place.crimsonMoon = sky.crimsonMoon;
                place.raining = sky.raining;
                place.wet = surface == blocks::kWater || static_cast<float>(s) < kWetBelowY;
                place.biome = sample.biome;
                place.baseBiome = sample.baseBiome;
                place.surfaceBlock = surface;

                const std::uint32_t d1 = field.random.NextBits();
                const std::uint32_t d2 = field.random.NextBits();
                // The third number is drawn ahead of the choice. When the choice did not use it,
                // restoring this state hands it back, and the sequence goes on as if two had been
                // drawn.
                const std::uint32_t afterSecond = field.random.state;
                const std::uint32_t d3 = field.random.NextBits();
                const ColonyChoice choice = ChooseColony(place, d2, d3);
                if (!choice.usesThirdDraw) field.random.state = afterSecond;

                CritterColony colony;
                colony.species = choice.species;
                colony.behaviour = choice.behaviour;
                colony.centreX = cx;
                colony.baseY = static_cast<float>(s);
                colony.centreZ = cz;
                // d1 is at most 65535, so the radius runs from 6 to 10.
                colony.radius = 6.0f + 4.0f * static_cast<float>(d1) / 65535.0f;
                colony.groundY = static_cast<float>(s);
                colony.minHeight = choice.minHeight;
                colony.maxHeight = choice.maxHeight;
                colony.critterCount = choice.count;
                colony.atNight = night;
                colony.byDay = !night;
                colony.soundTimer = 1.0f + 5.0f * field.random.Unit();
                // Must come before push_back, which copies the colony: firstCritter is set on the
                // local one in this call.
                SpawnColonyCritters(field, colony);
                field.colonies.push_back(colony);
            }
        }
    }
}

// Appends the critters as one run at the end of the list, which keeps earlier runs valid. A count
// of 0 gives an empty run.
void SpawnColonyCritters(CritterField& field, CritterColony& colony)
{
    colony.firstCritter = static_cast<std::uint32_t>(field.critterList.size());
    const CritterSpeciesLook& look = CritterSpeciesOf(colony.species);
    CritterRandom& r = field.random;
    for (std::uint32_t n = 0; n < colony.critterCount; ++n) {
        Critter c;
        const float angle = kTwoPi * r.Unit();
        // Even in distance rather than in area, so critters gather toward the centre.
        const float distance = 0.3f + (colony.radius - 0.3f) * r.Unit();
        c.posX = colony.centreX + std::cos(angle) * distance;
        c.posZ = colony.centreZ + std::sin(angle) * distance;
        if (IsGroundBehaviour(colony.behaviour)) {
            c.posY = colony.groundY + 0.05f;
            // The goal is the critter's own place, so a walker stands still until its first timer
            // runs out.
            c.targetX = c.posX;
            c.targetY = c.posY;
            c.targetZ = c.posZ;
        } else {
            const float band = colony.maxHeight - colony.minHeight;
            c.posY = colony.groundY + colony.minHeight + band * r.Unit();
            c.targetX = colony.centreX - colony.radius + 2.0f * colony.radius * r.Unit();
            c.targetY = colony.baseY + colony.minHeight + band * r.Unit();
            c.targetZ = colony.centreZ - colony.radius + 2.0f * colony.radius * r.Unit();
        }
        c.yaw = kTwoPi * r.Unit();
        c.phase = kTwoPi * r.Unit();
        c.fullScale = c.scale = look.size * (0.92f + 0.16f * r.Unit());
        c.speed = look.speed * (0.88f + 0.27f * r.Unit());
        c.timer = 1.0f + 3.0f * r.Unit();
        c.circleDirection = (r.NextBits() & 1u) == 0 ? 1 : -1;
        c.flapTimer = 0.8f * r.Unit();
        c.pose = look.restPose;
        // Yaw 0 faces +z: sine goes to x and cosine to z, matching atan2(velX, velZ) in the
        // movement code.
        c.velX = std::sin(c.yaw) * c.speed;
        c.velZ = std::cos(c.yaw) * c.speed;
        field.critterList.push_back(c);
    }
}

void CollectCritterInstances(CritterField& field, IRenderDevice* device, const Vector3& camera)
{
    if (device == nullptr || field.critterList.empty()) return;
    for (auto& list : field.instanceLists) list.clear();
    // The same factor as drawScale in CritterRangesFor, so the two must change together. It
    // stretches 55 to 99 and 95 to 171.
    const float drawScale = field.farLife ? 1.8f : 1.0f;
    for (const CritterColony& colony : field.colonies) {
        // The species indexes instanceLists below, so a value past its end has to be dropped
        // first.
        if (colony.species >= kCritterKindCount) continue;
        const bool soaring = colony.behaviour == static_cast<std::uint8_t>(CritterBehaviour::Soar);
        const float reach = (soaring ? kSoarDrawDistance : kDrawDistance) * drawScale;
        const std::size_t end = ColonyRunEnd(field, colony);
        for (std::size_t i = colony.firstCritter; i < end; ++i) {
            const Critter& c = field.critterList[i];
            if (c.scale <= kHiddenScale) continue;
            const float dx = c.posX - camera.x, dy = c.posY - camera.y, dz = c.posZ - camera.z;
            if (dx * dx + dy * dy + dz * dz > reach * reach) continue;
            field.instanceLists[colony.species].push_back({c.posX, c.posY, c.posZ, c.scale, c.yaw, c.pitch, c.phase, c.pose});
        }
    }
    for (int species = 0; species < kCritterKindCount; ++species) {
        const auto& list = field.instanceLists[species];
        if (list.empty()) continue;
        device->DrawSwarmInstances(field.meshes.meshes[species], list.data(), static_cast<std::uint32_t>(list.size()));
    }
}

std::size_t CountCritterSpecies(const CritterField& field)
{
    std::bitset<kCritterKindCount> seen;
    for (const CritterColony& colony : field.colonies)
        if (colony.species < kCritterKindCount) seen.set(colony.species);
    return seen.count();
}

}  // namespace creatures
