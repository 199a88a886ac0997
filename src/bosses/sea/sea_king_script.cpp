// The sea king fights with a trident: three thrusts, a throw that sticks in the first wall and
// must be fetched, a sideways current that slams players into walls, a tidal wave that only a
// block beside a player stops, and a conch that calls a guard once in each life phase.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "bosses/geometry/body_points.h"
#include "bosses/geometry/held_attacks.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/sea/deep_sea_terms.h"
#include "bosses/sea/sea_boss_scripts.h"
#include "bosses/sea/sea_boss_steps.h"
#include "bosses/state/boss_players.h"
#include "core/log.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"
#include "models/definitions/creature_species.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kMuster;
using boss_moves::kTrident;
using boss_moves::kThrow;
using boss_moves::kCurrent;
using boss_moves::kTidalWave;

// Added to the boss's own reach: with a reach of 2 the trident gets 3.8. The choice, the approach
// in the wind-up and the thrust test all work from this sum, so changing it moves them together.
constexpr float kTridentReachBeyondBody = 1.8f;
// Counts living guards and queued calls together, while kMostCalled limits a single blow of the
// conch.
constexpr std::uint32_t kMostGuards = 6;
constexpr std::uint32_t kMostCalled = 4;
constexpr float kGuardRise = 0.5f;
// Has to stay above the 0.1 s at which a thrust strikes and the 0.15 s its lunge lasts; a shorter
// step could end before the hit test has run.
constexpr float kThrustSeconds = 0.32f;
constexpr float kTridentFlightSpeed = 26.0f;  // blocks per second

// What the choice and the attacks measure once per step.
struct SeaKingTerms {
    float bg = 0.0f;   // horizontal distance to the target
    float dy = 0.0f;   // target above the boss
    float reach = 0.0f;
    float tridentReach = 0.0f;
    float height = 0.0f;
    Vector3 chest;     // the boss's, B
    Vector3 target;    // the target's chest, T
    Vector3 facing;
};

// Taken before the script moves or turns him, so everything that reads these terms in one step
// sees the same distances and facing. The horizontal distance and the height difference are kept
// apart because the attacks bound them separately.
SeaKingTerms Measure(const SeaBossFrame& frame)
{
    const Creature& boss = frame.boss;
    SeaKingTerms t;
    t.bg = std::hypot(frame.target.x - boss.position.x, frame.target.z - boss.position.z);
    t.dy = frame.target.y - boss.position.y;
    t.reach = frame.reach;
    t.tridentReach = frame.reach + kTridentReachBeyondBody;
    t.height = frame.bodyHeight;
    t.chest = boss.position + kSeaUp * (0.8f * t.height);
    t.target = SeaChest(frame.target);
    t.facing = frame.facing;
    return t;
}

float Speed(const SeaBossFrame& frame) { return frame.species.speed; }

// One bit per life phase in an eight-bit mask: phase 2 gives 4. Phases from 7 up share the top
// bit, since a larger shift would be lost in the cast to a byte.
std::uint8_t PhaseBit(std::uint32_t phase) { return static_cast<std::uint8_t>(1u << std::min(phase, 7u)); }

// The guards: living awake followers that name the boss, and the summons still queued for it.
std::uint32_t CountGuards(const SeaBossFrame& frame)
{
    const Creature& boss = frame.boss;
    std::uint32_t count = 0;
    for (const Creature& other : frame.creatures.creatures) {
        if (other.removed == 0 && other.awake != 0 && other.id != boss.id && other.summonTag == boss.id) ++count;
    }
    // Requests that have not become creatures yet must count as well, or a call made just before
    // would be overlooked and the cap overshot.
    for (const creatures::PendingSummon& summon : frame.creatures.pendingSummons) {
        if (summon.summoner == boss.id) ++count;
    }
    return count;
}

bool SolidForThrow(BlockId id) { return id != blocks::kAir && !creatures::IsWaterCell(id) && !IsPassableBlock(id); }

