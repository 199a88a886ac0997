// The six-winged boss wakes with a roar, circles 16 blocks round its nearest player and, after
// a pause of 1.5 to 2.5 s, opens the ground outside a safe circle, flares a supernova behind
// three crystals (once per phase), sends star waves along the ground, or sweeps its ether
// breath across the player's spot. While it flies it breaks its room in its way.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "bosses/flying/aethelgard_steps.h"
#include "bosses/flying/celestial_terms.h"
#include "bosses/flying/flying_boss_moves.h"
#include "bosses/flying/flying_boss_scripts.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using boss_moves::kEtherBreath;
using boss_moves::kSupernova;
using boss_moves::kSixWings;
using boss_moves::kDimensionalCollapse;

// Runs the fight one tick at a time: without a fight the boss drifts home, otherwise it wakes
// once, circles its target while it rests, and hands over to an attack when its pause is over. The
// chooser tries the attacks in a fixed order, and the one that starts stores everything its later
// steps read: the origin, the strike point and, for the breath, the beam line. Flight comes before
// the breaking step on the circling and homeward paths, since breaking follows the course just
// flown.
constexpr float kBasePause = 1.5f;
constexpr float kWakePause = 2.5f;
constexpr float kReach = 40.0f;
constexpr float kWaveReach = 34.0f;
constexpr float kCrystalsAhead = 7.0f;
constexpr float kCircleRadius = 16.0f;
constexpr float kCircleRise = 10.0f;
constexpr float kCircleDrift = 0.25f;
constexpr float kCircleShare = 0.4f;
constexpr float kCircleRate = 1.2f;

// The slot must not be negative, as the cast would turn it into a huge index; callers return on a
// negative slot before they get here.
const BossAttack& EntryAt(const FlyingBossFrame& frame, std::int32_t slot)
{
    return BossAttackAt(frame.step.species.boss.attacks, static_cast<std::size_t>(slot));
}

const char* IdOf(const FlyingBossFrame& frame) { return frame.step.species.id.c_str(); }

// The heading toward the target, or the yaw when the target is right under it.
float TargetHeading(const FlyingBossFrame& frame, float nearest)
{
    return frame.targetDistance > nearest ? std::atan2(frame.toTargetX, frame.toTargetZ) : frame.step.boss.Yaw();
}

// Common start of all four attacks. The position saved here is the place that the breath and the
// supernova hold, and that the star waves hover over, so it must be taken as the attack starts and
// not later.
void StartWingedAttack(FlyingBossFrame& frame, std::int32_t slot, std::uint8_t id, const Vector3& strike)
{
    StartRestedFlyerAttack(frame, slot, id, EntryAt(frame, slot).windup, kBasePause);
    creatures::Creature& boss = frame.step.boss;
    boss.boss.flying.originPoint = boss.position;
    ShowStrikePoint(frame, strike);
}

// The strike point is the ground under the boss itself, so the safe circle lies beneath it and not
// around the player.
bool TryCollapse(FlyingBossFrame& frame)
{
    const std::int32_t slot = ReadyAllowedSlot(frame, kDimensionalCollapse, "dimensional_collapse");
    if (slot < 0 || frame.targetDistance > kReach) return false;
    const BossAttack& entry = EntryAt(frame, slot);
    StartWingedAttack(frame, slot, kDimensionalCollapse, FlyerGroundPoint(frame.step.world, frame.step.boss.position));
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s abre la grieta: el suelo a más de %.0f bloques de él se va en %.1f s (un jugador a "
                  "%.1f)",
                  IdOf(frame), static_cast<double>(entry.radius), static_cast<double>(entry.windup),
                  static_cast<double>(frame.targetDistance));
    }
    return true;
}

