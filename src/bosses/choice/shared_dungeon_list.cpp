// The list every dungeon kind without one of its own runs before the generic list (and the
// pirate captain before its own): the muster, the forced collapse, the bombs and volleys,
// the cave-in at a strut, the rush and the forced charge. Then the pirate captain's list.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "audio/sound_types.h"
#include "bosses/choice/candidate_lists.h"
#include "bosses/choice/cave_in_strut.h"
#include "bosses/choice/choice_aims.h"
#include "bosses/choice/kind_lists.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/creature_species.h"

namespace game {
namespace {

using boss_moves::kCharge;
using boss_moves::kCollapse;
using boss_moves::kRush;
using boss_moves::kCaveIn;
using boss_moves::kBomb;
using boss_moves::kSabre;
using boss_moves::kHook;
using boss_moves::kCannons;
using boss_moves::kWhirlpools;
using boss_moves::kMist;

constexpr ListSound kBombSound{audio::kSoundInsectChitter, 1.0f, 1.3f, 50.0f};
constexpr ListSound kRushSound{audio::kSoundInsectChitter, 1.0f, 0.8f, 45.0f};
constexpr float kCollapseReachBlocks = 16.0f;
constexpr float kBombReachPadBlocks = 4.0f;
constexpr std::uint8_t kVolleyStep = 4;
// Between strut searches, in seconds of steps that reach the row.
constexpr float kStrutSearchSeconds = 1.5f;
// Multiplied by the step's length where it is used, so the mist comes about equally often at short
// and long steps: a step of 0.05 s has a chance of 0.0175.
constexpr float kMistChancePerSecond = 0.35f;

// Starts only when the move is forced by name; in ordinary play this row falls through at once.
bool TryCollapse(ListTerms& t)
{
    if (!IsForced(t, "collapse")) return false;
    const std::int32_t e = FindBossAttackEntry(t.step, kCollapse, false);
    // Being forced does not lift these limits: the boss must stand on the ground with the target
    // nearer than 16 blocks.
    if (e < 0 || !t.m.ground || t.m.dist >= kCollapseReachBlocks) return false;
    StartOnEntry(t.step, e, kCollapse);
    return true;
}

// Each dynamite entry of the phase is tried in turn; one with a count of two or more is a
// volley, tried and forced under that name, and starts at its throwing step.
bool TryBombs(ListTerms& t)
{
    const std::vector<BossAttack>& attacks = t.step.definition.attacks;
    for (std::int32_t i = 0; i < t.step.usable; ++i) {
        const BossAttack& entry = BossAttackAt(attacks, static_cast<std::size_t>(i));
        // An entry of a later phase is skipped rather than ending the loop, since usable ones may
        // follow it in the list.
        if (entry.kind != kBomb || entry.from > static_cast<std::int32_t>(t.step.phase)) continue;
        const bool volley = entry.count >= 2;
        const std::string_view name = volley ? "volley" : "bomb";
        // Each entry has its own cooldown, so a volley can be ready while the single bomb still
        // waits, and the other way round.
        const bool ready = t.step.boss.boss.attackCooldowns[static_cast<std::size_t>(i)] <= 0.0f || IsForced(t, name);
        // The pad widens the far end alone: an entry with a range of 5 to 12 throws from 5 to 16
        // blocks. A refused entry moves on to the next, because another may have a range that
        // fits.
        if (!ready || !MatchesForcedAttack(t.selector, name) || !t.m.ground || t.m.dist < entry.min ||
            t.m.dist > entry.max + kBombReachPadBlocks || std::fabs(t.m.dy) > 8.0f || !ChestSeesTarget(t.step, t.m))
            continue;
        StartOnEntry(t.step, i, kBomb);
        // Written to the attack that has just started; a single bomb keeps the step that the start
        // left it.
        if (volley) t.step.boss.attackStep = kVolleyStep;
        PlayListSound(t.step, kBombSound);
        return true;
    }
    return false;
}

// Strikes a strut near the boss to bring the roof down on the target, so two points are stored:
// the strut and the ground under the target.
bool TryCaveIn(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kCaveIn, "cave_in");
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 4.0f) return false;
    creatures::Creature& boss = t.step.boss;
    // The tally field serves here as the countdown to the next strut search. It is a reference, so
    // the lines below change the boss's own state.
    float& wait = boss.boss.attackTally;
    // Counted down before the range test, so the wait also runs while the target is too far and a
    // search can follow at once when it comes near.
    wait -= t.step.dt;
    const BossAttack& entry = EntryOf(t.step, e);
    const bool forced = IsForced(t, "cave_in");
    if (t.m.dist > entry.max || (wait > 0.0f && !forced)) return false;
    // Reset before the search, so a search that finds nothing also waits the full time: with steps
    // of 0.05 s about 30 of them pass before the next.
    wait = kStrutSearchSeconds;
    Vector3 strut;
    if (!FindCaveInStrut(t.step.world, boss.position, entry.max, strut)) {
        if (!forced) return false;
        // A forced cave-in goes ahead without a strut, striking a point two blocks in front of the
        // boss and one block up.
        strut = boss.position + BossFacing(t.step) * 2.0f + Vector3{0.0f, 1.0f, 0.0f};
    }
    StartOnEntry(t.step, e, kCaveIn);
    // The strut goes to the attack aim and the place of the collapse to the leap target; swapping
    // them would bring the roof down at the strut.
    boss.boss.attackAim = strut;
    AimLeapAt(t.step, Vector3{t.m.target.x, GroundPointUnder(t.step, t.m.target).y, t.m.target.z});
    boss.boss.attackClock = 0.0f;
    if (IsBossProbeOn())
        LogPrintf("SONDA jefe: %s golpea un puntal en (%.0f, %.0f, %.0f): derrumbe sobre (%.0f, %.0f, %.0f)",
                  t.step.species.id.c_str(), static_cast<double>(strut.x), static_cast<double>(strut.y),
                  static_cast<double>(strut.z), static_cast<double>(boss.leapTarget.x),
                  static_cast<double>(boss.leapTarget.y), static_cast<double>(boss.leapTarget.z));
    return true;
}