// Starts the move when it is ready and its entry's conditions hold.
template <typename Holds>
bool StartIfReady(SeaBossFrame& frame, std::uint8_t id, std::string_view name, Holds holds)
{
    // The slot is tested before it is used as an index, because -1 means nothing can start. The
    // conditions receive the slot's own entry, so ranges and radii come from the species' data,
    // and a refusal leaves the boss free for the next move in the list.
    const std::int32_t slot = ReadySeaAttack(frame, id, name);
    if (slot < 0) return false;
    const BossAttack& entry = frame.species.boss.attacks[static_cast<std::size_t>(slot)];
    if (!holds(entry)) return false;
    StartSeaBossAttack(frame, slot, id, entry.windup);
    return true;
}

bool StartMuster(SeaBossFrame& frame)
{
    // This lookup ignores the cool-down: what limits the conch is the phase mask and the number of
    // guards. Forcing "muster" gets round the mask but not the cap, so with six guards even a
    // forced call is refused.
    const std::int32_t slot = FindSeaAttackSlot(frame, kMuster);
    if (slot < 0 || !ForcedAttackAllows("muster")) return false;
    const bool blown = (frame.boss.boss.musterMask & PhaseBit(frame.phase)) != 0;
    if ((blown && ForcedSeaAttack() != "muster") || CountGuards(frame) > kMostGuards - 1) return false;
    StartSeaBossAttack(frame, slot, kMuster, frame.species.boss.attacks[static_cast<std::size_t>(slot)].windup);
    return true;
}

void Choose(SeaBossFrame& frame, const SeaKingTerms& t)
{
    // The order of these tests is the priority: conch, wave, current, throw, trident. The first
    // that starts ends the choice, and the swimming at the bottom is reached when none did.
    if (StartMuster(frame)) return;
    // The wave may begin with the target beyond its sweep: a radius of 10 allows a start at 15,
    // while the sweep itself reaches 10 ahead.
    if (StartIfReady(frame, kTidalWave, "tidal_wave", [&](const BossAttack& e) { return t.bg <= 1.5f * e.radius; })) {
        return;
    }
    if (StartIfReady(frame, kCurrent, "current",
                     [&](const BossAttack& e) { return t.bg <= e.radius && std::fabs(t.dy) < 6.0f; })) {
        return;
    }
    const auto throwHolds = [&](const BossAttack& e) {
        // A forced throw drops the entry's distance band and asks just for one block beyond his
        // reach. The height limit and the clear line from chest to chest still hold for it.
        const bool inBand =
            (e.min <= t.bg && t.bg <= e.max) || (ForcedSeaAttack() == "throw" && t.bg >= t.reach + 1.0f);
        return inBand && std::fabs(t.dy) < 8.0f && creatures::HasLineOfSight(frame.world, t.chest, t.target);
    };
    if (StartIfReady(frame, kThrow, "throw", throwHolds)) return;
    if (StartIfReady(frame, kTrident, "trident", [&](const BossAttack&) {
            // The half block of slack lets him start slightly out of reach, because the wind-up in
            // RunTrident swims the rest of the way.
            return t.bg <= t.tridentReach + 0.5f && std::fabs(t.dy) < t.height;
        })) {
        return;
    }
    // No blow: circle wide while the trident cools down, else close to its reach.
    const bool tridentReady = FindReadyAttackSlot(frame, kTrident, "trident") >= 0;
    // With the trident ready he aims 0.3 inside its reach, which satisfies the start condition
    // above once the heights agree. While it cools down he keeps seven blocks away.
    const float keep = tridentReady ? t.tridentReach - 0.3f : 7.0f;
    // The offset is measured from his current bearing, so 0.4 radians puts the point ahead of him
    // again each time and he goes round the target; zero brings him straight in.
    const float offset = tridentReady ? 0.0f : 0.4f;
    SwimToward(frame, CirclingPoint(frame, keep, offset, 0.3f), std::max(2.0f, 0.85f * frame.pace * Speed(frame)),
               3.0f);
    if (t.bg < 12.0f) TurnTowardTarget(frame, 3.5f);
}

