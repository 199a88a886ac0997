// The mine bosses' attacks (the golem overseer and the steam excavator): the rhythmic pick,
// the mine cart pushed down the rails, the overheating that bares the weak point, the ram
// that may end in a wall, the steam jets off both flanks and the blind frenzy.
#include <algorithm>
#include <cmath>

#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/scripts/dungeon_boss_scripts.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "models/pose/motion_math.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kPickaxe;
using boss_moves::kMinecart;
using boss_moves::kOverheat;
using boss_moves::kRam;
using boss_moves::kSteam;
using boss_moves::kFrenzy;

// Closer than this the direction to a player means little and dividing by the distance is risky.
// The steam jets skip such a player, while the frenzy lash hits without its cone test.
constexpr float kNearFront = 0.3f;
constexpr std::uint8_t kEffectNone = 0;
constexpr std::uint8_t kEffectKnockedDown = 5;
constexpr std::uint8_t kEffectPickStun = 18;
constexpr std::uint8_t kEffectSteamBurn = 19;

// Rhythmic pick.
constexpr float kPickAimRate = 4.0f;
constexpr float kPeckTurnRate = 2.0f;
constexpr float kPickAt = 0.12f;
constexpr float kShortestPickDelay = 0.3f;
constexpr float kShortestPickRecover = 0.2f;
constexpr float kPeckDamageShare = 0.6f;
constexpr float kPeckRange = 0.6f;
constexpr float kHeavyReachShare = 0.9f;
constexpr float kHeavyHeightSpan = 2.5f;
constexpr float kHeavySourceRise = 0.5f;
// Index of the last row in kPickSteps; PickBlow serves three rows and tells the heavy blow by this
// number alone.
constexpr std::uint8_t kHeavyBlowStep = 3;

// Mine cart.
constexpr float kCartTurnRate = 4.0f;
constexpr float kCartTurnShare = 0.75f;
constexpr float kCartAhead = 0.8f;
constexpr float kCartMarkerSeconds = 0.5f;
constexpr float kCartPushSeconds = 1.0f;
constexpr float kCartAfterSeconds = 0.6f;

// Overheating.
constexpr float kShortestOverheat = 0.5f;
constexpr float kOverheatAfterSeconds = 0.8f;

// Ram.
constexpr float kRamTurnRate = 4.0f;
constexpr float kRamTurnShare = 0.7f;
constexpr float kSlowestRam = 0.5f;
constexpr float kShortestRam = 0.4f;
constexpr float kLongestRam = 4.0f;
constexpr float kRamReachExtra = 0.4f;
constexpr float kRamHeightExtra = 1.0f;
constexpr float kKnockedDownSeconds = 0.8f;
constexpr float kRamYoungSeconds = 0.15f;  // a run this young has not met anything yet
constexpr float kStuckShare = 0.3f;
constexpr float kCrashAfterStuck = 0.1f;
constexpr float kShortestStuck = 0.3f;
constexpr float kSkidSeconds = 0.6f;
constexpr float kSkidEase = 0.45f;
constexpr float kBackOutSeconds = 1.0f;
constexpr float kBackOutSpeedShare = 0.35f;
constexpr std::uint8_t kMostCrashes = 255;
// Row numbers in kRamSteps. The run and the stuck step jump to these rows, so they must change
// together with the table.
constexpr std::uint8_t kRamSkidStep = 3;
constexpr std::uint8_t kRamBackOutStep = 4;

// Steam jets.
constexpr float kShortestSteam = 0.3f;
constexpr float kSteamAfterSeconds = 0.5f;
constexpr float kSteamHeightSpan = 3.0f;
constexpr float kSteamRise = 1.2f;

// Frenzy.
constexpr float kShortestFrenzy = 0.5f;
constexpr float kLashSeconds = 0.4f;
constexpr float kFrenzyWander = 2.2f;
constexpr float kFrenzyWanderPace = 1.7f;
constexpr float kFrenzyTurnRate = 4.0f;
constexpr float kFrenzyTurnAway = 2.4f;
constexpr float kFrenzyStuckTurn = 0.2f;
constexpr float kLashHeightSpan = 3.0f;
constexpr float kFrenzyAfterSeconds = 0.6f;

