// The swamp sorcerer's attacks: the poison orbs thrown at the target, the mud hands that hold
// everyone on the spot, the sulphur cloud it vanishes in to reappear beside the target, and
// the life drain that heals it until the beam breaks or it is hurt enough to let go.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bosses/scripts/dungeon_boss_scripts.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kOrbs;
using boss_moves::kMudHands;
using boss_moves::kCloud;
using boss_moves::kDrain;

constexpr std::uint8_t kEffectNone = 0;
constexpr std::uint8_t kEffectMudHold = 21;
const Vector3 kSightRaise{0.0f, 1.0f, 0.0f};

// Poison orbs.
constexpr float kOrbTurnRate = 3.0f;
constexpr float kOrbMarkerSeconds = 0.5f;
constexpr float kOrbThrowSeconds = 0.5f;
constexpr float kOrbAfterSeconds = 0.6f;
constexpr float kShortestThrow = 0.01f;

// Mud hands.
constexpr float kHandsTurnRate = 3.0f;
constexpr float kHandsHeightSpan = 1.8f;
constexpr float kHandsRise = 0.4f;
constexpr float kShortestHold = 0.4f;
constexpr float kHandsAfterSeconds = 0.5f;

// Sulphur cloud.
constexpr float kCloudTurnRate = 3.0f;
constexpr float kBurstReachExtra = 0.5f;
constexpr float kBurstHeightSpan = 3.0f;
constexpr float kBurstHitRise = 1.2f;
constexpr float kBurstDamageFactor = 2.0f;
constexpr float kSameSpot = 0.1f;
// Straight ahead plus four pairs, so the search reaches 2.4 radians to either side of the first
// direction.
constexpr int kCloudAngles = 9;
constexpr float kCloudAngleStep = 0.6f;
constexpr std::int32_t kFloorScanUp = 2;
constexpr std::int32_t kFloorScanDown = 4;
constexpr std::int32_t kStandCells = 3;
constexpr float kStandEyeRise = 1.5f;
constexpr float kShortestCloud = 0.3f;
constexpr float kReappearShare = 0.5f;
constexpr float kCloudAfterSeconds = 0.9f;
constexpr float kReappearTurnRate = 6.0f;

// Life drain.
constexpr float kDrainTurnRate = 4.0f;
constexpr float kDrainTickSeconds = 0.5f;
constexpr float kShortestDrain = 0.5f;
constexpr float kDrainAfterSeconds = 0.6f;

// Poison orbs: the effects pass throws them from the marker's start to where it lands.

ScriptEnd OrbsAim(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // All three orb steps count this clock, so the marker's time is not tied to the length of any
    // one step.
    CountThrowClock(boss, step.dt, kOrbMarkerSeconds);
    TurnBossToward(step, terms.target, kOrbTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    Vector3 throwAt{terms.target.x - boss.position.x, 0.0f, terms.target.z - boss.position.z};
    const float length = HorizontalLength(throwAt);
    // A target beyond the range shortens the throw but keeps its direction: with max 16 and a
    // target 20 away the offset is scaled by 0.8. The second test keeps the division away from a
    // length near zero.
    if (length > terms.entry->max && length > kShortestThrow) throwAt = throwAt * (terms.entry->max / length);
    const Vector3 land = boss.position + throwAt;
    // The ground is searched from the target's height, not the boss's, so the orbs can be aimed at
    // another level.
    const float ground = GroundHeightOr(step, land.x, terms.target.y, land.z, terms.target.y);
    // The landing point is taken once, in the last step of aiming. The two later steps ignore
    // their terms, so a target that moves after this is not followed.
    SetAttackMarker(boss, {land.x, ground, land.z});
    boss.boss.attackClock = 0.0f;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s lanza %u orbes de veneno hacia (%.0f, %.0f, %.0f)", step.species.id.c_str(),
                  terms.entry->count, static_cast<double>(land.x), static_cast<double>(ground),
                  static_cast<double>(land.z));
    }
    NextBossStep(step, kOrbThrowSeconds);
    return ScriptEnd::kHandled;
}

ScriptEnd OrbsFly(const BossStep& step, const ScriptTerms& /*terms*/)
{
    CountThrowClock(step.boss, step.dt, kOrbMarkerSeconds);
    if (StepTimeUp(step.boss)) NextBossStep(step, kOrbAfterSeconds);
    return ScriptEnd::kHandled;
}

