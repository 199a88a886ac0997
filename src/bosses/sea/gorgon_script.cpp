// The gorgon's song, gaze, serpents and claws: she holds players near with her song, is stunned
// when they hurt her enough during it, and claws whoever stays in front of her.
#include <algorithm>
#include <cmath>

#include "bosses/ground/boss_ids.h"
#include "bosses/sea/sea_boss_scripts.h"
#include "bosses/sea/sea_boss_steps.h"
#include "core/log.h"
#include "bosses/state/boss_probes.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kClaws;
using boss_moves::kGaze;
using boss_moves::kSerpents;
using boss_moves::kSong;

constexpr float kChestRaise = 0.9f;
// A share of the body height, unlike kChestRaise, which is a fixed rise above a player's feet.
constexpr float kSingingChest = 0.8f;
constexpr float kClawPoint = 0.75f;
constexpr float kClawMargin = 1.2f;
constexpr float kClawHeightShare = 0.6f;
constexpr float kClawAhead = 0.3f;
constexpr float kUnderneath = 0.3f;
constexpr float kGazeShare = 0.8f;
constexpr float kSerpentHeight = 6.0f;
constexpr float kSongClawMargin = 1.0f;
constexpr float kSongClawWindup = 0.5f;
constexpr float kStunnedSeconds = 1.5f;
constexpr float kFirstBite = 0.3f;
constexpr float kBiteEvery = 0.25f;
constexpr std::uint32_t kMostBites = 6;
constexpr float kHomeNear = 0.8f;
constexpr float kCircleKeep = 6.0f;
constexpr float kCircleOffset = 0.35f;
constexpr float kCircleRise = 0.3f;
constexpr float kTurnNear = 10.0f;

// Measured once at the start of a step and handed to each handler, so the values describe the
// positions before she swims or turns in that step.
struct GorgonTerms {
    float bg = 0.0f;   // horizontal distance to the target
    float dy = 0.0f;   // target above the boss
    Vector3 chest;     // her chest
    Vector3 targetChest;
};

GorgonTerms Measure(const SeaBossFrame& frame)
{
    const Vector3& p = frame.boss.position;
    return {std::hypot(frame.target.x - p.x, frame.target.z - p.z), frame.target.y - p.y,
            p + Vector3{0.0f, kSingingChest * frame.bodyHeight, 0.0f},
            frame.target + Vector3{0.0f, kChestRaise, 0.0f}};
}

float Damage(const SeaBossFrame& frame, const BossAttack& entry) { return entry.damage * frame.boss.stats.damage; }

bool Sees(const SeaBossFrame& frame, const GorgonTerms& t) { return creatures::HasLineOfSight(frame.world, t.chest, t.targetChest); }

// Returns false when the slot has no entry, so that Idle falls back to Approach instead of leaving
// her with nothing to do.
bool TryStart(SeaBossFrame& frame, std::int32_t slot, std::uint8_t id)
{
    const BossAttack* entry = SeaAttackEntry(frame, slot);
    if (entry == nullptr) return false;
    StartSeaBossAttack(frame, slot, id, entry->windup);
    return true;
}

// Tries song, gaze, serpents and claws in that order, and the first one that is ready and fits the
// target wins. An attack that is ready but out of range or sight falls through to the next. The
// claws alone ask for no line of sight.
bool ChooseAttack(SeaBossFrame& frame, const GorgonTerms& t)
{
    const std::int32_t song = ReadySeaAttack(frame, kSong, "song");
    if (song >= 0 && t.bg <= SeaAttackEntry(frame, song)->radius && Sees(frame, t)) return TryStart(frame, song, kSong);
    const std::int32_t gaze = ReadySeaAttack(frame, kGaze, "gaze");
    // The gaze starts only well inside its radius: with a radius of 20 the target must be within
    // 16, so stepping back a little during the wind-up does not take him out of it.
    if (gaze >= 0 && t.bg <= kGazeShare * SeaAttackEntry(frame, gaze)->radius && Sees(frame, t)) {
        return TryStart(frame, gaze, kGaze);
    }
    const std::int32_t serpents = ReadySeaAttack(frame, kSerpents, "serpents");
    if (serpents >= 0) {
        const BossAttack& entry = *SeaAttackEntry(frame, serpents);
        const bool inBand = t.bg >= entry.min && t.bg <= entry.max;
        // A forced serpents attack may ignore the entry's distance band, but still needs the
        // target at least one block beyond her reach, as well as the height and sight tests below.
        const bool forcedFar = ForcedSeaAttack() == "serpents" && t.bg >= frame.reach + 1.0f;
        if ((inBand || forcedFar) && std::fabs(t.dy) < kSerpentHeight && Sees(frame, t)) {
            return TryStart(frame, serpents, kSerpents);
        }
    }
    const std::int32_t claws = ReadySeaAttack(frame, kClaws, "claws");
    if (claws >= 0 && t.bg <= frame.reach + kClawMargin && std::fabs(t.dy) < frame.bodyHeight) {
        return TryStart(frame, claws, kClaws);
    }
    return false;
}