// The dungeon number counts from 1 and the name table from 0. The range is checked before the
// table is read, so a species with dungeon 0 is simply not an excavator.
bool IsExcavator(const CreatureSpecies& species)
{
    return species.dungeon >= 1 && species.dungeon <= kBossAnimationCount &&
           kBossAnimationNames[species.dungeon - 1] == "excavadora";
}

// Rhythmic pick: two light pecks, then the heavy blow on the ground ahead.

ScriptEnd PickWindUp(const BossStep& step, const ScriptTerms& terms)
{
    TurnBossToward(step, terms.target, kPickAimRate);
    if (StepTimeUp(step.boss)) {
        // PickBlow strikes through OnceAt, which stays silent while the flag is set, so the flag
        // must be clear before the first peck begins.
        step.boss.boss.attackFlag = 0;
        NextBossStep(step, std::max(kShortestPickDelay, terms.entry->delay));
    }
    return ScriptEnd::kHandled;
}

void HeavyPickBlow(const BossStep& step, const ScriptTerms& terms)
{
    const Creature& boss = step.boss;
    const Vector3 q = boss.position + BossFacing(step) * (kHeavyReachShare * terms.reach);
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        if (HorizontalLength(player.point - q) > terms.entry->radius) continue;
        if (std::fabs(player.point.y - boss.position.y) > kHeavyHeightSpan) continue;
        if (!SeesPlayer(step, terms.chest, player.point)) continue;
        BossHitPlayer(step, player.point, q + Vector3{0.0f, kHeavySourceRise, 0.0f}, HitDamage(step, terms),
                      kEffectPickStun, terms.entry->stun);
    }
}

// Runs steps 1 to 3: two pecks, then the heavy blow. The pecks still turn toward the target, but
// the heavy one does not, so it falls where the second peck left the boss facing.
ScriptEnd PickBlow(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const bool heavy = boss.attackStep == kHeavyBlowStep;
    if (!heavy) TurnBossToward(step, terms.target, kPeckTurnRate);
    // The blow falls 0.12 s into the step. The shortest delay is 0.3 s, so the step cannot run out
    // before it.
    if (OnceAt(boss, kPickAt)) {
        if (heavy) {
            HeavyPickBlow(step, terms);
        } else {
            ConeHitPlayers(step, terms.entry->damage * kPeckDamageShare, kPeckRange);
        }
    }
    if (StepTimeUp(boss)) {
        // Cleared for the next step, or the following blow would never fall. The length passed on
        // belongs to the step to come: after the heavy blow that is the recovery, which runs as
        // the closing step because the table has no row 4.
        boss.boss.attackFlag = 0;
        NextBossStep(step, heavy ? std::max(kShortestPickRecover, terms.entry->recover)
                                 : std::max(kShortestPickDelay, terms.entry->delay));
    }
    return ScriptEnd::kHandled;
}

// Mine cart: the effects pass runs the cart from the marker's start to its end.

// Every step of the cart counts its clock and lowers the marker half a second after the push.
void CartClock(Creature& boss, float dt) { CountThrowClock(boss, dt, kCartMarkerSeconds); }

