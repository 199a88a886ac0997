/*
 * Decides when a timed rock drop is due, finds the floor and the ceiling of its column, and queues
 * the finished hazard or danger cell in the creature world's boss effects. A caller can take the
 * floor top from FloorTopFrom, feed it to RockStartHeight, and put that height in a RockDrop for
 * AddRockDrop. Both lists have a cap, and what comes after it is dropped without a word.
 */
#include "bosses/effects/styles/sky_style_terms.h"

#include <algorithm>
#include <cmath>

#include "bosses/effects/effect_ground.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"
#include "world/world.h"

namespace game {

namespace {

// A drop whose moment equals the step's clock falls in its first pass despite rounding.
constexpr float kCatchUpSlack = 0.0001f;

constexpr float kShortestCoilInterval = 0.5f;
constexpr float kCoilLandingShare = 0.7f;

// Rounds down also below zero, where a plain cast would turn -0.5 into block 0 instead of -1.
std::int32_t Floor(float value) { return static_cast<std::int32_t>(std::floor(value)); }

bool HoldsRock(BlockId id, bool leavesHold)
{
    if (id == blocks::kAir || IsWaterBlock(id) || IsPassableBlock(id)) return false;
    return leavesHold || !IsLeavesBlock(id);
}

}  // namespace

bool DropFallsThisPass(bool newStep, float moment, float elapsed, float dt)
{
    if (newStep) return elapsed + kCatchUpSlack >= moment;
    return InBeatWindow(moment, elapsed, dt);
}

bool FloorTopFrom(const World& world, const Vector3& point, std::int32_t fromY, float& floorTop)
{
    std::int32_t ground = 0;
    if (!effects::FindGroundBelow(world, Floor(point.x), fromY, Floor(point.z), ground)) return false;
    floorTop = static_cast<float>(ground) + 1.0f;
    return true;
}

float RockStartHeight(const World& world, const Vector3& point, float floorTop, std::int32_t highestAbove,
                      float openDrop, bool leavesHold)
{
    const std::int32_t x = Floor(point.x);
    const std::int32_t z = Floor(point.z);
    const std::int32_t base = Floor(floorTop);
    // With a floor top of 65 the search starts at 67, and a block at 70 gives 69.5. When
    // highestAbove is under 2 the loop never runs and the open drop is used.
    for (std::int32_t y = base + 2; y <= base + highestAbove; ++y) {
        if (HoldsRock(world.GetBlock(x, y, z), leavesHold)) return static_cast<float>(y) - 0.5f;
    }
    return floorTop + openDrop;
}

void AddRockDrop(creatures::CreatureWorld& creatures, const creatures::Creature& boss, const RockDrop& rock)
{
    auto& hazards = creatures.bossEffects.hazards;
    if (hazards.size() >= creatures::kMaxFallingHazards) return;
    creatures::FallingHazard hazard;
    hazard.landing = rock.landing;
    hazard.start = {rock.landing.x, rock.startHeight, rock.landing.z};
    hazard.flightTime = rock.delaySeconds;
    hazard.groundTime = rock.lingerSeconds;
    hazard.radius = rock.radius;
    hazard.damage = rock.damage;
    hazard.size = rock.size;
    hazard.sourceLevel = boss.stats.level;
    hazard.sourceId = boss.id;
    hazards.push_back(hazard);
}

float CoilLandingSeconds(const BossAttack& entry, std::int32_t coil)
{
    // At a delay of 1 s the landing on coil 2 is at 2.7 s; at 0.2 s the half-second minimum makes
    // it 1.35.
    return (static_cast<float>(coil) + kCoilLandingShare) * std::max(kShortestCoilInterval, entry.delay);
}

void MarkGroundCell(const World& world, creatures::CreatureWorld& creatures, std::int32_t x, std::int32_t z,
                    std::int32_t fromY)
{
    auto& cells = creatures.bossEffects.warningCells;
    if (cells.size() >= creatures::kMaxWarningCells) return;
    std::int32_t ground = 0;
    if (effects::FindGroundBelow(world, x, fromY, z, ground)) cells.push_back({x, ground, z});
}

}  // namespace game