void GoHome(SeaBossFrame& frame)
{
    const Creature& boss = frame.boss;
    // Within 0.8 blocks of home he brakes instead of steering at a point he has practically
    // reached.
    if ((boss.homePoint - boss.position).Length() > 0.8f) {
        SwimToward(frame, boss.homePoint, std::max(1.0f, 0.4f * Speed(frame)), 2.0f);
    } else {
        HoldAt(frame, 4.0f);
    }
}

// The conch: one call of the guard per phase, never past six followers.
void RunMuster(SeaBossFrame& frame, const BossAttack& entry)
{
    // Step 0 is the wind-up, step 1 holds the pose for the entry's seconds and the last 0.6 s
    // closes the move. The calling happens once, in the update where the wind-up ends.
    Creature& boss = frame.boss;
    HoldAt(frame, 6.0f);
    TurnTowardTarget(frame, 3.0f);
    if (!frame.stepEnds) return;
    if (boss.attackStep == 0) {
        // The phase is marked when the conch sounds, not when the move starts, and it stays marked
        // even if no guard could be called.
        boss.boss.musterMask = static_cast<std::uint8_t>(boss.boss.musterMask | PhaseBit(frame.phase));
        std::uint32_t guards = CountGuards(frame);
        std::uint32_t called = 0;
        // A count of 0 in the data still calls one guard, and 9 calls four.
        const std::uint32_t k = std::clamp(entry.count, 1u, kMostCalled);
        if (!entry.summon.empty() && frame.creatures.species != nullptr) {
            // Guards already present use up the cap: with five of them a count of 3 adds one. The
            // species list is gone through in turn, so three calls over two names give the first,
            // the second and the first again.
            for (std::uint32_t i = 0; i < k && guards < kMostGuards; ++i) {
                const std::int32_t index =
                    FindCreatureSpecies(*frame.creatures.species, entry.summon[i % entry.summon.size()]);
                // An unknown name uses up its turn: the loop goes on with the next index, and the
                // flank position of this one stays empty.
                if (index < 0) continue;
                creatures::PendingSummon request;
                request.speciesIndex = static_cast<std::uint32_t>(index);
                request.position = creatures::FlankSlotPoint(boss.position, boss.Yaw(), boss.scale,
                                                             static_cast<std::int32_t>(i)) +
                                   kSeaUp * kGuardRise;
                // One level below the boss, but a level 1 boss calls level 1 guards rather than
                // level 0.
                request.level = std::max(boss.stats.level - 1, 1);
                // CountGuards recognises a queued call by this id, so it must be set for the cap
                // to hold.
                request.summoner = boss.id;
                request.armed = 1;
                frame.creatures.pendingSummons.push_back(request);
                ++guards;
                ++called;
            }
        }
        if (DeepProbeOn()) LogPrintf("SONDA jefe: %s toca la caracola: ¡a mí la guardia! (%u)", ProbeName(frame), called);
        NextBossAttackStep(frame, std::max(0.3f, entry.seconds));
    } else if (boss.attackStep == 1) {
        NextBossAttackStep(frame, 0.6f);
    } else {
        EndSeaAttackClearStrike(frame);
    }
}

void ThrustTest(SeaBossFrame& frame, const SeaKingTerms& t)
{
    const Creature& boss = frame.boss;
    // The blow is measured from 60 % of his height. With a height of 3, a chest up to 2.8 blocks
    // above or below that point can still be hit.
    const Vector3 tip = boss.position + kSeaUp * (0.6f * t.height);
    // For an entry damage of 10 the thrusts deal 6, 6 and 10.
    const float factor = boss.attackStep < 3 ? 0.6f : 1.0f;
    for (const BossPlayer& player : BossPlayers(frame.creatures)) {
        const Vector3 chest = SeaChest(player.point);
        const float dx = player.point.x - boss.position.x;
        const float dz = player.point.z - boss.position.z;
        const float b = std::hypot(dx, dz);
        if (b > t.tridentReach + 0.6f || std::fabs(chest.y - tip.y) > 0.6f * t.height + 1.0f) continue;
        // The dot product over the distance is the cosine of the angle to his facing; 0.45 admits
        // about 63 degrees to either side. Closer than 0.3 the direction means little and the
        // division could be by zero, so the angle is not tested.
        if (b > 0.3f && (t.facing.x * dx + t.facing.z * dz) / b < 0.45f) continue;
        if (!creatures::HasLineOfSight(frame.world, tip, chest)) continue;
        SeaBossHitPlayer(frame, player.point, tip, SeaEntryDamage(frame) * factor, 0, 0.0f);
    }
}