// Turns toward the stored attackAim for the first three quarters of the step, then holds. At the
// end it lays out the cart's path and starts the push.
ScriptEnd CartAim(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    CartClock(boss, step.dt);
    TurnWhileShare(step, boss.boss.attackAim, kCartTurnRate, kCartTurnShare);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // The snap comes before the facing is read, so the path follows the aimed heading even if the
    // turn had not caught up with it.
    SnapToAim(boss);
    const Vector3 facing = BossFacing(step);
    const Vector3 start = boss.position + facing * (terms.reach + kCartAhead);
    SetAttackMarker(boss, creatures::TraceForwardOnGround(step.world, start, facing, terms.entry->max));
    // SetAttackMarker has just put the start at the boss's position. This moves it to the point in
    // front of the body from which the path was traced, so it must come after that call.
    boss.leapStart = start;
    // The clock has been running during the aim. Left as it was, it could already be past 0.5 s
    // and CartClock would lower the marker on the first step of the push.
    boss.boss.attackClock = 0.0f;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s empuja la vagoneta: %.1f bloques", step.species.id.c_str(),
                  static_cast<double>((boss.leapTarget - boss.leapStart).Length()));
    }
    NextBossStep(step, kCartPushSeconds);
    return ScriptEnd::kHandled;
}

ScriptEnd CartPush(const BossStep& step, const ScriptTerms& /*terms*/)
{
    CartClock(step.boss, step.dt);
    if (StepTimeUp(step.boss)) NextBossStep(step, kCartAfterSeconds);
    return ScriptEnd::kHandled;
}

// Used in place of the shared closing step so that the clock goes on counting until the attack
// ends.
ScriptEnd CartClosing(const BossStep& step, const ScriptTerms& /*terms*/)
{
    CartClock(step.boss, step.dt);
    return ScriptEnd::kEndWhenTimeUp;
}

// Overheating: the weak point's multiplier is the hit multiplier's while step 1 runs.

ScriptEnd OverheatStart(const BossStep& step, const ScriptTerms& terms)
{
    step.boss.moving = 0;
    if (!StepTimeUp(step.boss)) return ScriptEnd::kHandled;
    const BossAttack& entry = *terms.entry;
    // This length is how long the weak point stays exposed, at least half a second even when the
    // entry gives less.
    NextBossStep(step, std::max(kShortestOverheat, entry.seconds));
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s %s: punto débil al aire %.1f s (x%.1f)", step.species.id.c_str(),
                  IsExcavator(step.species) ? "salta la válvula" : "recalentado", static_cast<double>(entry.seconds),
                  static_cast<double>(entry.weak));
    }
    return ScriptEnd::kHandled;
}

ScriptEnd OverheatExposed(const BossStep& step, const ScriptTerms& /*terms*/)
{
    step.boss.moving = 0;
    if (StepTimeUp(step.boss)) NextBossStep(step, kOverheatAfterSeconds);
    return ScriptEnd::kHandled;
}

ScriptEnd OverheatClosing(const BossStep& step, const ScriptTerms& /*terms*/)
{
    step.boss.moving = 0;
    return ScriptEnd::kEndWhenTimeUp;
}

// Ram: a clean run skids out; a run that meets a wall sticks in it, counts the crash and
// backs out.

float RamSpeed(const BossStep& step, const BossAttack& entry)
{
    // The floor of 0.5 also keeps the speed above zero for RamWindUp, which divides by it.
    return std::max(kSlowestRam, WalkSpeed(step) * entry.speed);
}

// Follows the target for the first 70% of the step, then keeps its heading, which the whole run
// will use.
ScriptEnd RamWindUp(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnWhileShare(step, terms.target, kRamTurnRate, kRamTurnShare);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    SnapToAim(boss);
    // The run lasts as long as the entry's distance takes at full speed: with walk speed 2, entry
    // speed 3 and max 18, it is 18 / 6 = 3 s. RamRun applies the slow factor but not here, so a
    // factor of 0.5 halves the distance covered, not the time.
    NextBossStep(step, std::clamp(terms.entry->max / RamSpeed(step, *terms.entry), kShortestRam, kLongestRam));
    boss.boss.attackFlag = 0;
    // RamRun reads attackValue as its sign of being stuck and RamHits reads the mask, so both must
    // start empty or values left by an earlier step would count against this run.
    boss.boss.attackValue = 0.0f;
    boss.boss.hitMask = 0;
    return ScriptEnd::kHandled;
}

