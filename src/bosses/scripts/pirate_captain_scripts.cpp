// The pirate captain's attacks: three sabre cuts, the hook that reels a player in for a blow,
// the cannons, the whirlpools and the mist it vanishes into, to step out behind a player.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "audio/sound_types.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/held_attacks.h"
#include "bosses/scripts/dungeon_boss_scripts.h"
#include "bosses/scripts/thrown_attacks.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/boss_sound_dust.h"
#include "bosses/state/boss_step.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "world/block_ids.h"
#include "world/body_movement.h"
#include "world/world.h"

namespace game {

namespace {

using creatures::Creature;

// Runs the captain's attacks, one function for each, chosen by attackId in PirateCaptainScript
// after the body has been settled. Each function is a step machine over attackStep: it turns or
// strikes according to attackElapsed and, when the time is up, calls NextBossStep with the length
// of the next step, until a last step ends through EndWhenTimeUp. In the sabre, hook and mist
// attacks attackFlag marks that a step's single act is done, so it must be lowered before a step
// that relies on it. The mist also carries its chosen place from one step to the next in
// attackAim.
constexpr std::uint8_t kEffectHooked = 15;
constexpr float kThrowShownSeconds = 0.5f;

// Sabre.
constexpr float kSabreWindUpTurnRate = 6.0f;
constexpr float kCutTurnRate = 5.0f;
constexpr float kCutTurnSeconds = 0.08f;
constexpr float kCutAt = 0.1f;
constexpr float kCutSeconds = 0.3f;
constexpr float kFirstCutRange = 1.0f;
constexpr float kLaterCutRange = 0.7f;
constexpr float kShortestRecover = 0.2f;
constexpr std::uint8_t kLastCut = 3;

// Hook.
constexpr float kHookTurnRate = 5.0f;
constexpr float kHookTurnShare = 0.75f;
constexpr float kHookFlightSpeed = 20.0f;
constexpr float kShortestFlight = 0.2f;
constexpr float kSlowestReel = 2.0f;
// The square of 1.1 blocks, compared with a squared distance to spare the root.
constexpr float kCatchReachSq = 1.21f;
constexpr float kCatchChest = 0.9f;
constexpr float kCatchHeight = 1.4f;
constexpr float kShortestReel = 0.2f;
constexpr float kLongestReel = 2.5f;
// Keeps the player held past the end of the reel, long enough to cover the blow that falls 0.12 s
// into the next step.
constexpr float kHeldExtraSeconds = 0.25f;
constexpr float kWallPauseSeconds = 0.4f;
constexpr float kMissPauseSeconds = 0.45f;
constexpr float kReeledSeconds = 0.4f;
constexpr float kHookBlowAt = 0.12f;
constexpr float kHookBlowRange = 1.0f;
constexpr std::uint8_t kBeforeMiss = 3;  // the next step after it is the miss's pause

// Cannons and whirlpools.
constexpr float kAimTurnRate = 3.0f;
constexpr float kFireSeconds = 0.5f;
constexpr float kFireAfterSeconds = 0.6f;
constexpr float kWhirlpoolSeconds = 0.7f;

// Mist.
constexpr float kMistTurnRate = 4.0f;
constexpr float kShortestMist = 0.3f;
// Tried in this order: the middle distance first, then closer, then farther.
constexpr float kBehindDistances[] = {2.2f, 1.6f, 3.0f};
constexpr float kReappearShare = 0.5f;
constexpr float kStabWaitSeconds = 0.35f;
constexpr float kStabTurnRate = 8.0f;
constexpr float kStabAt = 0.15f;
constexpr float kStabRange = 1.0f;
constexpr float kStabRecoverSeconds = 0.5f;

// Water counts as open, so the hook flies through it and the captain may step out of the mist in
// it.
bool OpensWay(BlockId id) { return id == blocks::kAir || IsWaterBlock(id) || IsPassableBlock(id); }

ScriptEnd SabreScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    const std::uint8_t s = boss.attackStep;
    if (s == 0) {
        TurnBossToward(step, terms.target, kSabreWindUpTurnRate);
        if (StepTimeUp(boss)) {
            boss.boss.attackFlag = 0;
            NextBossStep(step, kCutSeconds);
        }
        return ScriptEnd::kHandled;
    }
    // Steps 1 to 3 are the cuts; step 4 is the recovery, which just runs out.
    if (s > kLastCut) return EndWhenTimeUp(step);
    // Turning stops at 0.08 s and the cut lands at 0.1 s, so she does not follow a player who
    // sidesteps in between.
    if (boss.attackElapsed < kCutTurnSeconds) TurnBossToward(step, terms.target, kCutTurnRate);
    // The flag makes the cut land once in its step. With cuts of 0.3 s the three blows fall 0.1,
    // 0.4 and 0.7 s after the wind-up.
    if (boss.boss.attackFlag == 0 && boss.attackElapsed >= kCutAt) {
        boss.boss.attackFlag = 1;
        ConeHitPlayers(step, entry.damage, s == 1 ? kFirstCutRange : kLaterCutRange);
    }
    if (StepTimeUp(boss)) {
        boss.boss.attackFlag = 0;
        // Even without a recovery of its own the last cut leaves a short opening.
        NextBossStep(step, s == kLastCut ? std::max(kShortestRecover, entry.recover) : kCutSeconds);
    }
    return ScriptEnd::kHandled;
}

// The flying hook: a wall stops it, a player within reach of its tip is caught and reeled in.
void HookFlight(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    Vector3 hand;
    Vector3 tip;
    if (!HookPoints(boss, step.species, hand, tip)) return;
    const BlockId at = step.world.GetBlock(creatures::FloorToInt(tip.x), creatures::FloorToInt(tip.y),
                                           creatures::FloorToInt(tip.z));
    // The wall is tested before the players, so a player close to a tip that is already inside a
    // block is not caught.
    if (!OpensWay(at)) {
        // NextBossStep moves on from 3 to 4, the pause in HookScript's default case, and so passes
        // over both the reeling and the blow.
        boss.attackStep = kBeforeMiss;
        NextBossStep(step, kWallPauseSeconds);
        return;
    }
    // The floor of 2 blocks a second also keeps the division below away from zero when the species
    // or the entry has no speed.
    const float reel = std::max(kSlowestReel, step.species.speed * entry.speed);
    if (boss.boss.attackFlag == 0) {
        for (const BossPlayer& player : BossPlayers(step.creatures)) {
            const float dx = player.point.x - tip.x;
            const float dz = player.point.z - tip.z;
            // The tip is compared with a point 0.9 above the player's own, so the height window of
            // 1.4 is centred on the body and not on the feet.
            if (dx * dx + dz * dz > kCatchReachSq || std::fabs(player.point.y + kCatchChest - tip.y) > kCatchHeight) {
                continue;
            }
            boss.boss.attackFlag = 1;
            const float h = HorizontalDistance(player.point, boss.position);
            // The time to cover the gap down to striking reach. From 10 blocks with a reach of 2
            // and a reel of 8 it takes 1 s; a player already inside the reach gives a negative
            // value, raised to 0.2 s.
            const float seconds = std::clamp((h - terms.reach) / reel, kShortestReel, kLongestReel);
            // The hook itself does no damage; the hurt comes from the blow in step 3.
            BossHitPlayer(step, player.point, tip, 0.0f, kEffectHooked, seconds + kHeldExtraSeconds);
            if (IsBossProbeOn()) {
                LogPrintf("SONDA jefe: %s engancha a un jugador a %.1f bloques", step.species.id.c_str(), h);
            }
            NextBossStep(step, seconds);
            PlayBossSound(step, audio::kSoundHitArmor, 1.0f, 0.8f, 40.0f);
            // Leaving at once limits the hook to one player, the first match in list order, and
            // keeps the miss below from overriding the catch.
            return;
        }
    }
    // The players were tested first, so a catch in the last tick of the flight still counts.
    if (StepTimeUp(boss)) {
        boss.attackStep = kBeforeMiss;
        NextBossStep(step, kMissPauseSeconds);
    }
}

ScriptEnd HookScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    switch (boss.attackStep) {
    case 0:
        // For the last quarter of the wind-up the aim is fixed, which gives the player time to
        // step out of the line.
        if (boss.attackElapsed < kHookTurnShare * boss.attackDuration) TurnBossToward(step, terms.target, kHookTurnRate);
        if (StepTimeUp(boss)) {
            // Brings the view onto the aimed heading before the hook leaves, in case the turn had
            // not finished.
            boss.view.yaw = boss.targetYaw;
            boss.boss.attackFlag = 0;
            // The flight lasts as long as the hook needs for the entry's range at 20 blocks a
            // second: 12 blocks take 0.6 s.
            NextBossStep(step, std::max(kShortestFlight, entry.max / kHookFlightSpeed));
        }
        return ScriptEnd::kHandled;
    case 1:
        HookFlight(step, terms);
        return ScriptEnd::kHandled;
    case 2:
        if (StepTimeUp(boss)) {
            // HookFlight raised the flag at the catch; left up, it would cancel the blow in step
            // 3.
            boss.boss.attackFlag = 0;
            NextBossStep(step, kReeledSeconds);
        }
        return ScriptEnd::kHandled;
    case 3:
        // Reached only after a catch, since a wall or a miss goes straight to step 4.
        if (boss.boss.attackFlag == 0 && boss.attackElapsed >= kHookBlowAt) {
            boss.boss.attackFlag = 1;
            ConeHitPlayers(step, entry.damage, kHookBlowRange);
        }
        return EndWhenTimeUp(step);
    default:
        return EndWhenTimeUp(step);
    }
}

