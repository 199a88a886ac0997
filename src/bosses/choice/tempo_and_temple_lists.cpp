// The lists of the bell carillon and the ankhor (which choose only on their beats), the blood
// priestess (kharra), the sea lord (poseidon) and the dwarf king (rey_enano).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bosses/choice/choice_aims.h"
#include "bosses/choice/kind_lists.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "creatures/ai/species_geometry.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

namespace game {
namespace {

using boss_moves::kToll;
using boss_moves::kAmethystStaff;
using boss_moves::kTempo;
using boss_moves::kBloodOrbs;
using boss_moves::kBloodCircle;
using boss_moves::kSacrifice;
using boss_moves::kRedCore;
using boss_moves::kSolarTrident;
using boss_moves::kStatuePose;
using boss_moves::kGoldenRays;
using boss_moves::kCrushingWhirlpools;
using boss_moves::kDrillCharge;
using boss_moves::kExcavate;
using boss_moves::kShrapnel;
using boss_moves::kSeismicWaves;
using boss_moves::kMagmaFists;
using boss_moves::kHeartbeat;
using boss_moves::kBasaltRise;
using boss_moves::kLavaFissures;

// At this share of life or less the sacrifice is refused, even when it is forced.
constexpr float kSacrificeLeastLife = 0.12f;
constexpr float kLeapLeastForward = 3.0f;
// Must stay above the least forward distance: it keeps the upper bound of the clamp in the leap
// plan over the lower one, as std::clamp requires, even for an entry with a tiny maximum.
constexpr float kLeapLeastReach = 3.5f;
constexpr float kLeapMostSide = 3.0f;

// The carillon's beat: 0.5 s once its tempo attack is allowed, else 2/3 s.
float BeatSeconds(const BossStep& step) { return creatures::SegmentSpacing(step.species, step.life); }

// The opening toll is offered once per creature, whether or not it starts.
bool TryOpeningToll(ListTerms& t)
{
    // Spends the engaged flag before the entry is looked up, so a species without a toll does not
    // search for it on each beat.
    creatures::BossState& state = t.step.boss.boss;
    if (state.bossEngaged != 0) return false;
    state.bossEngaged = 1;
    const std::int32_t e = AnyPhaseMove(t, kToll, "toll");
    if (e < 0) return false;
    // Read once and handed to the attack, so the attack and the log line show the same beat: 0.5 s
    // is 120 a minute, 2/3 s is 90.
    const float beat = BeatSeconds(t.step);
    StartTempoAttack(t.step, e, kToll, beat);
    if (IsBossProbeOn())
        LogPrintf("SONDA jefe: %s despierta a la hora en punto: su compás, a %.0f ppm (un tic cada %.2f s)",
                  t.step.species.id.c_str(), static_cast<double>(60.0f / beat), static_cast<double>(beat));
    return true;
}

// Serves both the tempo attack and the later tolls, which differ only in move and name.
bool TryTempoBlow(ListTerms& t, std::uint8_t move, std::string_view name)
{
    const std::int32_t e = PhaseMove(t, move, name);
    // Reaches one block past the entry's radius, so a radius of 5 starts at 6 blocks. Forcing does
    // not widen it, and sight is not asked for.
    if (e < 0 || !t.m.ground || t.m.dist > EntryOf(t.step, e).radius + 1.0f || std::fabs(t.m.dy) >= 3.0f) return false;
    StartTempoAttack(t.step, e, move, BeatSeconds(t.step));
    return true;
}

bool TryAmethystStaff(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kAmethystStaff, "amethyst_staff");
    if (e < 0 || !t.m.ground) return false;
    const BossAttack& entry = EntryOf(t.step, e);
    // Forcing lifts the minimum alone; maximum, height and sight still apply.
    if ((t.m.dist < entry.min && !IsForced(t, "amethyst_staff")) || t.m.dist > entry.max ||
        std::fabs(t.m.dy) >= 4.0f || !ChestSeesTarget(t.step, t.m))
        return false;
    StartTempoAttack(t.step, e, kAmethystStaff, BeatSeconds(t.step));
    return true;
}

// Tests neither height nor sight, so the core can start against a target behind a wall within 30
// blocks.
bool TryRedCore(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kRedCore, "red_core");
    if (e < 0 || !t.m.ground || t.m.dist > 30.0f) return false;
    StartOnEntry(t.step, e, kRedCore);
    return true;
}