ScriptEnd OrbsClosing(const BossStep& step, const ScriptTerms& /*terms*/)
{
    CountThrowClock(step.boss, step.dt, kOrbMarkerSeconds);
    return ScriptEnd::kEndWhenTimeUp;
}

// Mud hands: the choice put the aim on the ground under the target; every player standing
// there is held, not only the target.

ScriptEnd HandsRise(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // The aim is read, never refreshed, in all three hand steps. A player who leaves the spot
    // before the wind-up ends is therefore not caught, even when that player is the target.
    const Vector3 aim = boss.boss.attackAim;
    TurnBossToward(step, aim, kHandsTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    const BossAttack& entry = *terms.entry;
    std::uint32_t held = 0;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        // The radius is horizontal and inclusive: a player exactly on the edge is still held.
        if (HorizontalLength(player.point - aim) > entry.radius) continue;
        // The height limit works both ways, so a player more than 1.8 above or below the aim
        // escapes the hands.
        if (std::fabs(player.point.y - aim.y) > kHandsHeightSpan) continue;
        BossHitPlayer(step, player.point, aim + Vector3{0.0f, kHandsRise, 0.0f}, HitDamage(step, terms),
                      kEffectMudHold, entry.seconds);
        ++held;
    }
    if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s: las manos de barro agarran a %u", step.species.id.c_str(), held);
    // The boss keeps facing the spot for as long as the hold it gave: 3 seconds in the entry give
    // a step of 3 seconds, while 0.2 is raised to 0.4.
    NextBossStep(step, std::max(kShortestHold, entry.seconds));
    return ScriptEnd::kHandled;
}

ScriptEnd HandsHold(const BossStep& step, const ScriptTerms& /*terms*/)
{
    TurnBossToward(step, step.boss.boss.attackAim, kHandsTurnRate);
    if (StepTimeUp(step.boss)) NextBossStep(step, kHandsAfterSeconds);
    return ScriptEnd::kHandled;
}

ScriptEnd HandsClosing(const BossStep& step, const ScriptTerms& /*terms*/)
{
    TurnBossToward(step, step.boss.boss.attackAim, kHandsTurnRate);
    return ScriptEnd::kEndWhenTimeUp;
}

// Sulphur cloud.

// The burst poisons, skipping armour; it is queued as it is, without the blow's probe line.
void SulphurBurst(const BossStep& step, const ScriptTerms& terms)
{
    const Creature& boss = step.boss;
    // The entry's damage counts double here: a boss damage of 10 and an entry damage of 0.5 give
    // 10 × 0.5 × 2 = 10.
    const float damage = boss.stats.damage * terms.entry->damage * kBurstDamageFactor;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        // The distance is taken from where the boss stands now, so the burst has to run before the
        // cloud moves it.
        if (HorizontalLength(player.point - boss.position) > terms.entry->radius + kBurstReachExtra) continue;
        if (std::fabs(player.point.y - boss.position.y) > kBurstHeightSpan) continue;
        creatures::PlayerHitEvent hit;
        hit.attacker = boss.id;
        hit.attackerLevel = boss.stats.level;
        hit.damage = damage;
        hit.point = player.point + Vector3{0.0f, kBurstHitRise, 0.0f};
        hit.kind = DamageKind::kPoison;
        hit.projectile = 0;
        hit.sideEffect = kEffectNone;
        // One event is queued for each player in range; there is no limit to a single victim.
        step.creatures.playerHits.push_back(hit);
    }
}

bool IsOpenCell(BlockId id) { return id == blocks::kAir || IsPassableBlock(id); }

