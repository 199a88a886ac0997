// The dragon: it soars round the nearest player, strafes him with fire or breathes on him,
// lands after a while to whip, erupt geysers, snap and take off again; a dragon with a
// cauldron crashes onto it once and fights from there to the end, burning all round it.
#include <algorithm>
#include <cmath>
#include <string>

#include "bosses/choice/forced_move.h"
#include "bosses/flying/dragon_flyer_terms.h"
#include "bosses/flying/winged_entry.h"
#include "bosses/flying/flying_boss_moves.h"
#include "bosses/flying/flying_boss_scripts.h"
#include "bosses/state/attack_cycle.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using creatures::Creature;
using namespace dragon_moves;

constexpr float kAfloat = 2.5f;          // higher than this over the ground, a landed dragon flies
constexpr float kAirPauseLow = 20.0f;    // without a landing entry
constexpr float kAirPauseHigh = 30.0f;
constexpr float kCauldronShort = 12.0f;  // it lands this far short of the target
constexpr float kCauldronProbe = 4.0f;
constexpr float kTailAlignment = -0.2f;
constexpr float kSnapAlignment = 0.6f;
constexpr float kGroundBreathAlignment = 0.4f;
constexpr float kGroundBreathInside = 0.8f;
constexpr float kGeyserMargin = 6.0f;
constexpr float kLandSeconds = 3.0f;
constexpr float kStrafeSeconds = 4.0f;
constexpr float kBreathSeconds = 3.0f;
constexpr float kStrafeChance = 0.7f;
constexpr float kGroundedSeconds = 6.0f;
constexpr float kSoarSeconds = 2.5f;  // without a soar entry
constexpr float kSoarShortest = 0.67f;
constexpr float kSoarLongest = 1.33f;

// With no forced move Allows is true for every name and Is for none of the moves; with one, both
// are true for that name alone. It only refers to the string, so Choose builds it afresh.
struct Forced {
    const std::string& name;

    bool None() const { return name.empty(); }
    bool Is(const char* move) const { return name == move; }
    bool Allows(const char* move) const { return None() || Is(move); }
};

// The first ready slot of the move that the forced move allows; -1 when none.
std::int32_t ReadySlot(const FlyingBossFrame& frame, const Forced& forced, std::uint8_t id, const char* name)
{
    return forced.Allows(name) ? FindReadyAttackSlot(frame, id, name) : -1;
}

bool Start(FlyingBossFrame& frame, std::int32_t slot, std::uint8_t id, float duration)
{
    StartFlyingBossAttack(frame, slot, id, duration);
    return true;
}

float Windup(const FlyingBossFrame& frame, std::int32_t slot)
{
    const BossAttack* entry = WingedEntryOf(frame, slot);
    return entry != nullptr ? entry->windup : 0.0f;
}

void DrawAirPause(FlyingBossFrame& frame)
{
    const BossAttack* land = FindBossAttack(frame.step.definition, kLand);
    frame.step.boss.boss.flying.restPause = land != nullptr ? frame.step.creatures.RandomRange(land->min, land->max)
                                                            : frame.step.creatures.RandomRange(kAirPauseLow, kAirPauseHigh);
}

// The cauldron's spot: 12 blocks short of the target on the line from the boss.
Vector3 CauldronSpot(const FlyingBossFrame& frame)
{
    const Creature& boss = frame.step.boss;
    Vector3 spot = boss.position;
    // A target 30 away gives a share of 0.6, so the spot lies 18 blocks along the line. Within 12
    // blocks it stays at the dragon's own x and z.
    if (frame.targetDistance > kCauldronShort) {
        const float share = (frame.targetDistance - kCauldronShort) / frame.targetDistance;
        spot.x += frame.toTargetX * share;
        spot.z += frame.toTargetZ * share;
    }
    spot.y = FlyerGroundHeight(frame.step.world, spot.x, spot.z,
                               std::max(boss.position.y, frame.target.y) + kCauldronProbe);
    return spot;
}