// Each player at most once per ram, however often the run passes it.
void RamHits(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const Vector3 facing = BossFacing(step);
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        // The bit is only looked at here and taken after the other tests pass. Taking it first
        // would use up the hit of a player who is still out of range.
        if ((boss.boss.hitMask & BossPlayerBit(player.index)) != 0) continue;
        const Vector3 offset{player.point.x - boss.position.x, 0.0f, player.point.z - boss.position.z};
        if (HorizontalLength(offset) > terms.reach + kRamReachExtra) continue;
        if (std::fabs(player.point.y - boss.position.y) > terms.height + kRamHeightExtra) continue;
        // Players behind the body's centre are spared; one exactly beside it gives 0 and is still
        // hit.
        if (Dot(offset, facing) < 0.0f) continue;
        TakeHitBit(boss, player.index);
        BossHitPlayer(step, player.point, BossChestPoint(step), HitDamage(step, terms), kEffectKnockedDown,
                      kKnockedDownSeconds);
    }
}

void CrashIntoWall(const BossStep& step, const BossAttack& entry)
{
    Creature& boss = step.boss;
    // The count stops at 255 rather than going round to 0.
    if (boss.boss.wallCrashes < kMostCrashes) ++boss.boss.wallCrashes;
    boss.boss.sinceAttack = 0.0f;
    boss.moving = 0;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s se estampa contra la pared (%u seguidas): atascada %.1f s", step.species.id.c_str(),
                  static_cast<unsigned>(boss.boss.wallCrashes), static_cast<double>(entry.stun));
    }
    // Called from the run, step 1, so the next step is the stuck one. The entry's stun is here the
    // boss's own time in the wall, not an effect on a player.
    NextBossStep(step, std::max(kShortestStuck, entry.stun));
}

// Drives straight along the current yaw, hits players on the way, then decides how the run ends.
// The hits come before the wall test, so someone standing against the wall is still struck on the
// step of the crash.
ScriptEnd RamRun(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const float speed = RamSpeed(step, *terms.entry) * BossSlowFactor(boss);
    boss.moving = 1;
    const float moved = DriveBossBody(step, speed, 1.0f, false, boss.Yaw());
    RamHits(step, terms);
    if (boss.attackElapsed > kRamYoungSeconds) {
        TrackStuck(step, moved, speed, kStuckShare);
    } else {
        // A body starting to move covers little ground and would look stuck, so the reading is
        // held at zero for the first 0.15 s.
        boss.boss.attackValue = 0.0f;
    }
    // The crash is tested before the time, so a run that meets a wall on its last step still
    // counts as a crash.
    if (boss.boss.attackValue > kCrashAfterStuck) {
        CrashIntoWall(step, *terms.entry);
    } else if (StepTimeUp(boss)) {
        // A clean run skips the stuck step: the next step is the skid.
        boss.attackStep = kRamSkidStep - 1;
        NextBossStep(step, kSkidSeconds);
    }
    return ScriptEnd::kHandled;
}

ScriptEnd RamStuck(const BossStep& step, const ScriptTerms& /*terms*/)
{
    step.boss.moving = 0;
    if (StepTimeUp(step.boss)) {
        // Out of the wall the golem backs away; the skid is for clean runs only.
        step.boss.attackStep = kRamBackOutStep - 1;
        NextBossStep(step, kBackOutSeconds);
    }
    return ScriptEnd::kHandled;
}

// The push fades evenly to nothing in 0.45 s: at 0.225 s the boss still slides at half the ram
// speed. The rest of the 0.6 s it stands. The attack ends from here, so the back-out row after it
// is not reached by a clean run.
ScriptEnd RamSkid(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const float k = std::max(0.0f, 1.0f - boss.attackElapsed / kSkidEase);
    boss.moving = k > 0.01f ? 1 : 0;
    DriveBossBody(step, RamSpeed(step, *terms.entry) * BossSlowFactor(boss), k, false, boss.Yaw());
    return ScriptEnd::kEndWhenTimeUp;
}