// Near enough to claw while the claws are ready, circling at a distance while they cool down.
void Approach(SeaBossFrame& frame, const GorgonTerms& t)
{
    const bool clawsReady = ReadySeaAttack(frame, kClaws, "claws") >= 0;
    const float keep = clawsReady ? frame.reach + 0.6f : kCircleKeep;
    const float offset = clawsReady ? 0.0f : kCircleOffset;
    SwimToward(frame, CirclingPoint(frame, keep, offset, kCircleRise),
               std::max(1.5f, 0.7f * frame.pace * frame.species.speed), 2.5f);
    if (t.bg < kTurnNear) TurnTowardTarget(frame, 3.0f);
}

// Clears the strike flag on every idle step, then either fights or goes home. Within 0.8 of the
// home point she holds still, so she does not keep swimming back and forth across it.
void Idle(SeaBossFrame& frame, const GorgonTerms& t)
{
    frame.boss.attackAnimating = 0;
    if (frame.fighting) {
        if (!ChooseAttack(frame, t)) Approach(frame, t);
        return;
    }
    if ((frame.boss.homePoint - frame.boss.position).Length() > kHomeNear) {
        SwimToward(frame, frame.boss.homePoint, std::max(1.0f, 0.4f * frame.species.speed), 2.0f);
    } else {
        HoldAt(frame, 4.0f);
    }
}

// Hits every player who passes the distance, height and facing tests, not just the target. Her
// position and yaw are read at the moment of the blow, so whoever has left her front by then is
// spared.
void ClawPlayers(SeaBossFrame& frame, const BossAttack& entry)
{
    const Creature& boss = frame.boss;
    const Vector3 claw = boss.position + Vector3{0.0f, kClawPoint * frame.bodyHeight, 0.0f};
    const Vector3 facing{std::sin(boss.Yaw()), 0.0f, std::cos(boss.Yaw())};
    Vector3 feet;
    for (std::uint32_t i = 0; i < PlayerSlotCount(frame); ++i) {
        if (!PlayerSlot(frame, i, feet)) continue;
        const float dx = feet.x - boss.position.x;
        const float dz = feet.z - boss.position.z;
        const float b = std::hypot(dx, dz);
        if (b > frame.reach + kClawMargin) continue;
        // Compares the player's chest with the claw height: for a body 4 high the claw is at 3 and
        // the chest may be up to 3.4 above or below it.
        if (std::fabs(feet.y + kChestRaise - claw.y) > kClawHeightShare * frame.bodyHeight + 1.0f) continue;
        // A cosine of 0.3 allows about 72 degrees to either side. Players within 0.3 horizontally
        // skip this test: they have no useful direction, and the division would break down at zero
        // distance.
        if (b > kUnderneath && (facing.x * dx + facing.z * dz) / b < kClawAhead) continue;
        SeaBossHitPlayer(frame, feet, claw, Damage(frame, entry), 0, 0.0f);
    }
}