// Three thrusts, the third with the whole blow.
void RunTrident(SeaBossFrame& frame, const SeaKingTerms& t, const BossAttack& entry)
{
    // Step 0 winds up and closes in, steps 1 to 3 are the thrusts and step 4 is the recovery.
    // ThrustTest picks its damage from the same step numbers, so adding a step means changing
    // both.
    Creature& boss = frame.boss;
    if (boss.attackStep == 0) {
        if (t.bg > t.tridentReach) {
            SwimToward(frame, frame.target + kSeaUp * 0.3f, std::max(2.0f, 0.6f * frame.pace * Speed(frame)), 4.0f);
        } else {
            HoldAt(frame, 6.0f);
        }
        TurnTowardTarget(frame, 6.0f);
        if (frame.stepEnds) {
            // Cleared before each thrust; a flag left at 1 would make the next one pass without
            // its hit test.
            boss.boss.sea.strikeDone = 0;
            NextBossAttackStep(frame, kThrustSeconds);
        }
        return;
    }
    if (boss.attackStep <= 3) {
        // The lunge aims two blocks ahead of wherever he now is, so he keeps accelerating along
        // his facing until 0.15 s and then brakes.
        if (boss.attackElapsed <= 0.15f) {
            SwimToward(frame, boss.position + t.facing * 2.0f, 9.0f, 14.0f);
        } else {
            HoldAt(frame, 8.0f);
        }
        // He corrects his aim only in the first moments, so a player who steps aside after 0.06 s
        // can leave the cone before the test at 0.1 s.
        if (boss.attackElapsed <= 0.06f) TurnTowardTarget(frame, 8.0f);
        // Updates need not land on 0.1 s exactly, so the test runs in the first one at or past it
        // and the flag keeps later ones from striking again.
        if (boss.boss.sea.strikeDone == 0 && boss.attackElapsed >= 0.1f) {
            boss.boss.sea.strikeDone = 1;
            ThrustTest(frame, t);
        }
        if (!frame.stepEnds) return;
        if (boss.attackStep < 3) {
            boss.boss.sea.strikeDone = 0;
            NextBossAttackStep(frame, kThrustSeconds);
        } else {
            NextBossAttackStep(frame, std::max(0.3f, entry.recover));
        }
        return;
    }
    HoldAt(frame, 4.0f);
    if (frame.stepEnds) EndSeaAttackClearStrike(frame);
}

void LaunchTrident(SeaBossFrame& frame, const SeaKingTerms& t, const BossAttack& entry, const Vector3& hand)
{
    Creature& boss = frame.boss;
    Vector3 way = t.target - hand;
    const float length = way.Length();
    // With the target practically at his hand there is no usable direction to normalise, so the
    // throw follows his facing.
    way = length > 0.1f ? way * (1.0f / length) : t.facing;
    Vector3 end = hand + way * entry.max;
    // Samples the line every half block, starting one block out so that cells right at the hand do
    // not stop the throw. If nothing solid turns up, the trident ends at the entry's full range.
    for (float e = 1.0f; e <= entry.max; e += 0.5f) {
        const Vector3 p = hand + way * e;
        const BlockId id = frame.world.GetBlock(creatures::FloorToInt(p.x), creatures::FloorToInt(p.y),
                                                creatures::FloorToInt(p.z));
        if (SolidForThrow(id)) {
            // Stops 0.3 short of the sample that was solid, but at least a block from the hand: a
            // wall found at 5 gives 4.7, one found at 1 gives 1.
            end = hand + way * std::max(e - 0.3f, 1.0f);
            break;
        }
    }
    RaiseStrikePoint(boss, hand, end);
    // TridentFlight marks the players it hits here, so bits left from an earlier attack would
    // shield them from this throw.
    boss.boss.hitMask = 0;
    const float flight = (end - hand).Length();
    if (DeepProbeOn()) {
        LogPrintf("SONDA jefe: %s lanza el tridente: se clava a %.1f bloques", ProbeName(frame),
                  static_cast<double>(flight));
    }
    // The step lasts as long as the flight: 13 blocks take 0.5 s. TridentFlight turns elapsed time
    // over this duration into the trident's place, so the two must agree.
    NextBossAttackStep(frame, std::max(0.15f, flight / kTridentFlightSpeed));
}