// Where the sorcerer could stand at the candidate: a floor within the scan below the boss's
// height, three open cells on it and a sight line to the target.
bool StandsAt(const BossStep& step, const Vector3& candidate, const Vector3& target, float& stand)
{
    // Rounding down rather than toward zero puts negative coordinates in the right cell: -0.3
    // belongs to cell -1, not 0.
    const auto x = static_cast<std::int32_t>(std::floor(candidate.x));
    const auto z = static_cast<std::int32_t>(std::floor(candidate.z));
    // A column the world does not have is refused before any of its blocks is read.
    if (!step.world.HasColumn(x, z)) return false;
    const auto base = static_cast<std::int32_t>(std::floor(step.boss.position.y));
    // The scan runs from top to bottom around the boss's own height, not the target's: with the
    // boss at 64 it tries 66 down to 60.
    for (std::int32_t y = base + kFloorScanUp; y >= base - kFloorScanDown; --y) {
        const BlockId id = step.world.GetBlock(x, y, z);
        // Air, water and passable blocks are no floor, so the scan goes on below them. The first
        // other block decides: if the cells over it are not open, the column is refused without
        // trying a lower floor.
        if (id == blocks::kAir || IsWaterBlock(id) || IsPassableBlock(id)) continue;
        for (std::int32_t k = 1; k <= kStandCells; ++k) {
            if (!IsOpenCell(step.world.GetBlock(x, y + k, z))) return false;
        }
        // The feet stand on top of the floor block, so a floor at y 63 gives 64. The value is
        // written before the sight test, so it means something to the caller only when the result
        // is true.
        stand = static_cast<float>(y + 1);
        const Vector3 eye{candidate.x, stand + kStandEyeRise, candidate.z};
        return creatures::HasLineOfSight(step.world, eye, target + kSightRaise);
    }
    return false;
}

// The reappearance point: on the line from the target toward the boss first, then turning
// 0.6 radians to either side in turn, at the middle of `min` and `max`, then `max`, then `min`.
// The boss stays where it vanished when no candidate will do.
void SearchReappearance(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const Vector3& target = terms.target;
    const float awayX = boss.position.x - target.x;
    const float awayZ = boss.position.z - target.z;
    // The angle runs from the target to the boss, with x before z to match the (sin, 0, cos)
    // directions used below. When the two almost coincide there is no such line, and the direction
    // behind the boss is taken.
    const float base = std::hypot(awayX, awayZ) > kSameSpot ? std::atan2(awayX, awayZ) : boss.Yaw() + kPi;
    const BossAttack& entry = *terms.entry;
    // With min 4 and max 10 the distances are tried in the order 7, 10, 4.
    const float distances[] = {0.5f * (entry.min + entry.max), entry.max, entry.min};
    for (int k = 0; k < kCloudAngles; ++k) {
        const float sign = k % 2 == 0 ? 1.0f : -1.0f;
        // The integer division pairs the angles: k 0 gives 0, k 1 gives -0.6, k 2 gives +0.6, k 3
        // gives -1.2, and k 8 ends at +2.4.
        const float a = base + sign * static_cast<float>((k + 1) / 2) * kCloudAngleStep;
        for (const float distance : distances) {
            // The candidate takes the target's height, but StandsAt uses just its x and z and
            // finds the standing height itself.
            const Vector3 candidate = target + Vector3{std::sin(a), 0.0f, std::cos(a)} * distance;
            float stand = 0.0f;
            if (!StandsAt(step, candidate, target, stand)) continue;
            // The first candidate that fits wins, so the order of angles and distances is the
            // order of preference.
            boss.boss.attackAim = {candidate.x, stand, candidate.z};
            return;
        }
    }
}

ScriptEnd CloudGather(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kCloudTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    SulphurBurst(step, terms);
    // The boss's own position is stored first as the fallback: SearchReappearance writes the aim
    // only when it finds a place, and would otherwise leave an older one behind.
    boss.boss.attackAim = boss.position;
    SearchReappearance(step, terms);
    // Cleared ahead of CloudVanish, which makes its move through OnceAt.
    boss.boss.attackFlag = 0;
    NextBossStep(step, std::max(kShortestCloud, terms.entry->seconds));
    return ScriptEnd::kHandled;
}

ScriptEnd CloudVanish(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // The move comes halfway through the step: in a cloud of 2 seconds the boss reappears after 1.
    if (OnceAt(boss, kReappearShare * boss.attackDuration)) {
        PlaceBoss(step, boss.boss.attackAim);
        // Measured after the move, since the terms still hold the distance and direction from the
        // old place.
        const float dx = terms.target.x - boss.position.x;
        const float dz = terms.target.z - boss.position.z;
        const float away = std::hypot(dx, dz);
        // Within 0.1 of the target the offset gives no useful direction, so the boss keeps its
        // yaw.
        if (away > kSameSpot) {
            boss.targetYaw = std::atan2(dx, dz);
            SnapToAim(boss);
        }
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s se esfuma y reaparece a %.1f bloques", step.species.id.c_str(),
                      static_cast<double>(away));
        }
    }
    if (StepTimeUp(boss)) NextBossStep(step, kCloudAfterSeconds);
    return ScriptEnd::kHandled;
}