// Tries the moves in order and returns true once one starts. Before the cauldron a due take-off
// comes ahead of the blows; after it the dragon never takes off from here and may breathe fire
// standing instead.
bool ChooseOnGround(FlyingBossFrame& frame, const DragonTerms& terms, const Forced& forced)
{
    creatures::FlyingBossState& flying = frame.step.boss.boss.flying;
    if (flying.onceFlag == 0) {
        const std::int32_t takeoff = FindBossAttackEntry(frame.step, kTakeoff, false);
        // These two begin in the air, so forcing either makes a landed dragon take off first.
        const bool forcedAir = forced.Is("strafe") || forced.Is("fire_breath");
        const bool rested = forced.None() && flying.restTimer >= flying.restPause;
        if (takeoff >= 0 && (forcedAir || forced.Is("takeoff") || rested)) {
            return Start(frame, takeoff, kTakeoff, Windup(frame, takeoff));
        }
    }
    const float d = frame.targetDistance;
    if (terms.nearInHeight) {
        const std::int32_t tail = ReadySlot(frame, forced, kTailWhip, "tail_whip");
        // The radius is added to the body's: body radius 3 and entry radius 5 reach 8 blocks.
        if (tail >= 0 && terms.alignment < kTailAlignment && d <= frame.bodyRadius + WingedEntryOf(frame, tail)->radius) {
            return Start(frame, tail, kTailWhip, Windup(frame, tail));
        }
        const std::int32_t geysers = ReadySlot(frame, forced, kGeysers, "geysers");
        if (geysers >= 0 && d <= WingedEntryOf(frame, geysers)->radius + kGeyserMargin) {
            return Start(frame, geysers, kGeysers, Windup(frame, geysers));
        }
        const std::int32_t snap = ReadySlot(frame, forced, kSnap, "snap");
        if (snap >= 0 && terms.alignment > kSnapAlignment && d <= terms.reach + WingedEntryOf(frame, snap)->radius) {
            return Start(frame, snap, kSnap, Windup(frame, snap));
        }
    }
    if (flying.onceFlag != 0) {
        const std::int32_t breath = ReadySlot(frame, forced, kFireBreath, "fire_breath");
        // With reach 6 and radius 10 the target must be more than 4.8 and at most 16 blocks away.
        if (breath >= 0 && terms.alignment > kGroundBreathAlignment && d > kGroundBreathInside * terms.reach &&
            d <= terms.reach + WingedEntryOf(frame, breath)->radius) {
            StartFlyingBossAttack(frame, breath, kFireBreath, kShortestBossStepSeconds);
            // This step skips the flying half of FireBreath. It is set after the start, so that
            // nothing the start writes replaces it.
            frame.step.boss.attackStep = kGroundBreathStep;
            return true;
        }
    }
    return false;
}

void StartSoar(FlyingBossFrame& frame)
{
    const std::int32_t slot = FindBossAttackEntry(frame.step, kSoar, false);
    const BossAttack* entry = WingedEntryOf(frame, slot);
    const float seconds = entry != nullptr ? entry->seconds : kSoarSeconds;
    creatures::CreatureWorld& world = frame.step.creatures;
    // Varies the length by about a third either way: 2.5 s becomes 1.7 to 3.3.
    const float duration = seconds * world.RandomRange(kSoarShortest, kSoarLongest);
    const std::uint8_t sense = world.RandomUnit() < 0.5f ? 1 : 0;
    StartFlyingBossAttack(frame, slot >= 0 ? slot : kNoBossAttackEntry, kSoar, duration);
    frame.step.boss.attackStep = sense;  // a soar's step holds its circling sense
}