// The sacrifice charges the aura just before the blood attacks come back.
bool TrySacrifice(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kSacrifice, "sacrifice");
    const creatures::BossState& state = t.step.boss.boss;
    // Either sign of an aura refuses the row, so a second sacrifice cannot start while the first
    // one's aura lasts. These tests hold for a forced sacrifice too.
    if (e < 0 || !t.m.ground || state.auraTime > 0.0f || state.auraOn != 0 || t.step.life <= kSacrificeLeastLife ||
        t.m.dist > 20.0f)
        return false;
    // One of the two blood attacks being nearly ready is enough. If both are far from ready the
    // row waits, so that the aura is not spent with nothing to follow it.
    if (!IsAttackReadySoon(t.step, kBloodCircle) && !IsAttackReadySoon(t.step, kBloodOrbs) &&
        !IsForced(t, "sacrifice"))
        return false;
    StartOnEntry(t.step, e, kSacrifice);
    return true;
}

bool TryBloodCircle(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kBloodCircle, "blood_circle");
    if (e < 0 || !t.m.ground) return false;
    const BossAttack& entry = EntryOf(t.step, e);
    // The circle is laid round the target, so the start depends on the entry's maximum; the radius
    // tells how wide it is.
    if (t.m.dist > entry.max || std::fabs(t.m.dy) >= 4.0f || !ChestSeesTarget(t.step, t.m)) return false;
    StartOnEntry(t.step, e, kBloodCircle);
    // Must come before the log line, which prints the leap target as the circle's centre.
    AimLeapAtTargetGround(t);
    const creatures::Creature& boss = t.step.boss;
    if (IsBossProbeOn())
        LogPrintf("SONDA jefe: %s traza el círculo de sangre alrededor de (%.0f, %.0f, %.0f) (%.1f bloques; un "
                  "jugador a %.1f)%s",
                  t.step.species.id.c_str(), static_cast<double>(boss.leapTarget.x),
                  static_cast<double>(boss.leapTarget.y), static_cast<double>(boss.leapTarget.z),
                  static_cast<double>(entry.radius), static_cast<double>(t.m.dist),
                  boss.boss.auraTime > 0.0f ? " con el aura de su sacrificio" : "");
    return true;
}

bool TryBloodOrbs(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kBloodOrbs, "blood_orbs");
    // A forced volley of orbs still keeps to the entry's range, its height limit and a clear view.
    if (e < 0 || !t.m.ground || !WithinRange(EntryOf(t.step, e), t.m.dist) || std::fabs(t.m.dy) >= 6.0f ||
        !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kBloodOrbs);
    AimLeapAtTargetGround(t);
    return true;
}

bool TryWhirlpoolsAround(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kCrushingWhirlpools, "crushing_whirlpools");
    // The boss may stand or swim here, as in the rest of the sea lord's rows, so his list also
    // works in water.
    if (e < 0 || !StandsOrSwims(t.step) || t.m.dist > 32.0f || std::fabs(t.m.dy) >= 6.0f) return false;
    StartOnEntry(t.step, e, kCrushingWhirlpools);
    return true;
}

bool TryGoldenRays(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kGoldenRays, "golden_rays");
    // The near limit is a fixed 4 blocks, waived by forcing, and the far one is the entry's
    // radius.
    if (e < 0 || !StandsOrSwims(t.step) || (t.m.dist < 4.0f && !IsForced(t, "golden_rays")) ||
        t.m.dist > EntryOf(t.step, e).radius || std::fabs(t.m.dy) >= 4.0f || !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kGoldenRays);
    return true;
}

// Height and sight do not matter for the pose, only that the target is within 30 blocks.
bool TryStatuePose(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kStatuePose, "statue_pose");
    if (e < 0 || !StandsOrSwims(t.step) || t.m.dist > 30.0f) return false;
    StartOnEntry(t.step, e, kStatuePose);
    return true;
}