// Drives backwards without turning, so the boss still faces the wall. At walk speed 2 it goes 2 ×
// 0.35 = 0.7 blocks in the one second.
ScriptEnd RamBackOut(const BossStep& step, const ScriptTerms& /*terms*/)
{
    Creature& boss = step.boss;
    boss.moving = 1;
    DriveBossBody(step, WalkSpeed(step) * kBackOutSpeedShare, -1.0f, false, boss.Yaw());
    return ScriptEnd::kEndWhenTimeUp;
}

// Steam jets: a cone off each flank, each player scalded at most once.

ScriptEnd SteamWindUp(const BossStep& step, const ScriptTerms& terms)
{
    if (StepTimeUp(step.boss)) {
        // The jets test the players on every simulation step, so the mask is what limits them to
        // one hit each. It is emptied once, before the jets start.
        step.boss.boss.hitMask = 0;
        NextBossStep(step, std::max(kShortestSteam, terms.entry->seconds));
    }
    return ScriptEnd::kHandled;
}

// Both flanks are handled in one pass. The distance is measured from the body's centre, so half
// the scaled width is added to the radius to make it count from the skin.
ScriptEnd SteamJets(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    const float w = 0.5f * terms.scale * step.species.width;
    // Half the angle as a cosine, to compare with e: an entry of 90 degrees gives cos 45 = 0.707.
    const float c = std::cos(entry.angle * 0.5f * kRadiansPerDegree);
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        if ((boss.boss.hitMask & BossPlayerBit(player.index)) != 0) continue;
        const Vector3 offset{player.point.x - boss.position.x, 0.0f, player.point.z - boss.position.z};
        const float d = HorizontalLength(offset);
        if (d < kNearFront || d > entry.radius + w) continue;
        if (std::fabs(player.point.y - boss.position.y) > kSteamHeightSpan) continue;
        // How far the player lies to the side, from -1 to 1. A player straight ahead gives 0 and
        // is missed; the absolute value accepts either flank, and the sign then chooses the vent
        // the blow comes from.
        const float e = Dot(offset, terms.side) / d;
        if (std::fabs(e) < c) continue;
        TakeHitBit(boss, player.index);
        const Vector3 vent = boss.position + terms.side * (e > 0.0f ? w : -w) + Vector3{0.0f, kSteamRise, 0.0f};
        BossHitPlayer(step, player.point, vent, HitDamage(step, terms), kEffectSteamBurn, entry.burn);
    }
    // The table has no third row, so the half second that follows runs as the shared closing step.
    if (StepTimeUp(boss)) NextBossStep(step, kSteamAfterSeconds);
    return ScriptEnd::kHandled;
}

// Frenzy: a wandering run that turns away from walls and lashes out every 0.4 s.

ScriptEnd FrenzyWindUp(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // The wandering heading starts from the present one, so the rampage does not open with a
    // sudden turn.
    boss.boss.frenzyYaw = boss.Yaw();
    // Starts full, so the first lash comes 0.4 s into the run and not on its first step.
    boss.boss.attackTally = kLashSeconds;
    boss.boss.attackValue = 0.0f;
    NextBossStep(step, std::max(kShortestFrenzy, terms.entry->seconds));
    return ScriptEnd::kHandled;
}

// No hit mask is used: a player who stays in front is struck again by every lash, about ten times
// in a rampage of 4 s.
void FrenzyLash(const BossStep& step, const ScriptTerms& terms)
{
    const Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    const Vector3 origin = AttackOriginPoint(step.species, boss.position, boss.Yaw(), boss.scale);
    const Vector3 facing = BossFacing(step);
    const float c = std::cos(entry.angle * 0.5f * kRadiansPerDegree);
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const Vector3 offset{player.point.x - boss.position.x, 0.0f, player.point.z - boss.position.z};
        const float d = HorizontalLength(offset);
        if (d > terms.reach + entry.radius) continue;
        if (std::fabs(player.point.y - boss.position.y) > kLashHeightSpan) continue;
        if (d > kNearFront && Dot(offset, facing) / d < c) continue;
        if (!SeesPlayer(step, BossChestPoint(step), player.point)) continue;
        BossHitPlayer(step, player.point, origin, HitDamage(step, terms), kEffectNone, 0.0f);
    }
}

