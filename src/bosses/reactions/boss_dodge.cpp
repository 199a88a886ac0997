// A walking boss with a dodge sidesteps a blow struck from in front of it, then its dodge
// plays out as an attack of its own.
#include "bosses/reactions/boss_reactions.h"

#include <algorithm>
#include <cmath>

#include "bosses/ground/boss_ids.h"
#include "bosses/geometry/body_points.h"
#include "bosses/reactions/blow_source.h"
#include "bosses/state/boss_probes.h"
#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {
namespace {

using namespace boss_moves;
using creatures::Creature;

constexpr float kDodgeReachBeyondMouth = 6.0f;  // blocks past the mouth a blow can be dodged from
// A cosine of 0.5 is 60 degrees to either side of the facing.
constexpr float kDodgeFrontCosine = 0.5f;
constexpr float kDodgeSeconds = 0.9f;
constexpr std::uint8_t kDodgeStepLeft = 0;  // the two ways the script sidesteps
constexpr std::uint8_t kDodgeStepRight = 4;

// VELK_SONDA_JEFE_ESQUIVA: every chance roll of a dodge succeeds (a test switch).
bool DodgeForced()
{
    // Looked up on the first call only, so changing the variable later in the run has no effect.
    static const bool forced = IsProbeVariableSet("VELK_SONDA_JEFE_ESQUIVA");
    return forced;
}

bool CanDodgeNow(const Creature& boss, const CreatureSpecies* species)
{
    if (boss.awake == 0 || boss.body.onGround == 0) return false;
    if (boss.stats.stunTimer > 0.0f || boss.stats.frozenTimer > 0.0f) return false;
    // Starting a dodge overwrites the attack state, so only an idle boss (0) or a stalking one may
    // do it; any other attack plays on.
    if (boss.attackId != 0 && boss.attackId != kStalk) return false;
    // The null test comes before the reads of the species, and the caller dereferences it only
    // once this has returned true.
    return species != nullptr && species->boss.present && species->movementType == MovementType::kGround;
}

// The first dodge entry the boss may use now, or -1.
std::int32_t ReadyDodgeEntry(const Creature& boss, const BossDefinition& definition, std::uint32_t phase)
{
    // The same index reads the entry and its cool-down, so the scan also stops at kMaxBossAttacks.
    const std::size_t usable = std::min(BossAttackCount(definition.attacks), kMaxBossAttacks);
    for (std::size_t j = 0; j < usable; ++j) {
        const BossAttack& entry = BossAttackAt(definition.attacks, j);
        if (entry.kind == kDodge && phase >= static_cast<std::uint32_t>(entry.from) &&
            boss.boss.attackCooldowns[j] <= 0.0f) {
            return static_cast<std::int32_t>(j);
        }
    }
    return -1;
}

}  // namespace

// Returns true only when a dodge has begun. Every test comes before the first write, so a false
// result leaves the boss's attack state and cool-downs as they were.
bool BossDodgeFrontalHit(creatures::CreatureWorld& creatures, std::int32_t bossId, const Vector3& point)
{
    if (creatures.joinedClient != 0) return false;
    Creature* found = creatures.FindCreatureById(bossId);
    if (found == nullptr || found->removed != 0) return false;
    Creature& boss = *found;
    const CreatureSpecies* species = creatures.SpeciesOf(boss);
    if (!CanDodgeNow(boss, species)) return false;

    const float life = LifeShare(boss);
    const std::uint32_t phase = BossPhaseForHealth(species->boss, life);
    const std::int32_t slot = ReadyDodgeEntry(boss, species->boss, phase);
    if (slot < 0) return false;
    const BossAttack& entry = BossAttackAt(species->boss.attacks, static_cast<std::size_t>(slot));

    const Vector3 mouth = AttackOriginPoint(*species, boss.position, boss.Yaw(), boss.scale);
    // Horizontal distance from the boss's centre to its mouth, so the reach grows with the body: a
    // mouth 2 blocks out lets it dodge blows from up to 8 blocks away.
    const float m = std::hypot(mouth.x - boss.position.x, mouth.z - boss.position.z);
    const BlowSource source = BlowSourceOf(boss, point);
    if (source.distance > m + kDodgeReachBeyondMouth) return false;
    // Under the body the direction means little, so the facing test applies only beyond
    // kBlowUnderBody.
    if (source.distance > kBlowUnderBody && source.facing < kDodgeFrontCosine) return false;
    // The roll comes last, so only a blow that could be dodged draws a random number. With a
    // chance of 0.25, a roll of 0.2 dodges and 0.25 does not; a failed roll starts no cool-down,
    // so the next blow may roll again.
    if (!DodgeForced() && creatures.RandomUnit() >= entry.chance) return false;

    boss.boss.attackCooldowns[static_cast<std::size_t>(slot)] = entry.cooldown;
    // The variant holds the index of the entry in the attack table; the side of the sidestep goes
    // in attackStep.
    boss.attackVariant = static_cast<std::uint8_t>(slot);
    boss.attackId = kDodge;
    boss.attackStep = creatures.RandomUnit() < 0.5f ? kDodgeStepRight : kDodgeStepLeft;
    // The clock restarts with the new attack, otherwise time left over from a stalk would count
    // towards the dodge's duration.
    boss.attackElapsed = 0.0f;
    boss.attackDuration = kDodgeSeconds;
    boss.boss.attackFlag = 0;
    boss.boss.attackValue = 0.0f;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s esquiva un golpe de frente (fase %u, vida %.0f %%)", species->id.c_str(), phase,
                  static_cast<double>(life * 100.0f));
    }
    return true;
}

}  // namespace game
