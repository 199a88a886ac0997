// The ring serpent's (ouroboros) two lists: the ring roll while it knows its ring arena, then
// the rock rain round its room, the roll up the nearest wall, the bite and the rebirth.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "bosses/breaking/boss_room.h"
#include "bosses/choice/choice_aims.h"
#include "bosses/choice/kind_lists.h"
#include "bosses/geometry/arena_frame.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

namespace game {
namespace {

using boss_moves::kRingBite;
using boss_moves::kRebirth;
using boss_moves::kWallClimb;
using boss_moves::kRockRain;
using boss_moves::kRingRoll;

// The widest circle is also the starting radius, so a centre with open ground on all sides keeps
// the full 22 blocks.
constexpr float kRainWidestRadius = 22.0f;
constexpr float kRainNarrowestRadius = 8.0f;
// A probe reaches past the widest radius plus the wall margin (22 + 3 = 25), so one that meets
// nothing leaves 26 - 3 = 23 and does not shrink the circle.
constexpr float kRainProbeBlocks = 26.0f;
constexpr float kRainWallMargin = 3.0f;
constexpr float kEighthTurn = 0.7853982f;
constexpr float kWallProbeBlocks = 34.0f;
// Half a block short of the probe's length: a trace that runs its whole 34 blocks met no wall and
// must not count as one.
constexpr float kWallFarthest = 33.5f;
constexpr float kBodyLengthPerScale = 13.7f;
constexpr float kRollWithoutWall = 8.0f;
// Tried in this order and the first fit wins: straight away from the target, then about 46 degrees
// to either side, then about 92.
constexpr std::array<float, 5> kWallTurns{0.0f, 0.8f, -0.8f, 1.6f, -1.6f};
constexpr float kRebirthBelowLife = 0.97f;

// Starts the roll round the ring arena. While the roll waits on its cooldown this returns false,
// and the list goes on to the other rows.
bool TryRingRoll(ListTerms& t)
{
    creatures::Creature& boss = t.step.boss;
    // The kind's step looks for the arena once; the roll needs it found.
    if (boss.boss.arenaState != 1) return false;
    // The entry index must be tested for a negative value before it indexes the cooldowns below.
    const std::int32_t e = AnyPhaseMove(t, kRingRoll, "ring_roll");
    if (e < 0 || !t.m.ground) return false;
    creatures::BossState& state = boss.boss;
    const bool again = state.bossEngaged != 0;
    // The first roll passes this line whatever its cooldown says; later ones wait for it to run
    // out unless the move is forced.
    if (again && state.attackCooldowns[static_cast<std::size_t>(e)] > 0.0f && !IsForced(t, "ring_roll")) return false;
    // Written only once the roll is certain to start, so a step refused above still counts the
    // next roll as the first.
    state.bossEngaged = 1;
    StartOnEntry(t.step, e, kRingRoll);
    if (IsBossProbeOn()) {
        float axis = 0.0f;
        const float angle = ArenaLocalPolar(boss, boss.position, axis);
        LogPrintf("SONDA jefe: %s %s: rueda por su anillo (a %.0f grados de la Mordida en su línea, a %.1f bloques del "
                  "eje; vuelta %u)",
                  t.step.species.id.c_str(), again ? "otra vez" : "despierta",
                  static_cast<double>(angle * kDegreesPerRadianRounded), static_cast<double>(axis),
                  static_cast<unsigned>(state.kindCounter));
    }
    return true;
}

// Leaves height out, so a slope or a step in the floor does not lengthen the distance to a wall.
float HorizontalGap(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

// Finds the centre first, then sends eight level probes out from it and lets the nearest wall set
// the radius.
RockRainCircle FindRockRainCircle(const BossStep& step, const Vector3& target)
{
    creatures::Creature& boss = step.boss;
    RockRainCircle circle;
    if (FindBossRoom(boss, step.species, step.world)) {
        const BossRoomBounds room = BossRoomOf(boss);
        // The bounds become floats before they are added, so an odd span keeps its half block: 3
        // and 8 give 5.5.
        circle.centre = Vector3{(static_cast<float>(room.minX) + static_cast<float>(room.maxX)) * 0.5f,
                                boss.position.y,
                                (static_cast<float>(room.minZ) + static_cast<float>(room.maxZ)) * 0.5f};
    } else {
        circle.centre = target;
    }
    // Replaces the target's height when the target is the centre, so a jumping player does not
    // lift the circle off the boss's floor.
    circle.centre.y = boss.position.y;
    FindGroundBelow(step, circle.centre.x, boss.position.y, circle.centre.z, circle.centre.y);
    float radius = kRainWidestRadius;
    for (std::int32_t k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * kEighthTurn;
        // The k-th probe points k eighths of a turn round from +z, so the eight together cover the
        // full circle.
        const Vector3 far = circle.centre + Vector3{std::sin(a), 0.0f, std::cos(a)} * kRainProbeBlocks;
        const Vector3 free = creatures::TraceWalkXZ(step.world, circle.centre, far);
        // The shortest probe decides: walls at 15 blocks on one side and 20 on the others give 15
        // - 3 = 12.
        radius = std::min(radius, HorizontalGap(free, circle.centre) - kRainWallMargin);
    }
    // The lower bound has the last word: a wall at 9 blocks gives 6, which is raised to 8.
    circle.radius = std::clamp(radius, kRainNarrowestRadius, kRainWidestRadius);
    return circle;
}

// Returns the first direction whose wall is near enough to reach and far enough to leave room for
// the body; the distance is how far the boss rolls, not where the wall stands.
WallRoll FindWallToClimb(const BossStep& step, const Vector3& target, float dist)
{
    const creatures::Creature& boss = step.boss;
    // Within 0.1 block of the target the offset is too short to divide by, so the boss's own back
    // gives the direction.
    Vector3 away = dist > 0.1f ? Vector3{(boss.position.x - target.x) / dist, 0.0f, (boss.position.z - target.z) / dist}
                               : BossFacing(step) * -1.0f;
    const float bodyLength = boss.scale * kBodyLengthPerScale;
    for (const float turn : kWallTurns) {
        const float c = std::cos(turn);
        const float s = std::sin(turn);
        // A turn about the vertical axis, which keeps the vector's length; a turn of 0 gives back
        // the plain direction away.
        const Vector3 direction{away.x * c + away.z * s, 0.0f, away.z * c - away.x * s};
        const Vector3 end = creatures::TraceWalkXZ(step.world, boss.position, boss.position + direction * kWallProbeBlocks);
        const float d = HorizontalGap(end, boss.position);
        // The body's length and 0.3 blocks are taken off the gap. At scale 1 a wall at 20 blocks
        // gives 20 - 13.7 - 0.3 = 6, while one at 14 is passed over because 14.2 is the least. An
        // accepted roll is therefore at least about 0.2 blocks long.
        if (d < kWallFarthest && d >= bodyLength + 0.5f) return WallRoll{direction, d - bodyLength - 0.3f, true};
    }
    return WallRoll{away, kRollWithoutWall, false};
}

namespace {

// Needs neither sight of the target nor a height match, only the boss on the ground and the target
// within 40 blocks.
bool TryRockRain(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kRockRain, "rock_rain");
    if (e < 0 || !t.m.ground || t.m.dist > 40.0f) return false;
    const RockRainCircle circle = FindRockRainCircle(t.step, t.m.target);
    StartOnEntry(t.step, e, kRockRain);
    AimLeapAt(t.step, circle.centre);
    creatures::Creature& boss = t.step.boss;
    boss.boss.attackRadius = circle.radius;
    // The sign comes from the lowest bit of the id, so one creature keeps the same sign in each
    // rain: id 7 gives 1, id 8 gives -1.
    boss.boss.attackAngle = (boss.id & 1) != 0 ? 1.0f : -1.0f;
    if (IsBossProbeOn())
        LogPrintf("SONDA jefe: %s rodará alrededor de (%.0f, %.0f, %.0f) a %.1f bloques (un jugador a %.1f del centro)",
                  t.step.species.id.c_str(), static_cast<double>(circle.centre.x),
                  static_cast<double>(circle.centre.y), static_cast<double>(circle.centre.z),
                  static_cast<double>(circle.radius), static_cast<double>(HorizontalGap(t.m.target, circle.centre)));
    return true;
}

// Starts even when no wall is found; the roll is then the 8 block fallback.
bool TryWallClimb(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kWallClimb, "wall_climb");
    if (e < 0 || !t.m.ground || t.m.dist > 30.0f || std::fabs(t.m.dy) >= 6.0f) return false;
    const WallRoll roll = FindWallToClimb(t.step, t.m.target, t.m.dist);
    creatures::Creature& boss = t.step.boss;
    // The floor of 1 keeps a slowed or motionless boss from dividing by zero or by a tiny pace in
    // the next line.
    const float pace = std::max(1.0f, t.step.species.speed * 1.6f * boss.stats.speedFactor);
    // The time is distance over pace, held within 0.2 and 3: 8 blocks at pace 4 take 2, and at
    // pace 1 the 8 is cut to 3. Only the time is cut; the end point below keeps the whole
    // distance.
    StartBossAttack(t.step, e, kWallClimb, std::clamp(roll.distance / pace, 0.2f, 3.0f));
    // Despite its name the field holds where the roll ends, while the aim below holds its
    // direction.
    boss.boss.attackStart = boss.position + roll.direction * std::max(0.0f, roll.distance);
    boss.boss.attackAim = roll.direction;
    boss.boss.attackValue = 0.0f;
    if (IsBossProbeOn())
        LogPrintf("SONDA jefe: %s rueda hacia %s a %.1f bloques (un jugador a %.1f)", t.step.species.id.c_str(),
                  roll.wall ? "la pared" : "ningún sitio (no hay pared: salta)", static_cast<double>(roll.distance),
                  static_cast<double>(t.m.dist));
    return true;
}

bool TryRingBite(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kRingBite, "ring_bite");
    // Forcing the bite waives the entry's range only; ground, height and sight of the target still
    // hold.
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 5.0f ||
        (!WithinRange(EntryOf(t.step, e), t.m.dist) && !IsForced(t, "ring_bite")) || !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kRingBite);
    return true;
}

bool TryRebirth(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kRebirth, "rebirth");
    // Life is a share of the whole, so the rebirth is refused until the boss has lost more than 3
    // percent, unless it is forced.
    if (e < 0 || !t.m.ground || (t.step.life >= kRebirthBelowLife && !IsForced(t, "rebirth"))) return false;
    StartOnEntry(t.step, e, kRebirth);
    return true;
}

}  // namespace

bool RunOuroborosList(ListTerms& t)
{
    // Done before the rows are tried, so it applies even in a step where none of them starts.
    HoldOrdinaryBlow(t.step);
    // The order is the priority: the first row that starts an attack returns true and the rest are
    // not called, so at most one starts in a step.
    return TryRingRoll(t) || TryRockRain(t) || TryWallClimb(t) || TryRingBite(t) || TryRebirth(t);
}

}  // namespace game