bool TrySolarTrident(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kSolarTrident, "solar_trident");
    if (e < 0 || !StandsOrSwims(t.step) || std::fabs(t.m.dy) >= 6.0f) return false;
    const BossAttack& entry = EntryOf(t.step, e);
    // The leap covers up to the maximum and part of the blow's radius bridges the rest: a maximum
    // of 10 and a radius of 5 allow a start from 13 blocks.
    if (t.m.dist > 0.6f * entry.radius + entry.max && !IsForced(t, "solar_trident")) return false;
    StartOnEntry(t.step, e, kSolarTrident);
    // Takes the entry's maximum as the limit, so a trident forced from far away leaps only that
    // far and lands short of the target.
    PlanBossLeap(t.step, t.m.target, entry.max);
    return true;
}

bool TrySeismicWaves(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kSeismicWaves, "seismic_waves");
    // The waves need a nearly level target in plain view within the entry's radius, and forcing
    // lifts none of this.
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 3.0f || t.m.dist > EntryOf(t.step, e).radius ||
        !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kSeismicWaves);
    return true;
}

bool TryShrapnel(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kShrapnel, "shrapnel");
    if (e < 0 || !t.m.ground) return false;
    const BossAttack& entry = EntryOf(t.step, e);
    if ((t.m.dist < entry.min && !IsForced(t, "shrapnel")) || t.m.dist > entry.max || std::fabs(t.m.dy) >= 8.0f ||
        !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kShrapnel);
    // The marks lie round the ground under the target, not round its body, so a target in the air
    // does not raise them.
    AimLeapAt(t.step, GroundPointUnder(t.step, t.m.target));
    const creatures::Creature& boss = t.step.boss;
    if (IsBossProbeOn())
        LogPrintf("SONDA jefe: %s apunta la metralla: %u marcas rojas alrededor de (%.0f, %.0f, %.0f) (un jugador a "
                  "%.1f bloques)",
                  t.step.species.id.c_str(), std::clamp(entry.count, 1u, 12u), static_cast<double>(boss.leapTarget.x),
                  static_cast<double>(boss.leapTarget.y), static_cast<double>(boss.leapTarget.z),
                  static_cast<double>(t.m.dist));
    return true;
}

bool TryExcavate(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kExcavate, "excavate");
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 4.0f) return false;
    const BossAttack& entry = EntryOf(t.step, e);
    // Sight is not tested, so the dwarf king can dig toward a target behind a wall.
    if ((t.m.dist < entry.min && !IsForced(t, "excavate")) || t.m.dist > entry.max) return false;
    StartOnEntry(t.step, e, kExcavate);
    return true;
}

bool TryDrillCharge(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kDrillCharge, "drill_charge");
    // The charge runs along the ground, hence the small height limit and the clear view; forcing
    // does not waive the range.
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 3.0f || !WithinRange(EntryOf(t.step, e), t.m.dist) ||
        !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kDrillCharge);
    return true;
}

bool TryLavaFissures(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kLavaFissures, "lava_fissures");
    // The fissures open from below, so no view of the target is needed.
    if (e < 0 || !t.m.ground || t.m.dist > 28.0f || std::fabs(t.m.dy) >= 5.0f) return false;
    StartOnEntry(t.step, e, kLavaFissures);
    AimLeapAt(t.step, GroundPointUnder(t.step, t.m.target));
    return true;
}

bool TryBasaltRise(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kBasaltRise, "basalt_rise");
    // Of the ankhor's four rows, this one and the fists ask for a clear view from the chest.
    if (e < 0 || !t.m.ground || t.m.dist > 30.0f || std::fabs(t.m.dy) >= 4.0f || !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kBasaltRise);
    return true;
}

bool TryHeartbeat(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kHeartbeat, "heartbeat");
    // Forcing waives the radius but not the height, so a target 3 or more blocks above or below
    // still stops it.
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 3.0f ||
        (t.m.dist > EntryOf(t.step, e).radius && !IsForced(t, "heartbeat")))
        return false;
    StartOnEntry(t.step, e, kHeartbeat);
    return true;
}