// Unlike the bombs, a forced rush must still keep to its entry's range.
bool TryRush(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kRush, "rush");
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 2.5f || !WithinRange(EntryOf(t.step, e), t.m.dist) ||
        !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kRush);
    PlayListSound(t.step, kRushSound);
    return true;
}

// Ordinary steps never start the charge here; forced, it still needs ground, the entry's range and
// sight of the target.
bool TryForcedCharge(ListTerms& t)
{
    if (!IsForced(t, "charge")) return false;
    const std::int32_t e = FindBossAttackEntry(t.step, kCharge, false);
    if (e < 0 || !t.m.ground || !WithinRange(EntryOf(t.step, e), t.m.dist) || !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kCharge);
    return true;
}

bool TryMist(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kMist, "mist");
    if (e < 0 || !StandsOrSwims(t.step) || t.m.dist > 14.0f || std::fabs(t.m.dy) >= 6.0f) return false;
    // The draw comes after the other tests, so random numbers are used only in steps where the
    // mist could start.
    if (!IsForced(t, "mist") && t.step.creatures.RandomUnit() >= kMistChancePerSecond * t.step.dt) return false;
    StartOnEntry(t.step, e, kMist);
    return true;
}

// Height is not tested, so a target well above or below still counts within 20 blocks.
bool TryWhirlpools(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kWhirlpools, "whirlpools");
    if (e < 0 || !StandsOrSwims(t.step) || t.m.dist > 20.0f) return false;
    StartOnEntry(t.step, e, kWhirlpools);
    return true;
}

bool TryHook(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kHook, "hook");
    if (e < 0 || !StandsOrSwims(t.step)) return false;
    const BossAttack& entry = EntryOf(t.step, e);
    // Forcing swaps the entry's minimum for one block beyond the ordinary reach, so with a reach
    // of 2.5 the hook still needs 3.5 blocks.
    const float least = IsForced(t, "hook") ? t.m.reach + 1.0f : entry.min;
    if (t.m.dist < least || t.m.dist > entry.max || std::fabs(t.m.dy) >= 3.0f || !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kHook);
    return true;
}

// Sight of the target is not asked for, so the cannons can start with a wall between; forcing
// waives only the minimum distance.
bool TryCannons(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kCannons, "cannons");
    if (e < 0 || !StandsOrSwims(t.step)) return false;
    const BossAttack& entry = EntryOf(t.step, e);
    if ((t.m.dist < entry.min && !IsForced(t, "cannons")) || t.m.dist > entry.max || std::fabs(t.m.dy) >= 8.0f)
        return false;
    StartOnEntry(t.step, e, kCannons);
    return true;
}

// Tried even in the air or the water.
bool TrySabre(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kSabre, "sabre");
    // The height limit grows with the body, so a taller boss can strike at a target higher up.
    if (e < 0 || t.m.dist > t.m.reach + 0.6f || std::fabs(t.m.dy) >= BodyTall(t.step) + 1.0f) return false;
    StartOnEntry(t.step, e, kSabre);
    return true;
}

}  // namespace

bool RunSharedDungeonAttackList(BossStep& step, ChoiceMeasures& measures, const BossMoveSelector& selector)
{
    ListTerms t{step, measures, selector};
    // The ordinary blow is held only for a species that has a rush entry; the others keep it while
    // they run this list.
    if (FindBossAttackEntry(step, kRush, false) >= 0) HoldOrdinaryBlow(step);
    // The muster comes first, so a guard due in this phase is called before any attack. A false
    // from the last row lets the caller go on to its next list.
    return TryMuster(t) || TryCollapse(t) || TryBombs(t) || TryCaveIn(t) || TryRush(t) || TryForcedCharge(t);
}

bool RunVanDerMeerList(ListTerms& t)
{
    HoldOrdinaryBlow(t.step);
    // The sabre stands last, so a target at close quarters can still be met with mist or
    // whirlpools when those are ready.
    return TryMist(t) || TryWhirlpools(t) || TryHook(t) || TryCannons(t) || TrySabre(t);
}

}  // namespace game