// Once per phase: the phase's bit stays in the mask for good, so healing back into a phase
// gives no second supernova there; a forced supernova ignores the mask.
bool TrySupernova(FlyingBossFrame& frame)
{
    const std::int32_t slot = ReadyAllowedSlot(frame, kSupernova, "supernova");
    if (slot < 0 || frame.targetDistance > kReach) return false;
    creatures::Creature& boss = frame.step.boss;
    std::uint8_t& mask = boss.boss.flying.supernovaMask;
    // Phase 2 gives bit 4. The mask has eight bits, so phases from 7 up share the last one and get
    // one supernova between them.
    const auto bit = static_cast<std::uint8_t>(1u << std::min<std::uint32_t>(frame.step.phase, 7u));
    if ((mask & bit) != 0 && ForcedFlyerMove() != "supernova") return false;
    // Set only once the range and the mask have let the attack through, so a supernova refused for
    // distance remains available in this phase.
    mask = static_cast<std::uint8_t>(mask | bit);
    const World& world = frame.step.world;
    const Vector3 ground = FlyerGroundPoint(world, boss.position);
    const float a = TargetHeading(frame, 0.1f);
    // The first crystal stands up to 7 blocks from the boss on the target's side, at a point
    // reached by tracing along the ground. The flare derives the other two from it.
    const Vector3 reached =
        creatures::TraceWalkXZ(world, ground, ground + Vector3{std::sin(a), 0.0f, std::cos(a)} * kCrystalsAhead);
    const BossAttack& entry = EntryAt(frame, slot);
    // The ground is looked up again from 2 blocks above the boss's own, because the floor at the
    // crystal may lie at another height.
    StartWingedAttack(frame, slot, kSupernova, FlyerGroundPoint(world, Vector3{reached.x, ground.y + 2.0f, reached.z}));
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s suelta tres cristales y su corazón crece: la supernova en %.1f s (ponte a su sombra; "
                  "un jugador a %.1f)",
                  IdOf(frame), static_cast<double>(entry.windup), static_cast<double>(frame.targetDistance));
    }
    return true;
}

bool TrySixWings(FlyingBossFrame& frame)
{
    const std::int32_t slot = ReadyAllowedSlot(frame, kSixWings, "six_wings");
    if (slot < 0 || frame.targetDistance > kWaveReach) return false;
    creatures::Creature& boss = frame.step.boss;
    // The waves take their headings from the boss's yaw, and the first has no turn of its own, so
    // facing the target now sends that wave straight at him. With the target right underneath, the
    // yaw stays as it is.
    if (frame.targetDistance > 0.1f) SnapFacing(boss, TargetHeading(frame, 0.1f));
    StartWingedAttack(frame, slot, kSixWings, FlyerGroundPoint(frame.step.world, boss.position));
    return true;
}

bool TryEtherBreath(FlyingBossFrame& frame)
{
    const std::int32_t slot = ReadyAllowedSlot(frame, kEtherBreath, "ether_breath");
    if (slot < 0) return false;
    const BossAttack& entry = EntryAt(frame, slot);
    // Range comes from the entry here, not from a constant; a forced breath ignores it but still
    // needs a clear line from the mouth.
    if (entry.max < frame.targetDistance && ForcedFlyerMove() != "ether_breath") return false;
    const BossStep& step = frame.step;
    creatures::Creature& boss = step.boss;
    const float heading = TargetHeading(frame, 0.1f);
    // The mouth is placed for the heading the boss is about to take, not its present one. That
    // lets the sight test run before the turn, so a refused breath leaves the boss facing as it
    // was.
    const Vector3 mouth = AttackOriginPoint(step.species, boss.position, heading, boss.scale);
    const Vector3 spot = FlyerGroundPoint(step.world, frame.target);
    if (!creatures::HasLineOfSight(step.world, mouth, spot + Vector3{0.0f, 1.0f, 0.0f})) return false;
    if (frame.targetDistance > 0.1f) SnapFacing(boss, heading);
    StartWingedAttack(frame, slot, kEtherBreath, spot);
    // Across the facing, traced both ways from the player's spot so a wall shortens it.
    const Vector3 across{std::cos(boss.Yaw()), 0.0f, -std::sin(boss.Yaw())};
    // At yaw 0 the line runs along x: with a radius of 6 it goes from 6 blocks on one side of the
    // spot to 6 on the other. If a wall cuts one side to 2 the line is 8 long, and since the sweep
    // takes the same time its front moves more slowly.
    creatures::FlyingBossState& flying = boss.boss.flying;
    flying.beamStart = creatures::TraceWalkXZ(step.world, spot, spot - across * entry.radius);
    flying.beamEnd = creatures::TraceWalkXZ(step.world, spot, spot + across * entry.radius);
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: la luz se junta en su boca: el aliento barrerá %.1f bloques de través donde estás "
                  "(en %.1f s)",
                  IdOf(frame), static_cast<double>((flying.beamEnd - flying.beamStart).Length()),
                  static_cast<double>(entry.windup));
    }
    return true;
}