// Step 0 chases and turns until the wind-up ends, step 1 strikes once, and the last step recovers.
// She no longer turns from step 1 on, so the blow falls where she faced at the end of the wind-up.
void Claws(SeaBossFrame& frame, const GorgonTerms& t, const BossAttack& entry)
{
    Creature& boss = frame.boss;
    switch (boss.attackStep) {
    case 0:
        if (t.bg > frame.reach) {
            SwimToward(frame, frame.target + Vector3{0.0f, 0.3f, 0.0f},
                       std::max(2.0f, 0.6f * frame.pace * frame.species.speed), 4.0f);
        } else {
            HoldAt(frame, 6.0f);
        }
        TurnTowardTarget(frame, 6.0f);
        if (frame.stepEnds) {
            // Must be cleared before step 1, because a mark left by an earlier attack would
            // suppress this blow.
            boss.boss.sea.strikeDone = 0;
            NextBossAttackStep(frame, 0.25f);
        }
        return;
    case 1:
        HoldAt(frame, 6.0f);
        if (boss.attackElapsed >= 0.1f && boss.boss.sea.strikeDone == 0) {
            boss.boss.sea.strikeDone = 1;
            ClawPlayers(frame, entry);
        }
        if (frame.stepEnds) NextBossAttackStep(frame, std::max(0.3f, entry.recover));
        return;
    default:
        HoldAt(frame, 4.0f);
        if (frame.stepEnds) EndSeaBossAttack(frame);
        return;
    }
}

// Only holds her in place, keeps her turning to the target and times the three steps; no damage is
// dealt in this method. The hold and the turn come before the early return so that they run on
// every step of the attack.
void Gaze(SeaBossFrame& frame, const BossAttack& entry)
{
    HoldAt(frame, 6.0f);
    TurnTowardTarget(frame, 4.0f);
    if (!frame.stepEnds) return;
    switch (frame.boss.attackStep) {
    case 0:
        NextBossAttackStep(frame, 0.4f);
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: ¡mirada! (de piedra %.1f s quien la mire de frente a %.0f bloques)",
                      frame.species.id.c_str(), static_cast<double>(entry.stun), static_cast<double>(entry.radius));
        }
        return;
    case 1: NextBossAttackStep(frame, 0.7f); return;
    default: EndSeaAttackClearStrike(frame); return;
    }
}

// Bites around leapTarget, which Serpents fixes once at the end of the wind-up, so players can
// escape by leaving that spot. The distance is three-dimensional and taken from the chest.
void BitePlayers(SeaBossFrame& frame, const BossAttack& entry)
{
    const Vector3 spot = frame.boss.leapTarget;
    Vector3 feet;
    for (std::uint32_t i = 0; i < PlayerSlotCount(frame); ++i) {
        if (!PlayerSlot(frame, i, feet)) continue;
        if ((feet + Vector3{0.0f, kChestRaise, 0.0f} - spot).Length() > entry.radius) continue;
        SeaBossHitPlayer(frame, feet, spot, Damage(frame, entry), 22, entry.seconds);
    }
}

void Serpents(SeaBossFrame& frame, const GorgonTerms& t, const BossAttack& entry)
{
    Creature& boss = frame.boss;
    creatures::SeaBossState& sea = boss.boss.sea;
    HoldAt(frame, 6.0f);
    TurnTowardTarget(frame, 4.0f);
    switch (boss.attackStep) {
    case 0:
        if (!frame.stepEnds) return;
        boss.attackAnimating = 1;
        boss.attackAnimTime = 0.0f;
        boss.leapStart = boss.position;
        boss.leapTarget = t.targetChest;
        // Keeps the number of bites between 1 and 6: an entry with 0 still bites once, and one
        // with 9 bites six times.
        sea.counter = static_cast<std::uint8_t>(std::clamp<std::uint32_t>(entry.count, 1u, kMostBites));
        sea.repeatTimer = kFirstBite;
        // The step outlasts its bites: 4 bites give 1.4 s, with bites due at 0.3, 0.55, 0.8 and
        // 1.05 s.
        NextBossAttackStep(frame, static_cast<float>(sea.counter) * kBiteEvery + 0.4f);
        return;
    case 1:
        sea.repeatTimer -= frame.dt;
        // At most one bite falls per step; after a long step the timer stays at or below zero and
        // the overdue bites follow on the next ones.
        if (sea.counter > 0 && sea.repeatTimer <= 0.0f) {
            // The remainder carries over so the bites keep their 0.25 s beat whatever the step.
            sea.repeatTimer += kBiteEvery;
            --sea.counter;
            BitePlayers(frame, entry);
        }
        if (frame.stepEnds) NextBossAttackStep(frame, 0.5f);
        return;
    default:
        boss.attackAnimating = 0;
        if (frame.stepEnds) EndSeaBossAttack(frame);
        return;
    }
}

