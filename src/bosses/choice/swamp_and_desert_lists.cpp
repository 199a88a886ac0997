// The lists of the swamp sorcerer (morkath) and the sun priest (akhen_sun).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bosses/choice/choice_aims.h"
#include "bosses/choice/kind_lists.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

namespace game {
namespace {

using boss_moves::kMuster;
using boss_moves::kOrbs;
using boss_moves::kMudHands;
using boss_moves::kCloud;
using boss_moves::kDrain;
using boss_moves::kKhopesh;
using boss_moves::kSunbeam;
using boss_moves::kWraps;
using boss_moves::kSandstorm;
using boss_moves::kScarabs;

// The highest phase with a bit of its own in the muster mask; later phases share it.
constexpr std::uint32_t kLastMusterPhase = 7;
constexpr std::uint32_t kMostMinions = 6;
constexpr float kScarabsReachBlocks = 20.0f;
constexpr float kSunbeamLeastBlocks = 4.0f;
constexpr float kHighPointShare = 0.95f;

// Forcing lifts the range test alone; the callers still apply their own ground, height and sight
// tests.
bool InRangeOrForced(const ListTerms& t, std::int32_t e, std::string_view name)
{
    return WithinRange(EntryOf(t.step, e), t.m.dist) || IsForced(t, name);
}

}  // namespace

// A summoner calls its guard once in each phase while fewer than six serve it.
bool TryMuster(ListTerms& t)
{
    // Both the shared dungeon list and the sorcerer's list try this row first.
    const std::int32_t e = AnyPhaseMove(t, kMuster, "muster");
    if (e < 0 || !t.m.ground) return false;
    // One bit for each phase: phase 2 gives 4, and phases 7, 8 and 9 all give 128, so they share a
    // single muster.
    const std::uint32_t phaseBit = 1u << std::min(t.step.phase, kLastMusterPhase);
    // The bit is only read here; forcing the move passes a phase that has already mustered.
    if ((t.step.boss.boss.musterMask & phaseBit) != 0 && !IsForced(t, "muster")) return false;
    // This limit also stops a forced muster, so a call cannot begin with six or more already
    // serving.
    if (CountBossMinions(t.step) >= kMostMinions) return false;
    StartOnEntry(t.step, e, kMuster);
    return true;
}

namespace {

bool TryDrain(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kDrain, "drain");
    // Starts only within four fifths of the entry's maximum: with a maximum of 10 the target must
    // be within 8, which leaves it 2 blocks to back away before it passes the maximum.
    if (e < 0 || !t.m.ground || t.m.dist > 0.8f * EntryOf(t.step, e).max || std::fabs(t.m.dy) >= 6.0f ||
        !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kDrain);
    AimLeapAt(t.step, t.m.target);
    return true;
}

bool TryCloud(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kCloud, "cloud");
    if (e < 0 || !t.m.ground) return false;
    // The cloud spreads round the boss, so it is measured by the entry's radius rather than its
    // minimum and maximum, and sight is not needed.
    const bool close = t.m.dist <= EntryOf(t.step, e).radius && std::fabs(t.m.dy) < 3.0f;
    // Forcing waives both the distance and the height, but not the need for ground.
    if (!close && !IsForced(t, "cloud")) return false;
    StartOnEntry(t.step, e, kCloud);
    return true;
}

bool TryMudHands(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kMudHands, "mud_hands");
    if (e < 0 || !t.m.ground || !InRangeOrForced(t, e, "mud_hands") || std::fabs(t.m.dy) >= 3.0f) return false;
    StartOnEntry(t.step, e, kMudHands);
    creatures::Creature& boss = t.step.boss;
    // The ground point goes to the attack aim and the leap aim alike, so both mark the same spot.
    boss.boss.attackAim = GroundPointUnder(t.step, t.m.target);
    AimLeapAt(t.step, boss.boss.attackAim);
    if (IsBossProbeOn())
        LogPrintf("SONDA jefe: %s hunde el bastón en el barro: burbujas en (%.0f, %.0f, %.0f)",
                  t.step.species.id.c_str(), static_cast<double>(boss.boss.attackAim.x),
                  static_cast<double>(boss.boss.attackAim.y), static_cast<double>(boss.boss.attackAim.z));
    return true;
}

