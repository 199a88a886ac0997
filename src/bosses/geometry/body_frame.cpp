/*
 * Turns a creature's yaw, scale, health and attack timers into directions, points, sizes and
 * shares that other boss code can use. Nothing here changes the creature or the species. The part
 * lookups return pointers into the species, so those last no longer than its part list, and
 * SlotPart gives null when the slot has no part.
 */
#include "bosses/geometry/body_frame.h"

#include <algorithm>
#include <cmath>

#include "creatures/ai/species_geometry.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {
constexpr float kShortestTimedStepSeconds = 0.05f;
}  // namespace

// Yaw 0 faces +z and a quarter turn faces +x; SideDirection is the level unit vector at right
// angles to it, +x at yaw 0.
Vector3 FacingDirection(float yaw) { return {std::sin(yaw), 0.0f, std::cos(yaw)}; }

Vector3 SideDirection(float yaw) { return {std::cos(yaw), 0.0f, -std::sin(yaw)}; }

// The offset is in blocks and is not scaled by the creature's size. At a yaw of a quarter turn,
// (0, 1, 2) lands 2 blocks along +x and 1 up.
Vector3 LocalOffsetPoint(const Vector3& position, float yaw, const Vector3& offset)
{
    return position + SideDirection(yaw) * offset.x + Vector3{0.0f, offset.y, 0.0f} + FacingDirection(yaw) * offset.z;
}

Vector3 BossModelPoint(const creatures::Creature& creature, const CreatureSpecies& species, const Vector3& voxels)
{
    return creatures::ModelPointToWorld(species, creature.position, creature.Yaw(), creature.scale, voxels);
}

float BodyRadius(const CreatureSpecies& species, float scale) { return scale * species.width * 0.5f; }

float BodyHeight(const CreatureSpecies& species, float scale) { return species.height * scale; }

float BossLifeShare(const creatures::Creature& creature)
{
    // A creature without a maximum counts as full, which avoids dividing by zero. The share is not
    // clamped, so health above the maximum gives more than 1.
    return creature.stats.maxHealth > 0.0f ? creature.stats.health / creature.stats.maxHealth : 1.0f;
}

std::uint32_t BossPhaseIndex(const creatures::Creature& creature, const CreatureSpecies& species)
{
    return BossPhaseForHealth(species.boss, BossLifeShare(creature));
}

// A step of 0.05 seconds or less counts as finished at once. StepShare instead treats it as
// lasting 0.05 seconds: with duration 0 and 0.02 elapsed, this gives 1 and StepShare gives 0.4.
float StepProgress(const creatures::Creature& creature)
{
    if (!(creature.attackDuration > kShortestTimedStepSeconds)) {
        return 1.0f;
    }
    return std::clamp(creature.attackElapsed / creature.attackDuration, 0.0f, 1.0f);
}

float StepShare(const creatures::Creature& creature)
{
    return std::clamp(creature.attackElapsed / std::max(creature.attackDuration, kShortestTimedStepSeconds), 0.0f,
                      1.0f);
}

// The animating field doubles as the flag that leapTarget holds a strike point; ask this before
// using StrikePoint, which does not check.
bool StrikePointSet(const creatures::Creature& creature) { return creature.attackAnimating != 0; }

const Vector3& StrikePoint(const creatures::Creature& creature) { return creature.leapTarget; }

const ModelPart* BonePart(const CreatureSpecies& species, BoneId bone) { return species.FindPart(bone); }

const ModelPart* SlotPart(const CreatureSpecies& species, ExtraSlot slot)
{
    if (slot >= kExtraSlotCount) {
        return nullptr;
    }
    // Stored indices count from 1, with 0 for no part: 3 means parts[2], and 0 becomes -1 and
    // returns null.
    const std::int32_t index = species.extraIndex[slot] - 1;
    if (index < 0 || static_cast<std::size_t>(index) >= species.parts.size()) {
        return nullptr;
    }
    return &species.parts[static_cast<std::size_t>(index)];
}

bool HasBossStyle(const CreatureSpecies& species, std::string_view style)
{
    // The dungeon number also counts from 1, so the range test must come before the subtraction to
    // keep 0 from reaching the name table.
    return species.dungeon >= 1 && species.dungeon <= kBossAnimationCount &&
           kBossAnimationNames[species.dungeon - 1u] == style;
}

float HorizontalDistance(const Vector3& a, const Vector3& b)
{
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace game