// The order is the priority: the first attack that starts ends the search, so the breath gets its
// turn only when the other three refuse. False means that none started and the boss goes on
// circling.
bool ChooseWingedAttack(FlyingBossFrame& frame)
{
    return TryCollapse(frame) || TrySupernova(frame) || TrySixWings(frame) || TryEtherBreath(frame);
}

void CircleTarget(CelestialStep& call)
{
    FlyingBossFrame& frame = call.frame;
    const creatures::Creature& boss = frame.step.boss;
    const Vector3& target = frame.target;
    // The bearing from the target to the boss. Within half a block it would swing wildly, so the
    // side the boss would be on if it faced the target is used instead.
    float a = frame.targetDistance > 0.5f ? std::atan2(boss.position.x - target.x, boss.position.z - target.z)
                                          : boss.Yaw() + kPi;
    // The goal always lies a quarter radian further round, about 4 blocks on a circle of 16, so
    // the boss keeps chasing it. Odd and even ids go round in opposite directions.
    a += (boss.id & 1) != 0 ? kCircleDrift : -kCircleDrift;
    const Vector3 goal{target.x + kCircleRadius * std::sin(a), FlyerGroundPoint(frame.step.world, target).y + kCircleRise,
                       target.z + kCircleRadius * std::cos(a)};
    WingedFlyToward(call, goal, kCircleShare * frame.flightSpeed, kCircleRate);
    TurnTowardPoint(frame, target, kCircleRate);
}

void FlyHome(CelestialStep& call)
{
    FlyingBossFrame& frame = call.frame;
    const creatures::Creature& boss = frame.step.boss;
    const Vector3& home = boss.homePoint;
    const float ground = FlyerGroundPoint(frame.step.world, home).y;
    // Keeps its present height when that is 8 to 16 blocks above home's ground, and otherwise
    // takes the nearer limit: over ground at 60, a boss at 90 aims for 76.
    const Vector3 goal{home.x, std::clamp(boss.position.y, ground + 8.0f, ground + 16.0f), home.z};
    WingedFlyToward(call, goal, std::max(1.0f, 0.2f * frame.flightSpeed), 0.8f);
}

// Pairs each attack id with the function that runs its steps. A new attack needs a row here as
// well as a place in the chooser.
constexpr std::array<CelestialAttack, 4> kWingedAttacks{{{kEtherBreath, RunEtherBreath},
                                                          {kSupernova, RunSupernova},
                                                          {kSixWings, RunSixWings},
                                                          {kDimensionalCollapse, RunDimensionalCollapse}}};

}  // namespace

bool RunAethelgardScript(FlyingBossFrame& frame)
{
    // The course starts at zero and is filled by the flight calls.
    CelestialStep call{frame, Vector3{}};
    creatures::Creature& boss = frame.step.boss;
    creatures::FlyingBossState& flying = boss.boss.flying;
    if (!frame.engaged) {
        StandDownFromFight(frame);
        FlyHome(call);
        BreakWingedPath(call);
        return true;
    }
    // Runs once while the flag stays set. Clearing the timer and setting the longer pause makes
    // the first attack wait 2.5 s after waking.
    if (flying.woke == 0) {
        flying.woke = 1;
        flying.restTimer = 0.0f;
        flying.restPause = kWakePause;
        if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s despierta: despliega sus seis alas y ruge", IdOf(frame));
    }
    // With an attack running the first test fails and control drops to the attack below. With
    // none, the boss circles unless the pause is over and an attack starts; one that starts here
    // gets its first tick at once.
    if (boss.attackId == 0 && !(RestedChoiceDue(frame, kBasePause) && ChooseWingedAttack(frame))) {
        CircleTarget(call);
        BreakWingedPath(call);
        return true;
    }
    // The strike point stays shown while the attack runs.
    flying.strikeAge = 0.0f;
    RunCelestialAttack(call, BreakWingedPath, kWingedAttacks);
    return true;
}

}  // namespace game
