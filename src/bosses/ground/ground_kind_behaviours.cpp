// What some boss kinds do in every step, whatever attack runs: follow the target's height,
// puff sulphur, keep a tempo, break their way through walls, remember their health and
// measure how still the target stands.
#include "bosses/ground/ground_kind_behaviours.h"

#include <algorithm>
#include <cmath>

#include "bosses/geometry/arena_frame.h"
#include "bosses/breaking/boss_breakers.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/ground/ring_breaking.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/boss_step.h"
#include "bosses/state/poison_cloud.h"
#include "core/log.h"
#include "creatures/ai/species_geometry.h"
#include "creatures/world/creature_world.h"
#include "models/pose/motion_math.h"
#include "world/body_movement.h"

namespace game {
namespace {

using namespace boss_kinds;
using namespace boss_moves;
using creatures::BossState;
using creatures::Creature;

constexpr float kBeatWrap = 4096.0f;
constexpr float kHeightFollowRate = 8.0f;
constexpr float kHeightFollowGain = 2.0f;
constexpr float kHeightFollowMost = 2.5f;  // blocks per second up or down
constexpr float kHeightFollowAim = 0.15f;  // just above the target's feet
constexpr float kPuffSeconds = 1.0f;
constexpr float kChargingFactor = 2.0f;  // a charge or a drill breaks twice as wide
constexpr float kSampleSeconds = 0.5f;
constexpr float kStillSpeed = 1.5f;      // blocks per second: below this the target stands still
constexpr float kTempoChangeTolerance = 0.01f;

bool Chasing(const Creature& boss) { return boss.chaseTimer > 0.0f; }

// Kind 3: a swimming boss rises and sinks with its target.
void FollowTargetHeight(BossStep& step, const Vector3& target)
{
    Creature& boss = step.boss;
    if (!IsSwimming(boss.body)) return;
    const float wanted = std::clamp(kHeightFollowGain * (target.y + kHeightFollowAim - boss.position.y),
                                    -kHeightFollowMost, kHeightFollowMost);
    boss.body.velocity.y = ExpApproach(boss.body.velocity.y, wanted, kHeightFollowRate, step.dt);
}

// Kind 8: its sulphur cloud touches the players once a second, outside its own cloud attack.
void SulphurPuffs(BossStep& step)
{
    Creature& boss = step.boss;
    const std::int32_t cloud = FindBossAttackEntry(step, kCloud, false);
    if (cloud < 0 || InAttackSteps(boss, kCloud, 1, 1)) return;
    boss.boss.kindClock -= step.dt;
    if (boss.boss.kindClock > 0.0f) return;
    boss.boss.kindClock = kPuffSeconds;
    PoisonCloudPuff(step, step.definition.attacks[static_cast<std::size_t>(cloud)]);
}

// Kind 17: the carillon's beats, a tighter tempo once its tempo attack is allowed.
bool KeepTempo(BossStep& step)
{
    Creature& boss = step.boss;
    const float period = creatures::SegmentSpacing(step.species, step.life);
    const bool beat = AdvanceBeatClock(boss.boss.beatClock, step.dt / period);
    const float last = boss.boss.lastBeatPeriod;
    if (IsBossProbeOn() && boss.boss.bossEngaged != 0 && last > 0.0f && std::fabs(last - period) > kTempoChangeTolerance) {
        LogPrintf("SONDA jefe: %s: su compás pasa a %.0f ppm (un tic cada %.2f s)", step.species.id.c_str(),
                  static_cast<double>(60.0f / period), static_cast<double>(period));
    }
    boss.boss.lastBeatPeriod = period;
    return beat;
}

void BreakWhileChasing(BossStep& step, bool breaking, float factor)
{
    if (step.definition.breakRoom)
        BreakBlocksAroundBody(step.creatures, step.boss, step.species, step.world, step.dt, breaking, factor > 1.0f);
}

// Kinds 19 and 20: poseidon and the dwarf king break what stands in front of them; the
// king's drill breaks twice as wide and his digging breaks nothing.
void BreakAhead(BossStep& step)
{
    const Creature& boss = step.boss;
    const bool king = step.species.dungeon == kReyEnano;
    const bool digging = king && InAttackSteps(boss, kExcavate, 1, 2);
    const bool drilling = king && InAttackSteps(boss, kDrillCharge, 1, 1);
    BreakWhileChasing(step, Chasing(boss) && !digging && (boss.moving != 0 || drilling),
                      drilling ? kChargingFactor : 1.0f);
}

// Kinds 24 to 26: the behemoth's charges break twice as wide.
void BreakAheadCharging(BossStep& step)
{
    const Creature& boss = step.boss;
    const bool charging =
        step.species.dungeon == kBehemoth && (InAttackSteps(boss, kMagmaCharge, 1, 1) || InAttackSteps(boss, kTearArena, 1, 1));
    BreakWhileChasing(step, Chasing(boss) && (boss.moving != 0 || charging), charging ? kChargingFactor : 1.0f);
}

// Kind 30: the demiurgo samples its target every half second and counts how long it stands still.
void MeasureTargetStillness(BossStep& step, const Vector3& target)
{
    BossState& state = step.boss.boss;
    state.targetSampleWait -= step.dt;
    if (state.targetSampleWait <= 0.0f) {
        state.targetSpeed = 2.0f * std::hypot(target.x - state.targetSample.x, target.z - state.targetSample.z);
        state.targetSample = target;
        state.targetSampleWait = kSampleSeconds;
    }
    state.kindClock = Chasing(step.boss) && state.targetSpeed < kStillSpeed ? state.kindClock + step.dt : 0.0f;
}

}  // namespace

bool AdvanceBeatClock(float& clock, float beats)
{
    const float before = std::floor(clock);
    clock += beats;
    if (clock >= kBeatWrap) clock -= kBeatWrap;
    return std::floor(clock) != before;
}

bool RunKindBehaviours(BossStep& step, const Vector3& target)
{
    Creature& boss = step.boss;
    const std::uint8_t kind = step.species.dungeon;
    bool beat = false;
    if (kind == kVanDerMeer) FollowTargetHeight(step, target);
    if (kind == kMorkath) SulphurPuffs(step);
    if (kind == kVorgrath && step.definition.breakRoom) {
        BreakBlocksAlongBody(step.creatures, boss, step.species, step.world, step.dt,
                        Chasing(boss) && !InAttackSteps(boss, kAwaken, 0, 0), 1.0f);
    }
    if (kind == kCarillon) beat = KeepTempo(step);
    if (kind == kPoseidon || kind == kReyEnano) BreakAhead(step);
    if (kind == kOuroboros) BreakRingWay(step);
    if (kind >= kThorkael && kind <= kBehemoth) BreakAheadCharging(step);
    if (kind == kAnkhor) beat = AdvanceBeatClock(boss.boss.beatClock, step.dt);
    if (kind == kOuroboros) FindBossArena(boss, step.species, step.world);
    if (kind == kGolemOrigen || kind == kDemiurgo) BreakWhileChasing(step, Chasing(boss) && boss.moving != 0, 1.0f);
    if (kind == kGolemOrigen && boss.boss.healthMark <= 0.0f) boss.boss.healthMark = boss.stats.health;
    if (kind == kDemiurgo) MeasureTargetStillness(step, target);
    return beat;
}

}  // namespace game