// frenzyYaw is the heading wanted and the body's yaw only eases toward it. The order is wander,
// turn, drive, wall test, lash, so a lash uses the place and facing this step has just reached.
ScriptEnd FrenzyRampage(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const float t = boss.attackElapsed;
    // The id shifts the phase, so bosses whose ids differ modulo 7 do not weave in step. The sine
    // makes the wanted heading sway to and fro, over a cycle of about 3.7 s.
    const float wander = static_cast<float>(boss.id % 7) + kFrenzyWanderPace * t;
    boss.boss.frenzyYaw += std::sin(wander) * kFrenzyWander * step.dt;
    boss.view.yaw = ExpApproachAngle(boss.Yaw(), boss.boss.frenzyYaw, kFrenzyTurnRate, step.dt);
    // Kept equal to the yaw so that no older aim is left for a later turn or snap to follow.
    boss.targetYaw = boss.Yaw();
    const float speed = WalkSpeed(step) * BossSlowFactor(boss);
    boss.moving = 1;
    const float moved = DriveBossBody(step, speed, 1.0f, false, boss.Yaw());
    TrackStuck(step, moved, speed, kStuckShare);
    if (boss.boss.attackValue > kFrenzyStuckTurn) {
        // Adds 2.4 to 3.4 radians, about 137 to 195 degrees, which points the run roughly back the
        // way it came.
        boss.boss.frenzyYaw += step.creatures.RandomRange(0.0f, 1.0f) + kFrenzyTurnAway;
        // Without this the next step would still read as stuck and add another turn, spinning the
        // heading round.
        boss.boss.attackValue = 0.0f;
    }
    boss.boss.attackTally -= step.dt;
    if (boss.boss.attackTally <= 0.0f) {
        // Set afresh rather than added to, so a long simulation step gives one lash and not
        // several.
        boss.boss.attackTally = kLashSeconds;
        FrenzyLash(step, terms);
    }
    if (StepTimeUp(boss)) NextBossStep(step, kFrenzyAfterSeconds);
    return ScriptEnd::kHandled;
}

constexpr bool kDrives = false;  // the step moves the body itself

constexpr AttackStepSpec kPickSteps[] = {{PickWindUp}, {PickBlow}, {PickBlow}, {PickBlow}};
constexpr AttackStepSpec kCartSteps[] = {{CartAim}, {CartPush}, {CartClosing}};
constexpr AttackStepSpec kOverheatSteps[] = {{OverheatStart}, {OverheatExposed}, {OverheatClosing}};
// The second value turns settling off for the rows that call DriveBossBody themselves. RamStuck
// stands still, so it keeps the default.
constexpr AttackStepSpec kRamSteps[] = {
    {RamWindUp}, {RamRun, kDrives}, {RamStuck}, {RamSkid, kDrives}, {RamBackOut, kDrives},
};
constexpr AttackStepSpec kSteamSteps[] = {{SteamWindUp}, {SteamJets}};
constexpr AttackStepSpec kFrenzySteps[] = {{FrenzyWindUp}, {FrenzyRampage, kDrives}};

constexpr SteppedAttack kMineGolemAttacks[] = {
    {kPickaxe, kPickSteps},   {kMinecart, kCartSteps},   {kOverheat, kOverheatSteps},
    {kRam, kRamSteps},     {kSteam, kSteamSteps}, {kFrenzy, kFrenzySteps},
};

}  // namespace

// The runner ends the attack when the entry is missing, before any act is called. The acts above
// rely on that and use terms.entry without testing it.
ScriptEnd MineGolemScript(const BossStep& step, const ScriptTerms& terms)
{
    return RunSteppedAttack(step, terms, kMineGolemAttacks);
}

}  // namespace game
