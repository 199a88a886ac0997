// What the golem of origin leaves in the world, on the host and on joined clients alike: the
// element it shifted to, which lasts the shift's seconds (frozen ground round it while the third
// element, glacial, lasts), the disc of fire where its fists land while the fire element burns,
// and on a client the clearance ring its fists and Alpha Stone measure (the host's script fills it).
#include <algorithm>
#include <cstdint>

#include "bosses/effects/effect_builders.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using boss_moves::kOriginFists;
using boss_moves::kElementShift;
using boss_moves::kAlphaStone;

constexpr std::uint8_t kFireElement = 2;
constexpr std::uint8_t kGlacialElement = 3;
constexpr float kShortestElementSeconds = 1.0f;

// The fire disc under a landing fist.
constexpr float kFireDiscVoxels = 6.0f;
constexpr float kFireDiscSeconds = 4.0f;
constexpr float kFireDiscDamageShare = 0.3f;
constexpr float kFireDiscRampSeconds = 0.3f;

void RunDownElement(creatures::Creature& golem, float dt)
{
    golem.boss.kindClock = std::max(0.0f, golem.boss.kindClock - dt);
}

// Steps 1, 2 and 3 of the shift are the three elements.
void ShiftElement(const CreatureEffects& effects, const BossAttack& entry)
{
    creatures::Creature& golem = effects.creature;
    const std::uint8_t element = golem.attackStep;
    if (element < 1 || element > kGlacialElement) return;
    golem.boss.kindCounter = element;
    golem.boss.kindClock = std::max(kShortestElementSeconds, entry.seconds);
    if (element != kGlacialElement) return;
    BuildFrostRing(effects.context.creatures, effects.context.world, golem.position, 0.0f, entry.radius, -1.0f, 0.0f,
                   golem.boss.kindClock);
}

bool FireElementBurns(const creatures::Creature& golem)
{
    return golem.boss.kindClock > 0.0f && golem.boss.kindCounter == kFireElement;
}

// The blow of the fists or of the stone, in the first pass of its strike step.
void StrikeLands(const CreatureEffects& effects, const BossAttack& entry)
{
    creatures::Creature& golem = effects.creature;
    creatures::CreatureWorld& creatures = effects.context.creatures;
    const Vector3& point = StrikePoint(golem);
    if (creatures.joinedClient != 0)
        creatures::RadialClearance24(effects.context.world, point, entry.radius, golem.boss.clearanceRing);
    if (golem.attackId != kOriginFists || !FireElementBurns(golem)) return;
    const float halfWidth = effects.species.voxelSize * kFireDiscVoxels * golem.scale;
    BuildBurningStrip(creatures, effects.context.world, point, point, halfWidth, kFireDiscSeconds,
                      golem.stats.damage * kFireDiscDamageShare, golem.stats.level, golem.id, false,
                      kFireDiscRampSeconds);
}

}  // namespace

void GolemOrigenHazards(const CreatureEffects& effects)
{
    creatures::Creature& golem = effects.creature;
    RunDownElement(golem, effects.dt);
    if (golem.attackId == 0 || !effects.newStep) return;
    const BossAttack* entry = FindBossAttack(effects.species.boss, golem.attackId);
    if (entry == nullptr) return;
    if (golem.attackId == kElementShift) {
        ShiftElement(effects, *entry);
        return;
    }
    const bool strikes = golem.attackId == kOriginFists || golem.attackId == kAlphaStone;
    if (strikes && golem.attackStep == 1 && StrikePointSet(golem)) StrikeLands(effects, *entry);
}

}  // namespace game