// Allows the greatest height difference of the sorcerer's rows, just under 8 blocks, but needs a
// clear view from the chest.
bool TryOrbs(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kOrbs, "orbs");
    if (e < 0 || !t.m.ground || !InRangeOrForced(t, e, "orbs") || std::fabs(t.m.dy) >= 8.0f ||
        !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kOrbs);
    return true;
}

bool TrySandstorm(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kSandstorm, "sandstorm");
    // The radius limits the start, and a forced storm keeps to it as well.
    if (e < 0 || !t.m.ground || t.m.dist > EntryOf(t.step, e).radius || std::fabs(t.m.dy) >= 6.0f) return false;
    StartOnEntry(t.step, e, kSandstorm);
    return true;
}

bool TryScarabs(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kScarabs, "scarabs");
    // Too near means less than one block beyond the ordinary reach, and forcing lifts only that;
    // the 20 blocks hold in either case.
    if (e < 0 || !t.m.ground || (t.m.dist < t.m.reach + 1.0f && !IsForced(t, "scarabs")) ||
        t.m.dist > kScarabsReachBlocks || std::fabs(t.m.dy) >= 4.0f)
        return false;
    StartOnEntry(t.step, e, kScarabs);
    return true;
}

// The beam falls between the boss and the target, at least four blocks out and no farther
// than the entry's radius, on the ground there.
bool TrySunbeam(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kSunbeam, "sunbeam");
    if (e < 0 || !t.m.ground || (t.m.dist < t.m.reach + 2.0f && !IsForced(t, "sunbeam"))) return false;
    const BossAttack& entry = EntryOf(t.step, e);
    creatures::Creature& boss = t.step.boss;
    // Sight is taken from near the top of the body rather than the chest, so a low wall in front
    // of the boss does not hide the target.
    const Vector3 high = boss.position + Vector3{0.0f, BodyTall(t.step) * kHighPointShare, 0.0f};
    if (t.m.dist > entry.radius || std::fabs(t.m.dy) >= 6.0f ||
        !creatures::HasLineOfSight(t.step.world, high, RaisedTarget(t)))
        return false;
    // A target at 10 blocks with a radius of 12 puts the beam on it; a forced beam at 1 block
    // lands 4 out, beyond the target.
    const Vector3 beam = boss.position + TowardTarget(t) * ClampBetween(t.m.dist, kSunbeamLeastBlocks, entry.radius);
    StartOnEntry(t.step, e, kSunbeam);
    // The search for ground begins at the target's height, so the beam settles on the target's
    // floor when the boss stands on another level.
    float ground = t.m.target.y;
    FindGroundBelow(t.step, beam.x, t.m.target.y, beam.z, ground);
    boss.boss.attackAim = Vector3{beam.x, ground, beam.z};
    AimLeapAt(t.step, boss.boss.attackAim);
    return true;
}

bool TryWraps(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kWraps, "wraps");
    if (e < 0 || !t.m.ground) return false;
    const BossAttack& entry = EntryOf(t.step, e);
    // The same rule as the pirate captain's hook: forced wraps ignore the entry's minimum but
    // still keep one block outside the ordinary reach.
    const float least = IsForced(t, "wraps") ? t.m.reach + 1.0f : entry.min;
    if (t.m.dist < least || t.m.dist > entry.max || std::fabs(t.m.dy) >= 3.0f || !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kWraps);
    return true;
}

// Tried even in the air.
bool TryKhopesh(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kKhopesh, "khopesh");
    // The only row of this priest's list with no test for ground, so it can start when the others
    // refuse.
    if (e < 0 || t.m.dist > t.m.reach + 0.8f || std::fabs(t.m.dy) >= BodyTall(t.step) + 1.0f) return false;
    StartOnEntry(t.step, e, kKhopesh);
    return true;
}

}  // namespace

bool RunMorkathList(ListTerms& t)
{
    HoldOrdinaryBlow(t.step);
    // The muster and the drain come ahead of the cloud, so a target standing close meets the cloud
    // only when neither of them can start.
    return TryMuster(t) || TryDrain(t) || TryCloud(t) || TryMudHands(t) || TryOrbs(t);
}

bool RunAkhenSunList(ListTerms& t)
{
    HoldOrdinaryBlow(t.step);
    // Rows that suit a distance come first and the blade last, as the answer to a target within
    // reach when nothing else fits.
    return TrySandstorm(t) || TryScarabs(t) || TrySunbeam(t) || TryWraps(t) || TryKhopesh(t);
}

}  // namespace game