bool TryMagmaFists(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kMagmaFists, "magma_fists");
    // Starts up to one block outside the entry's radius; forcing lifts that limit but still needs
    // sight of the target.
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 4.0f ||
        (t.m.dist > EntryOf(t.step, e).radius + 1.0f && !IsForced(t, "magma_fists")) || !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kMagmaFists);
    return true;
}

}  // namespace

// Splits the way to the target into a part ahead of the boss and a part to its side, limits each,
// then traces the result against the walls.
void PlanBossLeap(const BossStep& step, const Vector3& target, float maximum)
{
    const creatures::Creature& boss = step.boss;
    const float yaw = boss.Yaw();
    // Yaw 0 looks along +z, with +x as the side direction; both are unit vectors at right angles,
    // so the products below give distances in blocks.
    const Vector3 facing{std::sin(yaw), 0.0f, std::cos(yaw)};
    const Vector3 right{std::cos(yaw), 0.0f, -std::sin(yaw)};
    const float dx = target.x - boss.position.x;
    const float dz = target.z - boss.position.z;
    // A target 9 blocks ahead and 5 to the side with a maximum of 7 gives a leap of 7 ahead and 3
    // to the side. One behind the boss gives a negative value, raised to 3, so the leap always
    // goes forward.
    const float forward = std::clamp(dx * facing.x + dz * facing.z, kLeapLeastForward, std::max(maximum, kLeapLeastReach));
    const float side = std::clamp(dx * right.x + dz * right.z, -kLeapMostSide, kLeapMostSide);
    const Vector3 goal = boss.position + facing * forward + right * side;
    // A wall on the straight path shortens the leap, which can then fall under the least forward
    // distance.
    Vector3 landing = creatures::TraceWalkXZ(step.world, boss.position, goal);
    // The landing takes the boss's height first and is then set on the ground there, whatever
    // height the target has.
    landing.y = boss.position.y;
    FindGroundBelow(step, landing.x, boss.position.y, landing.z, landing.y);
    AimLeapAt(step, landing);
}

bool RunCarillonList(ListTerms& t, bool beat)
{
    // Off the beat the list leaves before the ordinary blow is held, and a forced move waits for
    // the beat too.
    if (!beat) return false;
    HoldOrdinaryBlow(t.step);
    // The toll appears twice: first as the single opening one, and last as an ordinary attack
    // bound by its range.
    return TryOpeningToll(t) || TryTempoBlow(t, kTempo, "tempo") || TryAmethystStaff(t) ||
           TryTempoBlow(t, kToll, "toll");
}

bool RunKharraList(ListTerms& t)
{
    HoldOrdinaryBlow(t.step);
    // The sacrifice must stand ahead of the circle and the orbs: if either started first, its aura
    // would come too late for that attack.
    return TryRedCore(t) || TrySacrifice(t) || TryBloodCircle(t) || TryBloodOrbs(t);
}

bool RunPoseidonList(ListTerms& t)
{
    HoldOrdinaryBlow(t.step);
    // The trident stands last, so he leaps at the target only when none of the ranged rows can
    // start.
    return TryWhirlpoolsAround(t) || TryGoldenRays(t) || TryStatuePose(t) || TrySolarTrident(t);
}

bool RunReyEnanoList(ListTerms& t)
{
    HoldOrdinaryBlow(t.step);
    // The waves come first and take a near, level target in view; the later rows answer when the
    // waves are not ready or do not fit.
    return TrySeismicWaves(t) || TryShrapnel(t) || TryExcavate(t) || TryDrillCharge(t);
}

bool RunAnkhorList(ListTerms& t, bool wholeSecond)
{
    // Any forced move opens the list in each step, not just one of the ankhor's own, which differs
    // from the carillon's strict beat.
    if (!wholeSecond && t.selector.forced.empty()) return false;
    HoldOrdinaryBlow(t.step);
    return TryLavaFissures(t) || TryBasaltRise(t) || TryHeartbeat(t) || TryMagmaFists(t);
}

}  // namespace game
