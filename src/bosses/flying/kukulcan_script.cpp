// The feathered serpent keeps to its nest: it circles its home low over the ground, leaves it
// only to spit acid, spiral down on a marked spot, lash past the player or swoop for a bite,
// and rests at its hover home when nobody fights it.
#include <algorithm>
#include <cmath>
#include <string>

#include "bosses/choice/forced_move.h"
#include "bosses/flying/winged_entry.h"
#include "bosses/flying/flying_boss_moves.h"
#include "bosses/flying/flying_boss_scripts.h"
#include "bosses/flying/kukulcan_terms.h"
#include "bosses/state/attack_cycle.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using creatures::Creature;
using namespace kukulcan_moves;

constexpr float kHoverHomeRise = 2.0f;
constexpr float kAtHome = 0.4f;
constexpr float kPauseLow = 1.5f;
constexpr float kPauseSpan = 1.5f;
constexpr float kAcidReach = 24.0f;
constexpr float kSpiralRoom = 4.0f;  // over the clearance, under the roof
constexpr float kFlybyNearest = 5.0f;
constexpr float kFangReach = 18.0f;
constexpr float kAcidClimb = 1.2f;
constexpr float kCloseSeconds = 2.5f;
constexpr float kCircleRadius = 7.0f;
constexpr float kCircleLead = 0.35f;
constexpr float kCircleHeight = 7.0f;

// Runs the ground probe once per boss and then trusts the flag, so later changes to the floor
// don't move the hover home. The probe starts half a block above the home point, and the rise of 2
// goes on top of the height found.
void SetHoverHome(FlyingBossFrame& frame)
{
    creatures::FlyingBossState& flying = frame.step.boss.boss.flying;
    if (flying.hoverHomeSet != 0) return;
    const Vector3& home = frame.step.boss.homePoint;
    flying.hoverHome = Vector3{home.x,
                               creatures::FindStandingHeight(frame.step.world, home.x, home.z, home.y + 0.5f) +
                                   kHoverHomeRise,
                               home.z};
    flying.hoverHomeSet = 1;
}

// An attack still running is ended before anything moves, so the way home is never steered by two
// hands. The rest timer is zeroed on each idle step, so a new fight begins with a full pause
// rather than with time saved up at the nest.
void RestAtHome(FlyingBossFrame& frame)
{
    Creature& boss = frame.step.boss;
    creatures::FlyingBossState& flying = boss.boss.flying;
    if (boss.attackId != 0) EndBossAttack(frame.step);
    flying.restTimer = 0.0f;
    if ((flying.hoverHome - boss.position).Length() > kAtHome) {
        NestFlyToward(frame, flying.hoverHome, std::max(2.0f, 0.5f * frame.flightSpeed), 2.0f);
        TurnWithFlight(frame, 2.0f);
        return;
    }
    // Within 0.4 of the hover home the boss is set exactly on it and its velocity cleared,
    // otherwise leftover speed would carry over into the next flight.
    boss.position = flying.hoverHome;
    boss.velocity = Vector3{};
}

// A negative slot returns false before any state changes, so callers can go on to another move. On
// success the next pause is drawn as 1.5 + 1.5 × a random unit; a draw of 0.4 gives 2.1 seconds.
bool TryStart(FlyingBossFrame& frame, std::int32_t slot, std::uint8_t id, float duration)
{
    if (slot < 0) return false;
    StartFlyingBossAttack(frame, slot, id, duration);
    creatures::FlyingBossState& flying = frame.step.boss.boss.flying;
    flying.restTimer = 0.0f;
    flying.restPause = kPauseLow + kPauseSpan * frame.step.creatures.RandomUnit();
    frame.step.boss.boss.hitMask = 0;
    return true;
}

std::int32_t Ready(const FlyingBossFrame& frame, std::uint8_t id, const char* name)
{
    return MatchesForcedAttack(ProcessMoveSelector(), name) ? FindReadyAttackSlot(frame, id, name) : -1;
}

// The order of the tests is the priority: acid, spiral, flyby, fang. A ready move whose distance
// or room test fails doesn't end the search, so at 30 blocks acid is passed over and flyby can
// still start.
bool Choose(FlyingBossFrame& frame, const KukulcanTerms& terms)
{
    const float d = frame.targetDistance;
    const bool forcedFlyby = ForcedBossAttackName() == "flyby";
    const std::int32_t acid = Ready(frame, kAcid, "acid");
    if (acid >= 0 && d <= kAcidReach) return TryStart(frame, acid, kAcid, kAcidClimb);
    const std::int32_t spiral = Ready(frame, kSpiral, "spiral");
    // The spiral needs height: with a clearance of 2.7 the roof must stand at least 6.7 over the
    // ground.
    if (spiral >= 0 && terms.ceiling - terms.ground >= kSpiralRoom + terms.clearance) {
        return TryStart(frame, spiral, kSpiral, std::max(0.4f, 0.6f * WingedEntryOf(frame, spiral)->windup));
    }
    const std::int32_t flyby = Ready(frame, kFlyby, "flyby");
    // A forced flyby skips the nearest-distance test, so it can start with the player closer than
    // 5 blocks.
    if (flyby >= 0 && (d >= kFlybyNearest || forcedFlyby)) return TryStart(frame, flyby, kFlyby, kCloseSeconds);
    const std::int32_t fang = Ready(frame, kFang, "fang");
    if (fang >= 0 && d <= kFangReach) return TryStart(frame, fang, kFang, kCloseSeconds);
    return false;
}

void CircleNest(FlyingBossFrame& frame, const KukulcanTerms& terms)
{
    const Creature& boss = frame.step.boss;
    const Vector3& home = boss.homePoint;
    const float lead = (boss.id & 1) != 0 ? kCircleLead : -kCircleLead;
    // The angle is taken as atan2(x, z) to match the sin for x and cos for z below. The goal sits
    // 0.35 radians ahead of the present angle and is recomputed each step, so it is never caught
    // up with; odd and even ids circle opposite ways.
    const float a = std::atan2(boss.position.x - home.x, boss.position.z - home.z) + lead;
    const Vector3 goal{home.x + kCircleRadius * std::sin(a), std::min(terms.ground + kCircleHeight, terms.cruise),
                       home.z + kCircleRadius * std::cos(a)};
    NestFlyToward(frame, goal, 0.8f * frame.flightSpeed, 2.0f);
    TurnWithFlight(frame, 2.5f);
}

}  // namespace

bool RunKukulcanScript(FlyingBossFrame& frame)
{
    Creature& boss = frame.step.boss;
    // Breaking comes before any flight, so a block torn out now no longer stops the serpent in
    // this same step.
    BreakAlongSerpent(frame);
    SetHoverHome(frame);
    if (!frame.engaged) {
        RestAtHome(frame);
        return true;
    }
    const KukulcanTerms terms = MeasureKukulcan(frame);
    if (boss.attackId == 0) {
        creatures::FlyingBossState& flying = boss.boss.flying;
        flying.restTimer += frame.step.dt;
        if (flying.restPause <= 0.0f) flying.restPause = frame.step.creatures.RandomRange(kPauseLow, kPauseLow + kPauseSpan);
        const bool due = flying.restTimer >= flying.restPause || !ForcedBossAttackName().empty();
        // When no move fits, the timer is left as it is, so the choice is tried again on the next
        // step while the serpent circles. When one starts, control falls through and the attack
        // runs its first step at once.
        if (!due || !Choose(frame, terms)) {
            CircleNest(frame, terms);
            return true;
        }
    }
    RunKukulcanAttack(frame, terms);
    return true;
}

}  // namespace game