ScriptEnd CloudClosing(const BossStep& step, const ScriptTerms& terms)
{
    TurnBossToward(step, terms.target, kReappearTurnRate);
    return ScriptEnd::kEndWhenTimeUp;
}

// Life drain: the beam runs from the hand to the target point (the marker's end).

void FollowDrainTarget(const BossStep& step, const ScriptTerms& terms)
{
    TurnBossToward(step, terms.target, kDrainTurnRate);
    // Rewritten in every step of the drain, the closing one included, so the beam's end stays on a
    // moving target.
    step.boss.leapTarget = terms.target;
}

ScriptEnd DrainReach(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    FollowDrainTarget(step, terms);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // The mark is the health against which later losses are judged, so it is taken at the moment
    // the hold begins.
    boss.boss.healthMark = boss.stats.health;
    // Starting from a full tick puts the first drain half a second into the hold, which leaves the
    // target time to break away.
    boss.boss.attackTally = kDrainTickSeconds;
    NextBossStep(step, std::max(kShortestDrain, terms.entry->seconds));
    return ScriptEnd::kHandled;
}

ScriptEnd DrainHold(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    FollowDrainTarget(step, terms);
    const BossAttack& entry = *terms.entry;
    // The beam breaks when the target is farther than max or when a block cuts the line from the
    // boss's chest to a point 1 above the target.
    const bool broken =
        terms.dist > entry.max || !creatures::HasLineOfSight(step.world, terms.chest, terms.target + kSightRaise);
    const bool letGo = LostEscapeShare(boss, entry.escape);
    // This test comes before the tick, so the step in which the beam breaks neither hurts the
    // target nor heals the boss.
    if (broken || letGo) {
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: se cortan los hilos (%s)", step.species.id.c_str(),
                      letGo ? "le han pegado" : "te alejas");
        }
        NextBossStep(step, kDrainAfterSeconds);
        return ScriptEnd::kHandled;
    }
    boss.boss.attackTally -= step.dt;
    if (boss.boss.attackTally <= 0.0f) {
        // The countdown is set anew rather than topped up, so time past zero is dropped and a long
        // step still drains just once.
        boss.boss.attackTally = kDrainTickSeconds;
        const float drained = HitDamage(step, terms);
        BossHitPlayer(step, terms.target, terms.chest, drained, kEffectNone, 0.0f);
        // What it heals back is not damage taken: the mark rises with it.
        const float before = boss.stats.health;
        boss.stats.health = std::min(boss.stats.maxHealth, before + drained);
        // The mark rises by what was really gained, not by the full drain: with 98 of 100 health
        // and a drain of 5, health and mark both rise by 2. Adding 5 would make the boss seem to
        // have lost 3.
        boss.boss.healthMark += boss.stats.health - before;
    }
    if (StepTimeUp(boss)) NextBossStep(step, kDrainAfterSeconds);
    return ScriptEnd::kHandled;
}

ScriptEnd DrainClosing(const BossStep& step, const ScriptTerms& terms)
{
    FollowDrainTarget(step, terms);
    return ScriptEnd::kEndWhenTimeUp;
}

// In each of these four lists the first two steps move on through NextBossStep, and the last
// returns kEndWhenTimeUp, which leaves it to the dispatch to end the attack.
constexpr AttackStepSpec kOrbSteps[] = {{OrbsAim}, {OrbsFly}, {OrbsClosing}};
constexpr AttackStepSpec kHandSteps[] = {{HandsRise}, {HandsHold}, {HandsClosing}};
constexpr AttackStepSpec kCloudSteps[] = {{CloudGather}, {CloudVanish}, {CloudClosing}};
constexpr AttackStepSpec kDrainSteps[] = {{DrainReach}, {DrainHold}, {DrainClosing}};

constexpr SteppedAttack kSorcererAttacks[] = {
    {kOrbs, kOrbSteps},
    {kMudHands, kHandSteps},
    {kCloud, kCloudSteps},
    {kDrain, kDrainSteps},
};

}  // namespace

// The steps read terms.entry without a null check. They rely on the dispatch, whose row for ids 69
// to 72 asks for an entry before this is called.
ScriptEnd SwampSorcererScript(const BossStep& step, const ScriptTerms& terms)
{
    return RunSteppedAttack(step, terms, kSorcererAttacks);
}

}  // namespace game