void TridentFlight(SeaBossFrame& frame)
{
    Creature& boss = frame.boss;
    const Vector3 origin = boss.leapStart;
    const Vector3 way = boss.leapTarget - origin;
    const float duration = std::max(boss.attackDuration, 0.05f);
    // Tests the stretch covered since the previous update, not a single point. At 26 blocks a
    // second an update of 0.1 s moves it 2.6 blocks, enough to jump over a player. The clamps keep
    // the first and last stretch between the hand and the end point.
    const Vector3 from = origin + way * std::clamp((boss.attackElapsed - frame.dt) / duration, 0.0f, 1.0f);
    const Vector3 to = origin + way * std::clamp(boss.attackElapsed / duration, 0.0f, 1.0f);
    for (const BossPlayer& player : BossPlayers(frame.creatures)) {
        const std::uint32_t bit = BossPlayerBit(player.index);
        if ((boss.boss.hitMask & bit) != 0) continue;
        const Vector3 chest = SeaChest(player.point);
        const Vector3 nearest = NearestOnSegment(chest, from, to);
        if ((chest - nearest).Length() > 1.3f) continue;
        boss.boss.hitMask |= bit;
        SeaBossHitPlayer(frame, player.point, nearest, SeaEntryDamage(frame), 0, 0.0f);
    }
}

// While he fetches the trident, his body knocks the first player it touches now and then.
void FetchBodyCheck(SeaBossFrame& frame, const SeaKingTerms& t)
{
    Creature& boss = frame.boss;
    // A reference into the boss's state, so the countdown survives between updates. A touch sets
    // it to 1.2 s and an empty check to 0.2 s, which keeps him from hurting someone on every
    // update while they overlap.
    float& repeat = boss.boss.sea.repeatTimer;
    repeat -= frame.dt;
    if (repeat > 0.0f) return;
    const Vector3 body = boss.position + kSeaUp * (0.6f * t.height);
    for (const BossPlayer& player : BossPlayers(frame.creatures)) {
        const Vector3 chest = SeaChest(player.point);
        if (std::hypot(player.point.x - boss.position.x, player.point.z - boss.position.z) > t.reach + 0.5f) continue;
        if (std::fabs(chest.y - body.y) > 0.6f * t.height + 1.0f) continue;
        SeaBossHitPlayer(frame, player.point, body, 0.35f * boss.stats.damage, 0, 0.0f);
        repeat = 1.2f;
        // One player per check: the first in the list within range takes the knock and the rest
        // are left alone until the timer runs out.
        return;
    }
    repeat = 0.2f;
}