// Landing comes first, then one strafe or breath, and otherwise a soar, so there is always a move
// to start. specialTurn makes them alternate: it is set when a soar ends and cleared when a strafe
// or breath starts.
bool ChooseInAir(FlyingBossFrame& frame, const Forced& forced)
{
    creatures::FlyingBossState& flying = frame.step.boss.boss.flying;
    // These blows are chosen only on the ground, so forcing one brings the dragon down first.
    const bool forcedGround = forced.Is("tail_whip") || forced.Is("geysers") || forced.Is("snap");
    const bool rested = forced.None() && flying.restTimer >= flying.restPause;
    // Looked up without the forced filter, because a forced ground blow must be able to use the
    // landing under another name. After the cauldron no rest is needed, so a dragon lifted off its
    // spot goes back down once the move is ready.
    const std::int32_t land = FindReadyAttackSlot(frame, kLand, "land");
    if (land >= 0 && (flying.onceFlag != 0 || forcedGround || forced.Is("land") || rested)) {
        return Start(frame, land, kLand, kLandSeconds);
    }
    if (flying.specialTurn != 0) {
        const std::int32_t strafe = ReadySlot(frame, forced, kStrafe, "strafe");
        if (strafe >= 0 && TargetUnderOpenSky(frame) &&
            (forced.Is("strafe") || (frame.targetDistance >= WingedEntryOf(frame, strafe)->min &&
                                     frame.step.creatures.RandomUnit() < kStrafeChance))) {
            flying.specialTurn = 0;
            return Start(frame, strafe, kStrafe, kStrafeSeconds);
        }
        const std::int32_t breath = ReadySlot(frame, forced, kFireBreath, "fire_breath");
        if (breath >= 0) {
            flying.specialTurn = 0;
            return Start(frame, breath, kFireBreath, kBreathSeconds);
        }
    }
    StartSoar(frame);
    return true;
}

void Choose(FlyingBossFrame& frame, const DragonTerms& terms)
{
    Creature& boss = frame.step.boss;
    creatures::FlyingBossState& flying = boss.boss.flying;
    const Forced forced{ForcedBossAttackName()};
    if (flying.onceFlag == 0 && forced.Allows("cauldron")) {
        const std::int32_t cauldron = FindBossAttackEntry(frame.step, kCauldron, false);
        if (cauldron >= 0) {
            // Set before the start, so the cauldron is not chosen again; from here on the flag
            // also bars take-offs and leashes the walk.
            flying.onceFlag = 1;
            flying.landingPoint = CauldronSpot(frame);
            StartFlyingBossAttack(frame, cauldron, kCauldron, Windup(frame, cauldron));
            return;
        }
    }
    if (flying.landed != 0) {
        // While the grounded state already runs attackId is not 0, so it is left to go on and is
        // not restarted each call.
        if (!ChooseOnGround(frame, terms, forced) && boss.attackId == 0) {
            StartFlyingBossAttack(frame, kNoBossAttackEntry, kGrounded, kGroundedSeconds);
        }
        return;
    }
    ChooseInAir(frame, forced);
}

}  // namespace

// Measures, corrects the landed state, counts the rest, burns, chooses and then runs, in that
// order. An idle dragon out of the fight returns false, but a running attack is carried on even
// when the dragon is no longer engaged.
bool RunDragonFlyerScript(FlyingBossFrame& frame)
{
    Creature& boss = frame.step.boss;
    if (!frame.engaged && boss.attackId == 0) return false;
    creatures::FlyingBossState& flying = boss.boss.flying;
    const DragonTerms terms = MeasureDragon(frame);
    const bool grounded = boss.attackId == kGrounded;
    // Only an idle or grounded dragon is taken for airborne here; the moves that climb or descend
    // set landed themselves.
    if (flying.landed != 0 && boss.position.y > terms.ground + kAfloat && (boss.attackId == 0 || grounded)) {
        flying.landed = 0;
        if (grounded) EndBossAttack(frame.step);
    } else if (flying.landed == 0 && grounded) {
        EndBossAttack(frame.step);
    }
    // Runs during attacks too, so a pause counts from touch-down or take-off and not from the last
    // move.
    flying.restTimer += frame.step.dt;
    if (flying.restPause <= 0.0f) DrawAirPause(frame);
    if (flying.onceFlag != 0 && flying.landed != 0) {
        const BossAttack* cauldron = FindBossAttack(frame.step.definition, kCauldron);
        if (cauldron != nullptr) DragonBurningAura(frame, terms, *cauldron);
    }
    // The grounded state counts as free, so ground moves are tried on each call during it. A move
    // chosen now also runs its first step below in the same call.
    if (boss.attackId == 0 || boss.attackId == kGrounded) Choose(frame, terms);
    return RunDragonAttack(frame, terms);
}

}  // namespace game