ScriptEnd CannonsScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // Called ahead of the switch so that the clock is kept in every step, the pauses after the
    // shot included.
    KeepThrowClock(step, kThrowShownSeconds);
    switch (boss.attackStep) {
    case 0:
        TurnBossToward(step, terms.target, kAimTurnRate);
        if (StepTimeUp(boss)) {
            // The target is read in this tick, so the shot goes where the player stands when the
            // aim ends, not where the turn began.
            ThrowToward(step, terms.target);
            if (IsBossProbeOn()) {
                LogPrintf("SONDA jefe: %s ¡FUEGO!: %u balas sobre (%.0f, %.0f, %.0f)", step.species.id.c_str(),
                          terms.entry->count, terms.target.x, terms.target.y, terms.target.z);
            }
            NextBossStep(step, kFireSeconds);
        }
        return ScriptEnd::kHandled;
    case 1:
        if (StepTimeUp(boss)) NextBossStep(step, kFireAfterSeconds);
        return ScriptEnd::kHandled;
    default:
        return EndWhenTimeUp(step);
    }
}

ScriptEnd WhirlpoolsScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // Every step after the wind-up is a plain wait.
    if (boss.attackStep != 0) return EndWhenTimeUp(step);
    TurnBossToward(step, terms.target, kAimTurnRate);
    if (StepTimeUp(boss)) {
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s invoca %u torbellinos", step.species.id.c_str(), terms.entry->count);
        }
        NextBossStep(step, kWhirlpoolSeconds);
    }
    return ScriptEnd::kHandled;
}

