/*
 * Supplies the steps from which the candidate lists are put together. A row looks up an entry
 * index, where -1 means the move may not start, then tests ranges and angles, and ends in one of
 * the starters, which all go through `StartBossAttack`. The starters differ in how long the first
 * step lasts and in which boss counters they reset. The body helpers move or halt the boss and
 * keep its record in step with its physics body.
 */
#include "bosses/choice/choice_terms.h"

#include <algorithm>
#include <cmath>

#include "bosses/choice/choice_aims.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_sound_dust.h"
#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/creature_species.h"
#include "world/body_movement.h"

namespace game {
namespace {

constexpr float kLeastMeleeCooldown = 0.3f;
constexpr float kReadySoonSeconds = 1.5f;
constexpr float kTempoBeatSeconds = 0.6666667f;
constexpr float kShortestTempoStep = 0.05f;
constexpr float kNearTargetBlocks = 0.1f;
constexpr float kHeldProgressShare = 0.3f;

}  // namespace

bool IsForced(const ListTerms& t, std::string_view name)
{
    // With no forced move this is false, while `MatchesForcedAttack` is true, so conditions are
    // waived only for a move that was really named.
    return !t.selector.forced.empty() && t.selector.forced == name;
}

std::int32_t PhaseMove(const ListTerms& t, std::uint8_t move, std::string_view name)
{
    const std::int32_t entry = FindPhaseAttack(t.step, t.selector, move, name);
    return entry >= 0 && MatchesForcedAttack(t.selector, name) ? entry : -1;
}

std::int32_t AnyPhaseMove(const ListTerms& t, std::uint8_t move, std::string_view name)
{
    // A running cool-down does not hold this lookup back, so a caller needs its own guard against
    // starting the move again.
    const std::int32_t entry = FindBossAttackEntry(t.step, move, false);
    return entry >= 0 && MatchesForcedAttack(t.selector, name) ? entry : -1;
}

const BossAttack& EntryOf(const BossStep& step, std::int32_t entry)
{
    return BossAttackAt(step.definition.attacks, static_cast<std::size_t>(entry));
}

void StartOnEntry(const BossStep& step, std::int32_t entry, std::uint8_t move)
{
    StartBossAttack(step, entry, move, EntryOf(step, entry).windup);
}

void StartCountedAttack(const BossStep& step, std::int32_t entry, std::uint8_t move)
{
    StartOnEntry(step, entry, move);
    creatures::BossState& state = step.boss.boss;
    state.hitMask = 0;
    // The streak stops at 255 instead of counting past it.
    if (state.kindCounter != 255) ++state.kindCounter;
    state.sinceAttack = 0.0f;
}

void StartTempoAttack(const BossStep& step, std::int32_t entry, std::uint8_t move, float beatSeconds)
{
    // Adding 0.5 before the floor rounds to the nearest beat, with one beat as the least. A
    // `windup` of 1.5 s is 2.25 beats, so 2, and at 0.5 s per beat the step lasts 1 s.
    const float beats = std::max(1.0f, std::floor(EntryOf(step, entry).windup / kTempoBeatSeconds + 0.5f));
    StartBossAttack(step, entry, move, std::max(beats * beatSeconds, kShortestTempoStep));
    step.boss.boss.beatClock = 0.0f;
}

Vector3 GroundPointUnder(const BossStep& step, const Vector3& point)
{
    Vector3 ground = point;
    FindGroundBelow(step, point.x, point.y, point.z, ground.y);
    return ground;
}

void AimLeapAtTargetGround(const ListTerms& t)
{
    AimLeapAt(t.step, GroundPointUnder(t.step, t.m.target));
    t.step.boss.boss.attackClock = 0.0f;
}

void AimLeapAtOwnGround(const BossStep& step)
{
    AimLeapAt(step, GroundPointUnder(step, step.boss.position));
    step.boss.boss.attackClock = 0.0f;
}

bool IsAttackReadySoon(const BossStep& step, std::uint8_t move)
{
    const std::int32_t entry = FindBossAttackEntry(step, move, false);
    // The index is tested first because -1 would read outside the cool-downs.
    return entry >= 0 && step.boss.boss.attackCooldowns[static_cast<std::size_t>(entry)] <= kReadySoonSeconds;
}

void HoldOrdinaryBlow(const BossStep& step)
{
    // Lifts a timer below 0.3 s to 0.3 and leaves a longer one alone.
    step.boss.reloadTimer = std::max(step.boss.reloadTimer, kLeastMeleeCooldown);
}

Vector3 RaisedTarget(const ListTerms& t) { return t.m.target + Vector3{0.0f, 1.0f, 0.0f}; }

bool WithinRange(const BossAttack& entry, float dist) { return entry.min <= dist && dist <= entry.max; }

bool StandsOrSwims(const BossStep& step) { return step.boss.body.onGround != 0 || IsSwimming(step.boss.body); }

float HalfBodyWidth(const BossStep& step) { return step.boss.scale * step.species.width * 0.5f; }

float BodyTall(const BossStep& step) { return step.boss.scale * step.species.height; }

// Comparable with `facing`: an `angle` of 90 gives cos 45°, about 0.707.
float HalfAngleCosine(const BossAttack& entry) { return std::cos(entry.angle * 0.5f * kRadiansPerDegree); }

Vector3 TowardTarget(const ListTerms& t)
{
    if (t.m.dist <= kNearTargetBlocks) return BossFacing(t.step);
    const creatures::Creature& boss = t.step.boss;
    return Vector3{(t.m.target.x - boss.position.x) / t.m.dist, 0.0f, (t.m.target.z - boss.position.z) / t.m.dist};
}

void FaceTargetNow(const ListTerms& t)
{
    creatures::Creature& boss = t.step.boss;
    // The arguments are x then z, so yaw 0 looks along +z, matching the (sin, cos) direction used
    // for `facing`. Writing both the wanted and the current yaw skips any gradual turn.
    boss.targetYaw = std::atan2(t.m.target.x - boss.position.x, t.m.target.z - boss.position.z);
    boss.view.yaw = boss.targetYaw;
}

void WalkBossBody(const BossStep& step, float speed, float forward)
{
    creatures::Creature& boss = step.boss;
    const float walkSpeed = boss.body.walkSpeed;
    const Vector3 before = boss.body.position;
    // The body's own walk speed is replaced for this one move and put back afterwards.
    boss.body.walkSpeed = speed;
    boss.moving = 1;
    Camera facing;
    facing.yaw = boss.Yaw();
    facing.pitch = 0.0f;
    MoveBody(boss.body, step.dt, forward, 0.0f, false, false, facing, step.world);
    boss.body.walkSpeed = walkSpeed;
    // The creature keeps its own position, which must follow the body after the move.
    boss.position = boss.body.position;
    const float moved = std::hypot(boss.body.position.x - before.x, boss.body.position.z - before.z);
    float& held = boss.boss.attackValue;
    // Counts the seconds the boss is held up. At speed 4 and a step of 0.05 s the full way is 0.2
    // blocks, so covering less than 0.06 adds 0.05 s, and a better step resets the count to zero.
    held = moved < step.dt * speed * kHeldProgressShare ? held + step.dt : 0.0f;
}

void StandBossStill(const BossStep& step)
{
    creatures::Creature& boss = step.boss;
    const float walkSpeed = boss.body.walkSpeed;
    SettleBossBody(step);
    boss.body.walkSpeed = walkSpeed;
    boss.moving = 0;
}

void PlayListSound(const BossStep& step, const ListSound& sound)
{
    PlayBossSound(step, sound.id, sound.volume, sound.pitch, sound.maximum);
}

float ClampBetween(float value, float low, float high) { return std::min(std::max(value, low), high); }

}  // namespace game