void RunThrow(SeaBossFrame& frame, const SeaKingTerms& t, const BossAttack& entry)
{
    Creature& boss = frame.boss;
    const Vector3 hand = TridentGripPoint(boss, frame.species);
    switch (boss.attackStep) {
    case 0:
        HoldAt(frame, 6.0f);
        // His body stops turning for the last fifth of the wind-up, but the throw itself is aimed
        // in LaunchTrident at where the target's chest is when the step ends.
        if (boss.attackElapsed < 0.8f * boss.attackDuration) TurnTowardTarget(frame, 5.0f);
        if (frame.stepEnds) LaunchTrident(frame, t, entry, hand);
        return;
    case 1:
        HoldAt(frame, 6.0f);
        TridentFlight(frame);
        if (frame.stepEnds) {
            // Gives players 0.6 s after the flight before his body can hurt them.
            boss.boss.sea.repeatTimer = 0.6f;
            NextBossAttackStep(frame, std::max(0.5f, entry.seconds));
        }
        return;
    case 2: {
        Vector3 trident = hand;
        Vector3 pointing;
        // Without a trident position the hand stands in for it. The swim target then becomes his
        // own position, and the distance of zero counts as caught once 30 % of the step has
        // passed.
        if (!TridentPoints(boss, frame.species, trident, pointing)) trident = hand;
        // Subtracting the hand's offset from his position brings the hand, not the feet, to the
        // trident.
        SwimToward(frame, trident - (hand - boss.position), std::max(2.0f, 0.8f * frame.pace * Speed(frame)), 4.0f);
        FetchBodyCheck(frame, t);
        // With 4 s to fetch it he cannot catch it before 1.2 s, however near it stuck. When the
        // time runs out he gets it back from any distance, so a blocked path cannot hold him in
        // this step.
        const bool caught = boss.attackElapsed > 0.3f * boss.attackDuration && (trident - hand).Length() < 1.6f;
        if (frame.stepEnds || caught) {
            if (DeepProbeOn()) LogPrintf("SONDA jefe: %s recupera el tridente", ProbeName(frame));
            NextBossAttackStep(frame, 0.6f);
        }
        return;
    }
    default:
        boss.attackAnimating = 0;
        HoldAt(frame, 4.0f);
        TurnTowardTarget(frame, 4.0f);
        if (frame.stepEnds) EndSeaAttackClearStrike(frame);
        return;
    }
}

// The current flows sideways through a square ahead of him: a player with a wall at his side
// is slammed into it every half second.
void RunCurrent(SeaBossFrame& frame, const SeaKingTerms& t, const BossAttack& entry)
{
    Creature& boss = frame.boss;
    HoldAt(frame, 6.0f);
    if (boss.attackStep == 0) {
        TurnTowardTarget(frame, 4.0f);
        if (frame.stepEnds) {
            // The first slam comes half a second into the current, leaving time to get away from a
            // wall.
            boss.boss.sea.repeatTimer = 0.5f;
            NextBossAttackStep(frame, std::max(0.5f, entry.seconds));
        }
        return;
    }
    if (boss.attackStep == 1) {
        float& repeat = boss.boss.sea.repeatTimer;
        repeat -= frame.dt;
        if (repeat <= 0.0f) {
            repeat = 0.5f;
            const Vector3 f = t.facing;
            // His facing turned a quarter circle on the horizontal plane: facing +z, the water
            // pushes toward -x. The push goes to this one side, so a wall on the player's other
            // side does no harm.
            const Vector3 side{-f.z, 0.0f, f.x};
            const float half = 0.5f * entry.radius;
            // The square begins at his position and lies wholly ahead: a radius of 12 covers 12
            // blocks forward and 6 to each side.
            const Vector3 centre = boss.position + f * half;
            for (const BossPlayer& player : BossPlayers(frame.creatures)) {
                const Vector3 p = player.point;
                const Vector3 d = p - centre;
                if (std::fabs(d.x * f.x + d.z * f.z) > half || std::fabs(d.x * side.x + d.z * side.z) > half ||
                    std::fabs(p.y - boss.position.y) > 8.0f) {
                    continue;
                }
                // Two points 0.9 blocks downstream, near the feet and near the chest. One blocked
                // point is enough, so a single block at either height counts as a wall. No hit
                // mask is kept here: a player who stays is slammed again at the next check.
                const Vector3 low = p + side * 0.9f + kSeaUp * 0.3f;
                const Vector3 high = p + side * 0.9f + kSeaUp * 1.2f;
                const auto blocked = [&](const Vector3& q) {
                    return !IsPassableBlock(frame.world.GetBlock(creatures::FloorToInt(q.x), creatures::FloorToInt(q.y),
                                                                 creatures::FloorToInt(q.z)));
                };
                if (!blocked(low) && !blocked(high)) continue;
                if (DeepProbeOn()) {
                    LogPrintf("SONDA jefe: %s: la corriente estampa a un jugador contra el coral", ProbeName(frame));
                }
                SeaBossHitPlayer(frame, p, p + side * 0.8f + kSeaUp * 0.9f, SeaEntryDamage(frame), 0, 0.0f);
            }
        }
        if (frame.stepEnds) NextBossAttackStep(frame, 0.6f);
        return;
    }
    if (frame.stepEnds) EndSeaAttackClearStrike(frame);
}