// The place behind the player the captain steps out of the mist at: the first of 2.2, 1.6
// and 3.0 blocks beyond the target with room for it and a clear view of the target; where it
// vanished when none has.
Vector3 PlaceBehindTarget(const BossStep& step, const ScriptTerms& terms)
{
    const Creature& boss = step.boss;
    // Too close to the target there is no usable direction, so the captain's own facing stands in
    // for it.
    const Vector3 d = terms.dist > 0.1f ? terms.toTarget : terms.facing;
    const bool swimming = IsSwimming(boss.body);
    for (const float distance : kBehindDistances) {
        // Beyond the target as seen from the captain. With the target at x = 10 and a direction of
        // +x, the tries are x = 12.2, 11.6 and 13.0.
        const Vector3 c = terms.target + d * distance;
        float y = terms.target.y;
        // A swimming captain keeps the target's height and needs no ground; otherwise y becomes
        // the ground height, and a spot without ground is passed over.
        if (!swimming && !FindGroundBelow(step, c.x, terms.target.y, c.z, y)) continue;
        const std::int32_t cx = creatures::FloorToInt(c.x);
        const std::int32_t cy = creatures::FloorToInt(y);
        const std::int32_t cz = creatures::FloorToInt(c.z);
        bool room = true;
        // Tests one column three blocks high, from the block at the feet upward; its neighbours
        // are not looked at.
        for (std::int32_t j = 0; j < 3 && room; ++j) room = OpensWay(step.world.GetBlock(cx, cy + j, cz));
        if (!room) continue;
        if (!creatures::HasLineOfSight(step.world, Vector3{c.x, y + 1.0f, c.z},
                                       terms.target + Vector3{0.0f, 1.0f, 0.0f})) {
            continue;
        }
        return {c.x, y, c.z};
    }
    // Staying put is a valid result: the mist then clears where it began, and the stab is still
    // tried from there.
    return boss.position;
}

