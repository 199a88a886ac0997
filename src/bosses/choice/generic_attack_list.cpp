/*
 * Picks a boss's next attack by trying candidates in a fixed order; the first whose conditions
 * hold starts its entry and ends the search. The lookup gives a negative index when nothing fits,
 * and the opening moves, beast moves, magnet and charge each look up their own entries. Only when
 * all of those decline is the obstruction time advanced and one close blow chosen, which the
 * ravage, the slam and the swipe then share. What must outlive a step, such as the opening latch,
 * the stalk flag and the obstruction time, is kept in the boss's own state.
 */
#include "bosses/choice/generic_attack_list.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/sound_types.h"
#include "bosses/choice/charge_stun_probe.h"
#include "bosses/choice/choice_aims.h"
#include "bosses/choice/choice_measures.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/block_breaks.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/boss_sound_dust.h"
#include "bosses/state/player_blows.h"
#include "bosses/state/tree_felling.h"
#include "colossal/colossal_query_records.h"
#include "colossal/colossal_runtime.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {
namespace {

using boss_moves::kSwipe;
using boss_moves::kDoubleSwipe;
using boss_moves::kCharge;
using boss_moves::kSlam;
using boss_moves::kRoar;
using boss_moves::kPounce;
using boss_moves::kBreath;
using boss_moves::kHowl;
using boss_moves::kStalk;
using boss_moves::kFrostHowl;
using boss_moves::kMagnet;

constexpr float kLeastMeleeCooldown = 0.3f;
constexpr std::uint32_t kLastMusterPhase = 7;

// A sound of the list: volume, pitch and the farthest it is heard, in blocks.
struct ChoiceSound {
    std::uint16_t id;
    float volume;
    float pitch;
    float maximum;
};
constexpr ChoiceSound kRoarSound{audio::kSoundBeastRoar, 0.7f, 0.5f, 40.0f};
constexpr ChoiceSound kMagnetSound{audio::kSoundGolemClank, 1.0f, 0.4f, 60.0f};
constexpr ChoiceSound kChargeSound{audio::kSoundBeastRoar, 0.8f, 0.5f, 50.0f};
constexpr ChoiceSound kBuiltRavageSound{audio::kSoundBeastRoar, 1.0f, 0.55f, 45.0f};
constexpr ChoiceSound kTreeRavageSound{audio::kSoundBeastRoar, 0.9f, 0.6f, 40.0f};
constexpr ChoiceSound kSlamSound{audio::kSoundBeastRoar, 0.9f, 0.6f, 50.0f};
constexpr ChoiceSound kSwipeSound{audio::kSoundBeastRoar, 0.85f, 0.75f, 35.0f};

// Held up this long in front of an obstacle, the boss tears down what was built in its way.
constexpr float kObstructedBeforeRavage = 1.0f;
constexpr float kBlockedBeforeTree = 0.4f;
constexpr float kBlockedObstructs = 0.3f;
// Held-up time drains at half the rate it builds: 0.8 s gathered takes 1.6 s of free movement to
// fade.
constexpr float kObstructionDecay = 0.5f;

constexpr float kSlamBeatChance = 0.6f;
constexpr float kSlamCloseChance = 0.45f;
// Scaled by the step length, unlike the two chances above, which are rolled whole in each eligible
// step. A step of 0.05 s gives 0.03.
constexpr float kSlamChancePerSecond = 0.6f;
constexpr float kSlamAheadShare = 0.9f;

void Play(const BossStep& step, const ChoiceSound& sound)
{
    PlayBossSound(step, sound.id, sound.volume, sound.pitch, sound.maximum);
}

// Callers rule out a negative index first; the cast would turn -1 into a huge one.
const BossAttack& Entry(const BossStep& step, std::int32_t index)
{
    return BossAttackAt(step.definition.attacks, static_cast<std::size_t>(index));
}

void Start(const BossStep& step, std::int32_t entry, std::uint8_t move)
{
    StartBossAttack(step, entry, move, Entry(step, entry).windup);
}

// The entry's own move (a swipe or a double swipe), with the swing lasting its first step.
void StartBlow(const BossStep& step, std::int32_t entry)
{
    Start(step, entry, Entry(step, entry).kind);
    step.boss.swingTime = step.boss.attackDuration;
}

bool InRange(const BossAttack& entry, float dist) { return entry.min <= dist && dist <= entry.max; }

Vector3 BlockCentre(const Vector3i& block)
{
    // Block (3, 64, -2) gives (3.5, 64.5, -1.5).
    return Vector3{static_cast<float>(block.x) + 0.5f, static_cast<float>(block.y) + 0.5f,
                   static_cast<float>(block.z) + 0.5f};
}

// A boss on a forge's working floor slams to the forge's beat, timed by the session clock.
bool BossStandsInForge(const BossStep& step, double& clock)
{
    // Written before the query, so the caller has the clock even when the answer is false.
    clock = step.creatures.sessionClock;
    ForgeHazardState forge;
    return ForgeHazardsAt(step.world, step.boss.position, step.creatures.sessionClock, forge) && forge.inside != 0;
}

bool TryOpening(BossStep& step)
{
    creatures::BossState& state = step.boss.boss;
    // The latch is shared with the frost howl: whichever of the two starts first uses up the one
    // opening.
    if (state.attackOnce != 0) return false;
    // A boss with both a roar and a frost howl opens with the roar only.
    if (const std::int32_t roar = FindBossAttackEntry(step, kRoar, true); roar >= 0) {
        state.attackOnce = 1;
        Start(step, roar, kRoar);
        Play(step, kRoarSound);
        return true;
    }
    return false;
}

bool TryFrostHowl(BossStep& step)
{
    creatures::BossState& state = step.boss.boss;
    const std::int32_t howl = FindBossAttackEntry(step, kFrostHowl, true);
    if (howl < 0 || state.attackOnce != 0) return false;
    state.attackOnce = 1;
    Start(step, howl, kFrostHowl);
    return true;
}

bool TryHowl(BossStep& step, const ChoiceMeasures& m)
{
    creatures::BossState& state = step.boss.boss;
    const std::int32_t howl = FindBossAttackEntry(step, kHowl, true);
    // One bit per phase, with phase 7 and later sharing bit 7: phase 2 tests 4, phase 9 tests 128.
    // The mask is only read here; starting the howl does not set the bit in this function.
    const std::uint32_t phaseBit = 1u << std::min(step.phase, kLastMusterPhase);
    if (howl < 0 || !m.ground || (state.musterMask & phaseBit) != 0 || CountBossMinions(step) != 0) return false;
    Start(step, howl, kHowl);
    // Lets a stalk follow at its full range again, as after a breath or a pounce.
    state.stalkDone = 0;
    return true;
}

// Stalk, breath and pounce: a stalk follows another only when the target is close and
// neither of the other two is ready.
bool TryBeastMoves(BossStep& step, ChoiceMeasures& m)
{
    creatures::BossState& state = step.boss.boss;
    const std::int32_t stalk = FindBossAttackEntry(step, kStalk, true);
    const std::int32_t breath = FindBossAttackEntry(step, kBreath, true);
    const std::int32_t pounce = FindBossAttackEntry(step, kPounce, true);
    // The stalk may begin up to 8 blocks beyond its entry's maximum. Once the flag is set, a
    // repeat needs the target within reach plus 2 and both other lookups empty, so an unready
    // breath or pounce does not leave the boss idle up close.
    if (stalk >= 0 && m.ground && m.dist <= Entry(step, stalk).max + 8.0f &&
        (state.stalkDone == 0 || (m.dist < m.reach + 2.0f && pounce < 0 && breath < 0))) {
        StartStalk(step, stalk);
        return true;
    }
    if (breath >= 0 && m.ground && std::fabs(m.dy) < 3.0f) {
        const float origin = AttackPointDistance(step);
        // The band is measured around the point the breath leaves from. With that point 3 blocks
        // out and a radius of 4, the target must be between 1.5 and 6.4 blocks away.
        if (m.dist >= 0.5f * origin && m.dist <= origin + 0.85f * Entry(step, breath).radius &&
            ChestSeesTarget(step, m)) {
            Start(step, breath, kBreath);
            state.stalkDone = 0;
            return true;
        }
    }
    if (pounce >= 0 && m.ground && std::fabs(m.dy) < 2.5f && InRange(Entry(step, pounce), m.dist) &&
        ChestSeesTarget(step, m)) {
        Start(step, pounce, kPounce);
        state.stalkDone = 0;
        return true;
    }
    return false;
}

bool TryMagnet(BossStep& step, ChoiceMeasures& m)
{
    const std::int32_t magnet = FindBossAttackEntry(step, kMagnet, true);
    // The sight test stands last, here and in the charge, so it is asked only once distance and
    // height fit.
    if (magnet < 0 || !m.ground || !InRange(Entry(step, magnet), m.dist) || std::fabs(m.dy) >= 6.0f ||
        !ChestSeesTarget(step, m))
        return false;
    Start(step, magnet, kMagnet);
    Play(step, kMagnetSound);
    return true;
}

bool TryCharge(BossStep& step, ChoiceMeasures& m)
{
    const std::int32_t charge = FindBossAttackEntry(step, kCharge, true);
    if (charge < 0 || !m.ground || !InRange(Entry(step, charge), m.dist) || std::fabs(m.dy) >= 4.0f ||
        !ChestSeesTarget(step, m))
        return false;
    Start(step, charge, kCharge);
    // Asked only after a charge has started, because the stun applies to that charge.
    if (TakeChargeStun(ProcessChargeStunLatch())) StunChargeAtOnce(step, charge);
    if (step.species.dungeon == 0) Play(step, kChargeSound);
    return true;
}

// How long the boss has been held up in front of an obstacle or below its target.
void CountObstruction(BossStep& step, ChoiceMeasures& m)
{
    const creatures::Creature& boss = step.boss;
    float& obstructed = step.boss.boss.obstructedTime;
    const bool nearAndHidden = m.dist <= m.reach + 1.5f && !ChestSeesTarget(step, m);
    // The target stands more than a block above the boss's head: with scale 1.5 and height 2,
    // above 4 blocks.
    const bool below = m.dy > boss.scale * step.species.height + 1.0f && m.dist < m.reach + 2.0f;
    if (m.blocked > kBlockedObstructs || nearAndHidden || below) {
        obstructed += step.dt;
    } else {
        obstructed = std::max(0.0f, obstructed - kObstructionDecay * step.dt);
    }
}

// The close blow: the double swipe when the boss has one (and none while it cools down),
// else the swipe.
std::int32_t ChooseBlow(const BossStep& step)
{
    // Looked up regardless of cooldown, so that a double swipe still cooling gives -1 instead of
    // falling through to the swipe.
    const std::int32_t doubleSwipe = FindBossAttackEntry(step, kDoubleSwipe, false);
    if (doubleSwipe >= 0)
        return step.boss.boss.attackCooldowns[static_cast<std::size_t>(doubleSwipe)] <= 0.0f ? doubleSwipe : -1;
    return FindBossAttackEntry(step, kSwipe, true);
}

bool TryRavage(BossStep& step, const ChoiceMeasures& m, std::int32_t blow)
{
    // A ravage is the close blow with a block as its target, so it waits for that blow. The
    // obstruction time is kept meanwhile and can trigger it as soon as the blow is ready.
    if (!step.definition.ravage || blow < 0) return false;
    creatures::BossState& state = step.boss.boss;
    Vector3i block;
    if (state.obstructedTime > kObstructedBeforeRavage &&
        FindNearestBuiltBlock(step, m.target + Vector3{0.0f, 0.5f, 0.0f}, block)) {
        StartBlow(step, blow);
        state.builtTarget = 1;
        state.blockTarget = BlockCentre(block);
        // The next ravage of built blocks needs more than another full second of obstruction; the
        // tree branch below neither reads nor resets this time.
        state.obstructedTime = 0.0f;
        Play(step, kBuiltRavageSound);
        return true;
    }
    if (m.blocked > kBlockedBeforeTree && FindTreeTrunkAhead(step, block)) {
        StartBlow(step, blow);
        state.treeTarget = 1;
        state.blockTarget = BlockCentre(block);
        Play(step, kTreeRavageSound);
        return true;
    }
    return false;
}

bool TrySlam(BossStep& step, const ChoiceMeasures& m, std::int32_t blow)
{
    const std::int32_t slam = FindBossAttackEntry(step, kSlam, true);
    if (slam < 0) return false;
    const BossAttack& entry = Entry(step, slam);
    double clock = 0.0;
    const bool inForge = BossStandsInForge(step, clock);
    const std::int32_t beat = SlamBeat(inForge, clock, entry.windup, step.dt);
    // Off the beat the slam is refused outright. The distance limit is strict: reach 4 and radius
    // 3 allow anything under 5 blocks, not 5 itself.
    if (!m.ground || beat == 0 || m.reach * 0.5f + entry.radius <= m.dist || std::fabs(m.dy) >= 2.5f) return false;
    const float r = step.creatures.RandomUnit();
    // On the beat the odds are fixed. Outside a forge, a target within reach while a blow is ready
    // gives 0.45 per step, about 0.83 over three such steps; otherwise the odds follow the step
    // length, so the slam comes rarely.
    const bool fires = beat == 1                            ? r < kSlamBeatChance
                       : (m.dist <= m.reach && blow >= 0) ? r < kSlamCloseChance
                                                          : r < kSlamChancePerSecond * step.dt;
    if (!fires) return false;
    if (beat == 1 && IsBossProbeOn())
        LogPrintf("SONDA jefe: %s: el mazazo al compás de la Forja (el reloj %.2f s; cae con el martinete)",
                  step.species.id.c_str(), clock);
    Start(step, slam, kSlam);
    const creatures::Creature& boss = step.boss;
    // The slam lands ahead of the boss along its facing, not on the target: scale 2 and width 1.5
    // put it 2.7 blocks out.
    AimLeapAt(step, boss.position + BossFacing(step) * (kSlamAheadShare * boss.scale * step.species.width));
    Play(step, kSlamSound);
    return true;
}

bool TrySwipe(BossStep& step, const ChoiceMeasures& m, std::int32_t blow)
{
    // No ground test here, unlike the slam: height is bounded only by the body plus 1.5 blocks.
    if (blow < 0 || m.dist > m.reach || std::fabs(m.dy) >= step.boss.scale * step.species.height + 1.5f) return false;
    StartBlow(step, blow);
    if (step.species.dungeon == 0) Play(step, kSwipeSound);
    return true;
}

}  // namespace

bool RunGenericAttackList(BossStep& step, ChoiceMeasures& measures)
{
    if (TryOpening(step)) return true;
    // Any pounce entry counts, even one cooling down. Keeping the reload timer at 0.3 or more
    // holds back the ordinary creature blow while this list decides.
    if (FindBossAttackEntry(step, kPounce, false) >= 0)
        step.boss.reloadTimer = std::max(step.boss.reloadTimer, kLeastMeleeCooldown);
    if (TryFrostHowl(step) || TryHowl(step, measures) || TryBeastMoves(step, measures) ||
        TryMagnet(step, measures) || TryCharge(step, measures))
        return true;
    // Must come before the ravage, which reads the time counted here.
    CountObstruction(step, measures);
    const std::int32_t blow = ChooseBlow(step);
    return TryRavage(step, measures, blow) || TrySlam(step, measures, blow) || TrySwipe(step, measures, blow);
}

}  // namespace game