// The wave sweeps from behind him to ahead of him; a block within three blocks on his side of
// a player breaks it over that player.
void RunTidalWave(SeaBossFrame& frame, const SeaKingTerms& t, const BossAttack& entry)
{
    Creature& boss = frame.boss;
    HoldAt(frame, 6.0f);
    if (boss.attackStep == 0) {
        TurnTowardTarget(frame, 3.0f);
        if (frame.stepEnds) {
            boss.boss.hitMask = 0;
            if (DeepProbeOn()) LogPrintf("SONDA jefe: %s: ¡maremoto!", ProbeName(frame));
            NextBossAttackStep(frame, std::max(0.5f, entry.seconds));
        }
        return;
    }
    if (boss.attackStep == 1) {
        const float r = entry.radius;
        const float share = std::clamp(boss.attackElapsed / std::max(boss.attackDuration, 0.05f), 0.0f, 1.0f);
        // Runs from one radius behind him to one ahead: for a radius of 10 the front is at -10 at
        // the start, 0 halfway and 10 at the end.
        const float front = (2.0f * share - 1.0f) * r;
        const Vector3 f = t.facing;
        for (const BossPlayer& player : BossPlayers(frame.creatures)) {
            const std::uint32_t bit = BossPlayerBit(player.index);
            if ((boss.boss.hitMask & bit) != 0) continue;
            const Vector3 d = player.point - boss.position;
            const float along = f.x * d.x + f.z * d.z;
            // A player is caught while in the two blocks just behind the front. That depth has to
            // exceed the front's movement per update: a radius of 10 over 2 s moves 0.5 blocks in
            // 0.05 s, so nobody is skipped.
            if (std::fabs(f.z * d.x - f.x * d.z) > r || std::fabs(d.y) > 10.0f || along < front - 2.0f ||
                along > front) {
                continue;
            }
            // Marked before the shelter test, so a player the block covered is spared for the rest
            // of the sweep, even after leaving its cover.
            boss.boss.hitMask |= bit;
            const Vector3 chest = SeaChest(player.point);
            // The line starts three blocks back along the wave's travel, so the cover must stand
            // on the side the wave comes from.
            if (creatures::HasLineOfSight(frame.world, chest - f * 3.0f, chest)) {
                SeaBossHitPlayer(frame, player.point, chest - f, SeaEntryDamage(frame), 0, 0.0f);
            } else if (DeepProbeOn()) {
                LogPrintf("SONDA jefe: %s: la ola rompe en una columna (te cubre)", ProbeName(frame));
            }
        }
        if (frame.stepEnds) NextBossAttackStep(frame, 0.8f);
        return;
    }
    if (frame.stepEnds) EndSeaAttackClearStrike(frame);
}

}  // namespace

bool RunSeaKingScript(SeaBossFrame& frame)
{
    Creature& boss = frame.boss;
    const SeaKingTerms t = Measure(frame);
    // A move started in Choose gets its first step on the next update. Whether he is still
    // fighting is asked only here, so a move under way runs to its end.
    if (boss.attackId == 0) {
        boss.attackAnimating = 0;
        if (frame.fighting) {
            Choose(frame, t);
        } else {
            GoHome(frame);
        }
        return true;
    }
    // The steps below read their durations and ranges from the entry, so an attack without one is
    // closed instead of run.
    if (frame.entry == nullptr) {
        EndSeaAttackClearStrike(frame);
        return true;
    }
    const BossAttack& entry = *frame.entry;
    switch (boss.attackId) {
    case kMuster: RunMuster(frame, entry); break;
    case kTrident: RunTrident(frame, t, entry); break;
    case kThrow: RunThrow(frame, t, entry); break;
    case kCurrent: RunCurrent(frame, t, entry); break;
    case kTidalWave: RunTidalWave(frame, t, entry); break;
    default: EndSeaAttackClearStrike(frame); break;
    }
    return true;
}

}  // namespace game