// After the wind-up the singing step can end in three ways, tested in this order: enough damage
// stuns her, a target close by makes her claw, or the time runs out and she recovers.
void Song(SeaBossFrame& frame, const GorgonTerms& t, const BossAttack& entry)
{
    Creature& boss = frame.boss;
    creatures::SeaBossState& sea = boss.boss.sea;
    HoldAt(frame, 6.0f);
    TurnTowardTarget(frame, 3.0f);
    switch (boss.attackStep) {
    case 0:
        if (!frame.stepEnds) return;
        // Taken when the singing starts, so damage suffered during the wind-up does not count
        // toward breaking it.
        sea.referenceLife = boss.stats.health;
        NextBossAttackStep(frame, std::max(0.5f, entry.seconds));
        return;
    case 1: {
        const float maxHealth = boss.stats.maxHealth;
        // With 2000 maximum health and an escape of 0.05, losing 100 breaks the song. Without the
        // test for a positive maximum, a maximum of zero would make the threshold zero and break
        // it at once.
        if (maxHealth > 0.0f && sea.referenceLife - boss.stats.health >= maxHealth * entry.escape) {
            if (IsBossProbeOn()) {
                LogPrintf("SONDA jefe: %s: le cortan el canto (le han pegado)", frame.species.id.c_str());
            }
            EndSeaBossAttack(frame);
            // The stun has no attack slot, which is why RunGorgonScript handles it before it asks
            // for an entry.
            StartSeaBossAttack(frame, kNoSeaAttackSlot, boss_moves::kStunned, kStunnedSeconds);
            return;
        }
        const std::int32_t claws = FindSeaAttackSlot(frame, kClaws);
        if (claws >= 0 && t.bg <= frame.reach + kSongClawMargin) {
            // Coming out of the song the claws wind up for at most 0.5 s, or less if their own
            // entry is quicker.
            const float windup = std::min(kSongClawWindup, SeaAttackEntry(frame, claws)->windup);
            EndSeaBossAttack(frame);
            StartSeaBossAttack(frame, claws, kClaws, windup);
            return;
        }
        if (frame.stepEnds) NextBossAttackStep(frame, 0.6f);
        return;
    }
    default:
        if (frame.stepEnds) EndSeaBossAttack(frame);
        return;
    }
}

}  // namespace

// Runs one step: idle, stun, or the handler of the running attack, and always returns true. The
// order matters, since idling and the stun must be dealt with before the entry is required.
bool RunGorgonScript(SeaBossFrame& frame)
{
    const GorgonTerms t = Measure(frame);
    Creature& boss = frame.boss;
    if (boss.attackId == 0) {
        Idle(frame, t);
        return true;
    }
    if (boss.attackId == boss_moves::kStunned) {
        HoldAt(frame, 5.0f);
        if (frame.stepEnds) EndSeaBossAttack(frame);
        return true;
    }
    const bool known = boss.attackId == kClaws || boss.attackId == kGaze || boss.attackId == kSerpents ||
                       boss.attackId == kSong;
    // An unknown attack or one whose entry is gone is ended here, so the handlers can take the
    // entry by reference.
    if (!known || frame.entry == nullptr) {
        EndSeaAttackClearStrike(frame);
        return true;
    }
    const BossAttack& entry = *frame.entry;
    switch (boss.attackId) {
    case kClaws: Claws(frame, t, entry); break;
    case kGaze: Gaze(frame, entry); break;
    case kSerpents: Serpents(frame, t, entry); break;
    // Only the song can reach this, because the check above let just four attacks through.
    default: Song(frame, t, entry); break;
    }
    return true;
}

}  // namespace game