ScriptEnd MistScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    switch (boss.attackStep) {
    case 0:
        TurnBossToward(step, terms.target, kMistTurnRate);
        if (StepTimeUp(boss)) {
            // Chosen once, as the captain vanishes; a player who moves during the mist is not
            // followed to a new place.
            boss.boss.attackAim = PlaceBehindTarget(step, terms);
            boss.boss.attackFlag = 0;
            NextBossStep(step, std::max(kShortestMist, entry.seconds));
        }
        return ScriptEnd::kHandled;
    case 1:
        // A mist of 1 s brings the captain back at 0.5 s. This comes before the time test, so even
        // a tick that overruns the whole step places the captain before the stab.
        if (boss.boss.attackFlag == 0 && boss.attackElapsed >= kReappearShare * boss.attackDuration) {
            boss.boss.attackFlag = 1;
            PlaceBoss(step, boss.boss.attackAim);
            if (HorizontalDistance(boss.position, terms.target) > 0.1f) {
                // Worked out after the move, from the new position. The x-then-z order makes yaw 0
                // face +z, and setting the view as well turns the captain at once.
                boss.targetYaw = std::atan2(terms.target.x - boss.position.x, terms.target.z - boss.position.z);
                boss.view.yaw = boss.targetYaw;
            }
            if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s aparece detrás de un jugador", step.species.id.c_str());
        }
        if (StepTimeUp(boss)) {
            // The reappearance raised the flag, and the stab in the next step waits for it to be
            // down.
            boss.boss.attackFlag = 0;
            NextBossStep(step, kStabWaitSeconds);
        }
        return ScriptEnd::kHandled;
    case 2:
        // The turn goes on through the whole step, so the captain keeps following the player up to
        // the blow at 0.15 s and after it.
        TurnBossToward(step, terms.target, kStabTurnRate);
        if (boss.boss.attackFlag == 0 && boss.attackElapsed >= kStabAt) {
            boss.boss.attackFlag = 1;
            ConeHitPlayers(step, entry.damage, kStabRange);
        }
        if (StepTimeUp(boss)) NextBossStep(step, kStabRecoverSeconds);
        return ScriptEnd::kHandled;
    default:
        return EndWhenTimeUp(step);
    }
}

}  // namespace

ScriptEnd PirateCaptainScript(const BossStep& step, const ScriptTerms& terms)
{
    SettleBossBody(step);
    switch (step.boss.attackId) {
    case 49: return SabreScript(step, terms);
    case 50: return HookScript(step, terms);
    case 51: return CannonsScript(step, terms);
    case 52: return WhirlpoolsScript(step, terms);
    // Any id outside 49 to 52 ends up in the mist, so a new attack needs a case of its own above.
    default: return MistScript(step, terms);
    }
}

}  // namespace game
