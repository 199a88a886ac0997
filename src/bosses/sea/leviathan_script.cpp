// The leviathan hunts blind, by sound: its sonar marks whoever moves when the echo reaches
// him, a blow on it marks whoever is nearest its body; it dashes its bite at the mark, swallows
// and spits whoever is at its mouth, and fires amethyst shards when the sonar heard nobody.
// Every player has his own row in its tables, however many there are.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "bosses/breaking/boss_breakers.h"
#include "bosses/geometry/body_points.h"
#include "bosses/geometry/long_body.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/sea/deep_sea_terms.h"
#include "bosses/sea/sea_boss_scripts.h"
#include "bosses/sea/sea_boss_steps.h"
#include "bosses/state/boss_players.h"
#include "core/log.h"
#include "creatures/ai/species_geometry.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;
using creatures::SeaScriptState;

using boss_moves::kSonar;
using boss_moves::kAbyssBite;
using boss_moves::kShards;
using boss_moves::kSwallow;

// Steers the boss by a single mark, made of a player, a time left and a point, which lives in
// seaScripts and which almost all the behaviour here reads. RunLeviathanScript refreshes the mark,
// checks for a fresh blow, breaks blocks along the body, and then either chooses an attack or
// advances the running one. The sonar and blows set the mark, the bite and the pursuit use it, and
// a sonar that ends with no mark raises the flag that lets shards fire. Attacks run on attackStep,
// with the windup in step 0 and the recovery in step 2.
constexpr std::uint8_t kMarkedStatus = 28;
constexpr std::uint8_t kThrownStatus = 6;
constexpr float kMarkSecondsWithoutSonar = 5.0f;
// Slowest speed the sonar hears; a player at exactly this speed is marked.
constexpr float kHeardSpeed = 1.6f;       // blocks per second
constexpr float kEchoSampleSeconds = 0.25f;
// A blow older than this is not taken as new, even when the hit clock has gone down since the last
// frame.
constexpr float kFreshHitSeconds = 0.5f;
constexpr float kLongestBackOff = 3.0f;   // seconds over the boss's life
// Blocks the mouth is sent past the mark, so the dash passes through the player instead of
// stopping short of him.
constexpr float kBiteOvershoot = 4.0f;
constexpr float kShardSpeed = 18.0f;
constexpr std::size_t kMostProjectiles = 128;
constexpr std::uint8_t kShardProjectile = 5;
constexpr float kShardRadius = 0.3f;
constexpr float kWanderPeriod = 9.0f;
// Leaves 2.8 of the 9 seconds for resting in place.
constexpr float kWanderRestAfter = 6.2f;

// Caps the index at the last row, so a high player index cannot reach past the tables. Both speed
// functions and the sonar must go through it to find the same row.
std::size_t Row(std::uint32_t index) { return std::min<std::size_t>(index, creatures::kSeaPlayerRows - 1); }

float Speed(const SeaBossFrame& frame) { return frame.species.speed; }

Vector3 Mouth(const SeaBossFrame& frame)
{
    const Creature& boss = frame.boss;
    return AttackOriginPoint(frame.species, boss.position, boss.Yaw(), boss.scale);
}

Vector3 Top(const SeaBossFrame& frame) { return frame.boss.position + kSeaUp * frame.bodyHeight; }

// The mark's length comes from the sonar entry's pool, also for marks given by a blow. A species
// without a sonar gets the fixed five seconds.
float MarkSeconds(const SeaBossFrame& frame)
{
    const std::int32_t slot = FindSeaAttackSlot(frame, kSonar);
    return slot >= 0 ? frame.species.boss.attacks[static_cast<std::size_t>(slot)].pool : kMarkSecondsWithoutSonar;
}

// A fresh mark (or another player's) is announced to the marked player; a repeated one only
// refreshes its time.
void MarkPlayer(SeaBossFrame& frame, std::uint32_t index)
{
    SeaScriptState& state = frame.boss.boss.seaScripts;
    Vector3 feet;
    // A player who cannot be found leaves the present mark as it was.
    if (!PlayerSlot(frame, index, feet)) return;
    const float seconds = MarkSeconds(frame);
    if (state.markTimer <= 0.0f || state.markPlayer != index) {
        // A hit with zero damage, sent just to deliver the marked status and its duration. It must
        // come before the fields below change, because the test compares them with the previous
        // mark.
        SeaBossHitPlayer(frame, feet, Top(frame), 0.0f, kMarkedStatus, seconds);
    }
    state.markPlayer = static_cast<std::uint8_t>(std::min<std::uint32_t>(index, 255u));
    state.markTimer = seconds;
    state.markPoint = feet;
}

bool MarkRuns(const SeaBossFrame& frame) { return frame.boss.boss.seaScripts.markTimer > 0.0f; }

// Counts the mark down and moves its point with the player, so the hunt follows him live. If the
// player is gone the mark ends at once; the last point stays stored, and a bite in its windup can
// still use it.
void FollowMark(SeaBossFrame& frame)
{
    SeaScriptState& state = frame.boss.boss.seaScripts;
    state.markTimer = std::max(0.0f, state.markTimer - frame.dt);
    if (state.markTimer <= 0.0f) return;
    Vector3 feet;
    if (PlayerSlot(frame, state.markPlayer, feet)) {
        state.markPoint = feet;
    } else {
        state.markTimer = 0.0f;
    }
}

// A blow on the boss gives away the player nearest to its body.
void HearTheBlow(SeaBossFrame& frame)
{
    Creature& boss = frame.boss;
    SeaScriptState& state = boss.boss.seaScripts;
    const float since = boss.stats.sinceHit;
    // The clock of seconds since the last hit grows until a blow resets it, so a drop means a new
    // one: 3.2 then 0.02 counts, 0.02 then 0.04 does not.
    const bool justHit = frame.fighting && since < state.lastSinceHit && since < kFreshHitSeconds;
    // Updated before the early return; otherwise the next frames would compare against an old
    // value and hear the same blow again.
    state.lastSinceHit = since;
    if (!justHit) return;
    std::array<Vector3, 5> body;
    for (std::size_t i = 0; i < body.size(); ++i) {
        // Five points at 0, 0.25, 0.5, 0.75 and 1 along the body stand in for its shape. Measuring
        // from the centre alone would misjudge who is nearest on a long body.
        body[i] = BodyPointAt(boss, frame.species, 0.25f * static_cast<float>(i), 0.0f);
    }
    bool found = false;
    std::uint32_t nearest = 0;
    float best = 0.0f;
    for (const BossPlayer& player : BossPlayers(frame.creatures)) {
        float d = 1e9f;
        for (const Vector3& point : body) d = std::min(d, (player.point - point).Length());
        if (!found || d < best) {
            found = true;
            best = d;
            nearest = player.index;
        }
    }
    if (!found) return;
    // Moves the mark even while another player's is running, so striking the boss draws it away
    // from whoever it was hunting. Whoever stands nearest is blamed, not necessarily the one who
    // struck.
    MarkPlayer(frame, nearest);
    if (DeepProbeOn()) {
        LogPrintf("SONDA jefe: %s: le pegan y el ruido te delata (un jugador a %.1f bloques de su cuerpo): te marca %.0f s",
                  ProbeName(frame), static_cast<double>(best), static_cast<double>(state.markTimer));
    }
}

// Stores positions without computing speeds, as the starting point for the next MeasureSpeeds.
void SamplePlayers(SeaBossFrame& frame)
{
    SeaScriptState& state = frame.boss.boss.seaScripts;
    for (const BossPlayer& player : BossPlayers(frame.creatures)) state.heardPoints[Row(player.index)] = player.point;
}

// Every player's speed since the last sample, over the seconds between them; then a new sample.
void MeasureSpeeds(SeaBossFrame& frame, float seconds)
{
    SeaScriptState& state = frame.boss.boss.seaScripts;
    // The floor of 0.05 prevents a division by zero when a step has no length.
    const float over = std::max(seconds, 0.05f);
    for (const BossPlayer& player : BossPlayers(frame.creatures)) {
        const std::size_t row = Row(player.index);
        // Net displacement over time, height included: 0.5 blocks in a quarter second is 2.0 and
        // is heard, 0.3 blocks is 1.2 and is not. Going out and back within one sample reads as
        // standing.
        state.heardSpeeds[row] = (player.point - state.heardPoints[row]).Length() / over;
        state.heardPoints[row] = player.point;
    }
}

void Start(SeaBossFrame& frame, std::int32_t slot, std::uint8_t id)
{
    StartSeaBossAttack(frame, slot, id, frame.species.boss.attacks[static_cast<std::size_t>(slot)].windup);
    // Gives the sonar its starting positions, which the speed measurement at the end of the windup
    // is taken against.
    if (id == kSonar) SamplePlayers(frame);
}

// Swims with its heading kept: the run-up back-off faces the mark while it withdraws.
void SwimKeepingYaw(SeaBossFrame& frame, const Vector3& point, float speed, float responsiveness)
{
    Creature& boss = frame.boss;
    const float yaw = boss.view.yaw;
    const float resting = boss.targetYaw;
    SwimToward(frame, point, speed, responsiveness);
    // Undoes whatever turning SwimToward did. Callers that want a turn must ask for it after this
    // function, as TryBite does, or it would be lost.
    boss.view.yaw = yaw;
    boss.targetYaw = resting;
}

// Circles home at 6 blocks with regular rests. The clock keeps running during a rest, so the goal
// has moved on along the circle when swimming resumes.
void Wander(SeaBossFrame& frame)
{
    Creature& boss = frame.boss;
    float& clock = boss.boss.seaScripts.wanderClock;
    clock += frame.dt;
    if (std::fmod(clock, kWanderPeriod) > kWanderRestAfter) {
        HoldAt(frame, 3.0f);
        return;
    }
    // The id shifts the starting angle so that several bosses do not move in step. At 0.12 radians
    // per second a lap takes about 52 seconds.
    const float w = static_cast<float>(boss.id % 7) + 0.12f * clock;
    SwimToward(frame, boss.homePoint + Vector3{6.0f * std::sin(w), 0.5f, 6.0f * std::cos(w)},
               std::max(0.8f, 0.3f * Speed(frame)), 1.5f);
}

// The bite waits for a run-up: a mark not two blocks beyond the mouth makes it back off first.
// True when the step was spent (backing off or starting the bite).
bool TryBite(SeaBossFrame& frame)
{
    Creature& boss = frame.boss;
    SeaScriptState& state = boss.boss.seaScripts;
    const bool forced = ForcedSeaAttack() == "abyss_bite";
    const std::int32_t slot = ReadySeaAttack(frame, kAbyssBite, "abyss_bite");
    if (slot < 0 || !(MarkRuns(frame) || forced)) return false;
    // A forced bite may have no mark, so the present target's position serves as one.
    if (!MarkRuns(frame)) state.markPoint = frame.target;
    const Vector3 f = frame.facing;
    const Vector3 mouth = Mouth(frame);
    const Vector3 toMouth = mouth - boss.position;
    const Vector3 toMark = state.markPoint - boss.position;
    const float ahead = toMouth.x * f.x + toMouth.z * f.z;
    // Compares forward distances along the facing: with the mouth 4 blocks ahead and the mark 5
    // ahead, 6 is more than 5 and the boss backs off. Once the timer has used up its three seconds
    // this is skipped, so a player who hugs the body cannot hold the bite off forever.
    if (ahead + 2.0f > toMark.x * f.x + toMark.z * f.z && boss.boss.sea.backOffTimer < kLongestBackOff) {
        boss.boss.sea.backOffTimer += frame.dt;
        // Goal for the boss's origin that leaves the mouth 8 blocks short of the mark; with the
        // mouth 4 ahead, that is 12 blocks behind the mark. Its present height is kept.
        const Vector3 back = Vector3{state.markPoint.x, boss.position.y, state.markPoint.z} - f * (ahead + 8.0f);
        SwimKeepingYaw(frame, back, std::max(2.0f, 1.2f * frame.pace * Speed(frame)), 6.0f);
        TurnTowardPoint(frame, state.markPoint, 2.0f);
        return true;
    }
    const BossAttack& entry = frame.species.boss.attacks[static_cast<std::size_t>(slot)];
    if ((state.markPoint + kSeaUp * kSeaChestRise - mouth).Length() <= entry.max || forced) {
        Start(frame, slot, kAbyssBite);
        return true;
    }
    return false;
}

// True when the sonar is absent, excluded by a forced attack, cooling down or needless because a
// mark already runs. Forcing the sonar overrides the last two.
bool SonarCannotStart(const SeaBossFrame& frame)
{
    const std::int32_t slot = FindSeaAttackSlot(frame, kSonar);
    if (slot < 0 || !ForcedAttackAllows("sonar")) return true;
    const bool cooling = frame.boss.boss.attackCooldowns[static_cast<std::size_t>(slot)] > 0.0f;
    return (cooling || MarkRuns(frame)) && ForcedSeaAttack() != "sonar";
}

void Choose(SeaBossFrame& frame)
{
    Creature& boss = frame.boss;
    SeaScriptState& state = boss.boss.seaScripts;
    if (state.fightOpened == 0) {
        // The fight opens with a sonar whatever its cooldown, since no mark has been earned yet.
        // The flag is set even when no sonar can start, so this is tried once.
        state.fightOpened = 1;
        const std::int32_t sonar = FindSeaAttackSlot(frame, kSonar);
        if (sonar >= 0 && ForcedAttackAllows("sonar")) {
            Start(frame, sonar, kSonar);
            return;
        }
    }
    const std::int32_t swallow = ReadySeaAttack(frame, kSwallow, "swallow");
    // Uses the current target rather than the mark, so a player close to the mouth can be
    // swallowed without having been heard.
    if (swallow >= 0 && (SeaChest(frame.target) - Mouth(frame)).Length() <=
                            frame.species.boss.attacks[static_cast<std::size_t>(swallow)].radius) {
        Start(frame, swallow, kSwallow);
        return;
    }
    if (TryBite(frame)) return;
    if (SonarCannotStart(frame)) {
        const std::int32_t shards = ReadySeaAttack(frame, kShards, "shards");
        if (shards >= 0 && (state.sonarFoundNobody != 0 || ForcedSeaAttack() == "shards")) {
            // Cleared as the volley starts, so one silent sonar pays for one volley.
            state.sonarFoundNobody = 0;
            Start(frame, shards, kShards);
        } else if (MarkRuns(frame)) {
            const Vector3 mouthOffset = Mouth(frame) - boss.position;
            // Subtracts the mouth's offset so the mouth, and not the body's origin, is what
            // arrives at the mark.
            SwimToward(frame, state.markPoint + kSeaUp * 0.3f - mouthOffset,
                       std::max(1.5f, 0.8f * frame.pace * Speed(frame)), 3.0f);
            TurnTowardPoint(frame, state.markPoint, 2.5f);
        } else {
            Wander(frame);
        }
        return;
    }
    // The slot is valid here: SonarCannotStart returned false, which it does not do for a missing
    // sonar.
    Start(frame, FindSeaAttackSlot(frame, kSonar), kSonar);
}

// Step 0 gathers movement, step 1 spreads an echo outwards and judges each player as it reaches
// him, step 2 is a short rest. Standing still when the echo arrives is what avoids the mark.
void RunSonar(SeaBossFrame& frame, const BossAttack& entry)
{
    Creature& boss = frame.boss;
    SeaScriptState& state = boss.boss.seaScripts;
    HoldAt(frame, 6.0f);
    const float t = boss.attackElapsed;
    if (boss.attackStep == 0) {
        // Takes the positions afresh at the very start of the windup; the 1.5 gives room for
        // rounding in the first frame's elapsed time.
        if (t <= 1.5f * frame.dt) SamplePlayers(frame);
        if (!frame.stepEnds) return;
        // Covers the whole windup, so the echo has speeds to judge by before its first
        // quarter-second sample.
        MeasureSpeeds(frame, boss.attackDuration);
        state.echoTimer = kEchoSampleSeconds;
        // During the sonar the mask means that the echo has already passed a player, whether or
        // not it heard him. It must be empty before the echo starts.
        boss.boss.hitMask = 0;
        if (DeepProbeOn()) {
            LogPrintf("SONDA jefe: %s lanza el sonar (hasta %.0f bloques)", ProbeName(frame),
                      static_cast<double>(entry.radius));
        }
        NextBossAttackStep(frame, std::max(0.4f, entry.seconds));
        return;
    }
    if (boss.attackStep == 1) {
        state.echoTimer -= frame.dt;
        // New speeds are measured before the players are judged below, so a verdict rests on
        // movement from about the last quarter second.
        if (state.echoTimer <= 0.0f) {
            state.echoTimer = kEchoSampleSeconds;
            MeasureSpeeds(frame, kEchoSampleSeconds);
        }
        const Vector3 top = Top(frame);
        // The echo grows evenly to its full radius: with 40 blocks over 2 seconds it has reached
        // 10 after half a second.
        const float front = entry.radius * std::clamp(t / std::max(boss.attackDuration, 0.05f), 0.0f, 1.0f);
        for (const BossPlayer& player : BossPlayers(frame.creatures)) {
            const std::uint32_t bit = BossPlayerBit(player.index);
            const float away = (SeaChest(player.point) - top).Length();
            if ((boss.boss.hitMask & bit) != 0 || away > front) continue;
            // Set before the speed is looked at, so a player who stood still is not judged again
            // if he moves once the echo has gone by.
            boss.boss.hitMask |= bit;
            const float speed = state.heardSpeeds[Row(player.index)];
            if (speed >= kHeardSpeed) {
                // There is a single mark, so when several moving players are reached, the one
                // judged last keeps it.
                MarkPlayer(frame, player.index);
                if (DeepProbeOn()) {
                    LogPrintf("SONDA jefe: %s: el eco rebota: te oye (te movías a %.1f bloques/s, a %.1f bloques): te marca %.0f s",
                              ProbeName(frame), static_cast<double>(speed), static_cast<double>(away),
                              static_cast<double>(state.markTimer));
                }
            } else if (DeepProbeOn()) {
                LogPrintf("SONDA jefe: %s: el eco pasa y no te oye (quieto: %.1f bloques/s, se oye desde %.1f; a %.1f bloques)",
                          ProbeName(frame), static_cast<double>(speed), static_cast<double>(kHeardSpeed),
                          static_cast<double>(away));
            }
        }
        if (!frame.stepEnds) return;
        for (const BossPlayer& player : BossPlayers(frame.creatures)) {
            if ((boss.boss.hitMask & BossPlayerBit(player.index)) != 0 || !DeepProbeOn()) continue;
            LogPrintf("SONDA jefe: %s: el eco no llega a un jugador (a %.1f bloques; llega a %.1f)", ProbeName(frame),
                      static_cast<double>((SeaChest(player.point) - top).Length()), static_cast<double>(entry.radius));
        }
        // Tests the mark and not this echo's result, so a mark from a blow during the sonar also
        // holds the shards back.
        if (!MarkRuns(frame)) state.sonarFoundNobody = 1;
        NextBossAttackStep(frame, 0.4f);
        return;
    }
    if (frame.stepEnds) EndSeaBossAttack(frame);
}

// Where the bite closes: the species' second part, else half way up the body.
Vector3 BitePoint(const SeaBossFrame& frame)
{
    const Creature& boss = frame.boss;
    if (frame.species.parts.size() < 2) return boss.position + kSeaUp * (0.5f * frame.bodyHeight);
    return creatures::ModelPointToWorld(frame.species, boss.position, boss.Yaw(), boss.scale,
                                        frame.species.parts[1].at);
}

// Fixes the dash's end point and duration once. The mark may go on moving with the player, but the
// dash does not bend after it, so sidestepping works.
void LaunchBite(SeaBossFrame& frame, const BossAttack& entry)
{
    Creature& boss = frame.boss;
    SeaScriptState& state = boss.boss.seaScripts;
    const Vector3 mouth = Mouth(frame);
    const Vector3 mark = state.markPoint;
    const float toMark = std::hypot(mark.x - boss.position.x, mark.z - boss.position.z);
    // Within half a block of the mark the direction is unreliable and the division could be by
    // zero, so the facing is used.
    const Vector3 way = toMark > 0.5f
                            ? Vector3{(mark.x - boss.position.x) / toMark, 0.0f, (mark.z - boss.position.z) / toMark}
                            : frame.facing;
    const float mouthReach = std::hypot(mouth.x - boss.position.x, mouth.z - boss.position.z);
    // The mouth's reach is taken off because the origin is what travels: with the mark 15 blocks
    // away and the mouth 4 ahead, the body moves 11 + 4 = 15 and the mouth ends 4 past the mark.
    // The entry's max caps the run.
    const float length = std::min(std::max(toMark - mouthReach, 0.0f) + kBiteOvershoot, entry.max);
    // The vertical part lifts or lowers the body by the gap between the mouth and the marked
    // chest, so the mouth arrives level with it.
    state.dashTarget = boss.position + way * length + kSeaUp * (mark.y + kSeaChestRise - mouth.y);
    boss.boss.sea.strikeDone = 0;
    if (DeepProbeOn()) {
        LogPrintf("SONDA jefe: %s sale disparado hacia donde te oyó (a %.1f bloques de su boca)", ProbeName(frame),
                  static_cast<double>((mark + kSeaUp * kSeaChestRise - mouth).Length()));
    }
    const float v = frame.pace * Speed(frame) * entry.speed;
    // Travel time at dash speed, held between 0.4 and 3 seconds: 15 blocks at 10 per second gives
    // 1.5. The upper limit ends a dash that something blocks.
    NextBossAttackStep(frame, std::clamp(length / std::max(1.0f, v), 0.4f, 3.0f));
}

void BiteDash(SeaBossFrame& frame, const BossAttack& entry)
{
    Creature& boss = frame.boss;
    SeaScriptState& state = boss.boss.seaScripts;
    SwimToward(frame, state.dashTarget, frame.pace * Speed(frame) * entry.speed, 40.0f);
    const Vector3 jaw = BitePoint(frame);
    const Vector3 mouth = Mouth(frame);
    // Together with the flat distance to the line from jaw to mouth this makes a thick slab:
    // radius wide round the line, and radius beyond its lowest and highest ends.
    const float low = std::min(jaw.y, mouth.y) - entry.radius;
    const float high = std::max(jaw.y, mouth.y) + entry.radius;
    if (boss.boss.sea.strikeDone == 0) {
        for (const BossPlayer& player : BossPlayers(frame.creatures)) {
            const Vector3 chest = SeaChest(player.point);
            if (SegmentDistanceXZ(chest, jaw, mouth) > entry.radius || chest.y < low || chest.y > high) continue;
            SeaBossHitPlayer(frame, player.point, mouth, SeaEntryDamage(frame), 0, 0.0f);
            boss.boss.sea.strikeDone = 1;
            if (DeepProbeOn()) LogPrintf("SONDA jefe: %s: ¡ÑAM! muerde a un jugador", ProbeName(frame));
            // One victim per dash: the first player in list order who is inside, not the closest.
            // strikeDone then closes the test for the remaining frames.
            break;
        }
    }
    // Arriving within a block of the end point finishes the dash before its time, so the boss does
    // not hover there with its jaws active.
    const bool arrived = (boss.position - state.dashTarget).Length() <= 1.0f;
    if (!frame.stepEnds && !arrived) return;
    if (boss.boss.sea.strikeDone == 0 && DeepProbeOn()) {
        BossPlayer nearest;
        if (NearestBossPlayer(frame.creatures, mouth, nearest)) {
            const Vector3 chest = SeaChest(nearest.point);
            LogPrintf("SONDA jefe: %s: el mordisco no llega (el jugador más cerca, a %.1f bloques de su cabeza y su boca; "
                      "muerde a %.1f; de su boca a tu pecho %.1f en planta y %.1f en alto; le faltaron %.1f bloques "
                      "para su punto)",
                      ProbeName(frame), static_cast<double>(SegmentDistanceXZ(chest, jaw, mouth)),
                      static_cast<double>(entry.radius),
                      static_cast<double>(std::hypot(chest.x - mouth.x, chest.z - mouth.z)),
                      static_cast<double>(chest.y - mouth.y),
                      static_cast<double>((state.dashTarget - boss.position).Length()));
        }
    }
    NextBossAttackStep(frame, std::max(0.3f, entry.recover));
}

void RunAbyssBite(SeaBossFrame& frame, const BossAttack& entry)
{
    Creature& boss = frame.boss;
    const Vector3 mark = boss.boss.seaScripts.markPoint;
    if (boss.attackStep == 0) {
        HoldAt(frame, 8.0f);
        // The body stops turning for the last 40 percent of the windup, which shows the players
        // that the bite is near. LaunchBite still aims at the mark as it is when the windup ends.
        if (boss.attackElapsed < 0.6f * boss.attackDuration) TurnTowardPoint(frame, mark, 3.0f);
        if (frame.stepEnds) LaunchBite(frame, entry);
        return;
    }
    if (boss.attackStep == 1) {
        BiteDash(frame, entry);
        return;
    }
    SwimToward(frame, boss.position + frame.facing * 2.0f, std::max(1.0f, 0.4f * Speed(frame)), 3.0f);
    TurnTowardPoint(frame, mark, 0.8f);
    if (frame.stepEnds) EndSeaBossAttack(frame);
}

// Picks a player within radius of this shard's own launch point and sends a projectile at him. Who
// counts as a candidate can therefore differ from one shard to the next along the body.
void FireShard(SeaBossFrame& frame, const BossAttack& entry, std::uint32_t shard, std::uint32_t count)
{
    Creature& boss = frame.boss;
    // Spreads the launch points evenly from 0.08 to 0.80 of the body. A lone shard uses the
    // middle, 0.44, which also avoids dividing by zero.
    const float f = count < 2 ? 0.5f : static_cast<float>(shard) / static_cast<float>(count - 1);
    const Vector3 launch = BodyPointAt(boss, frame.species, 0.08f + 0.72f * f, 3.0f * boss.scale);
    std::uint32_t candidates = 0;
    for (const BossPlayer& player : BossPlayers(frame.creatures)) {
        if ((player.point - launch).Length() <= entry.radius) ++candidates;
    }
    if (candidates == 0) {
        if (DeepProbeOn()) {
            LogPrintf("SONDA jefe: %s: la esquirla %u/%u no tiene a quién (nadie a %.0f bloques)", ProbeName(frame),
                      shard + 1, count, static_cast<double>(entry.radius));
        }
        return;
    }
    // Deals the shards out in turn: with 3 players in reach, shard 4 gives 1 and goes to the
    // second. The loop below must filter by the same distance as the counting loop, or the pick
    // could run off the end.
    std::uint32_t pick = shard % candidates;
    Vector3 feet;
    for (const BossPlayer& player : BossPlayers(frame.creatures)) {
        if ((player.point - launch).Length() > entry.radius) continue;
        if (pick == 0) {
            feet = player.point;
            break;
        }
        --pick;
    }
    const float r1 = frame.creatures.RandomRange(-1.2f, 1.2f);
    const float r2 = frame.creatures.RandomRange(-0.5f, 0.8f);
    const float r3 = frame.creatures.RandomRange(-1.2f, 1.2f);
    // Aims one block above the feet plus a random scatter, so a volley spreads round the player.
    const Vector3 aim = feet + Vector3{r1, 1.0f + r2, r3};
    const Vector3 way = aim - launch;
    const float length = way.Length();
    // A shot shorter than half a block has no dependable direction. With joinedClient set, no
    // projectile is created here.
    if (length < 0.5f || frame.creatures.joinedClient != 0) return;
    // The limit counts the whole shared projectile list, so shots from other creatures can use up
    // the room too.
    if (frame.creatures.projectiles.size() < kMostProjectiles) {
        creatures::CreatureProjectile shot = creatures::InitCreatureProjectile();
        shot.position = launch;
        shot.velocity = way * (kShardSpeed / length);
        shot.radius = kShardRadius;
        shot.damage = boss.stats.damage * entry.damage;
        shot.level = boss.stats.level;
        // Time to cross the radius at shard speed plus half a second: 36 blocks gives 2 + 0.5
        // seconds.
        shot.lifetime = entry.radius / kShardSpeed + 0.5f;
        shot.owner = boss.id;
        shot.kind = kShardProjectile;
        frame.creatures.projectiles.push_back(shot);
    }
    if (DeepProbeOn()) {
        const bool covered = !creatures::HasLineOfSight(frame.world, launch, aim + kSeaUp);
        LogPrintf("SONDA jefe: %s dispara la esquirla %u/%u a un jugador a %.1f bloques%s", ProbeName(frame), shard + 1,
                  count, static_cast<double>(length), covered ? " (a cubierto: una roca en medio, no llega)" : "");
    }
}

void RunShards(SeaBossFrame& frame, const BossAttack& entry)
{
    Creature& boss = frame.boss;
    HoldAt(frame, 6.0f);
    if (boss.attackStep == 0) {
        if (!frame.stepEnds) return;
        boss.boss.sea.counter = 0;
        NextBossAttackStep(frame, std::max(0.3f, entry.seconds));
        return;
    }
    if (boss.attackStep == 1) {
        const std::uint32_t k = std::clamp(entry.count, 1u, 12u);
        const float d = std::max(boss.attackDuration, 0.05f);
        std::uint8_t& fired = boss.boss.sea.counter;
        // Shards are spaced evenly over the step: 6 in 1.2 seconds leave at 0, 0.2 and so on to
        // 1.0. Being a loop and not a test, it catches up after a long frame instead of dropping
        // shards.
        while (fired < k && boss.attackElapsed >= static_cast<float>(fired) * d / static_cast<float>(k)) {
            FireShard(frame, entry, fired, k);
            ++fired;
        }
        if (frame.stepEnds) NextBossAttackStep(frame, 0.5f);
        return;
    }
    if (frame.stepEnds) EndSeaBossAttack(frame);
}

// Holds the mouth open for step 1 and hits whoever comes within gulping distance. The turn towards
// the target is slower than in the windup, so a player can swim round out of the way.
void RunSwallow(SeaBossFrame& frame, const BossAttack& entry)
{
    Creature& boss = frame.boss;
    HoldAt(frame, 6.0f);
    if (boss.attackStep == 0) {
        TurnTowardTarget(frame, 1.5f);
        if (!frame.stepEnds) return;
        // Shares the mask with the sonar, so it has to be emptied before the mouth opens. From
        // here on a set bit means a player already swallowed.
        boss.boss.hitMask = 0;
        if (DeepProbeOn()) {
            LogPrintf("SONDA jefe: %s abre la boca: lo traga todo (a %.0f bloques de su boca, %.1f bloques/s)",
                      ProbeName(frame), static_cast<double>(entry.radius), static_cast<double>(entry.pull));
        }
        NextBossAttackStep(frame, std::max(0.5f, entry.seconds));
        return;
    }
    if (boss.attackStep == 1) {
        TurnTowardTarget(frame, 0.6f);
        const Vector3 mouth = Mouth(frame);
        // Grows with the body: a scale of 5 gives 4 blocks. It is measured from the mouth to the
        // chest, and is separate from the entry's radius that decides when to start.
        const float gulp = 0.3f * boss.scale + 2.5f;
        for (const BossPlayer& player : BossPlayers(frame.creatures)) {
            const std::uint32_t bit = BossPlayerBit(player.index);
            if ((boss.boss.hitMask & bit) != 0 || (SeaChest(player.point) - mouth).Length() > gulp) continue;
            boss.boss.hitMask |= bit;
            if (DeepProbeOn()) LogPrintf("SONDA jefe: %s se traga a un jugador y lo escupe", ProbeName(frame));
            SeaBossHitPlayer(frame, player.point, mouth, SeaEntryDamage(frame), kThrownStatus, 0.0f);
        }
        if (!frame.stepEnds) return;
        for (const BossPlayer& player : BossPlayers(frame.creatures)) {
            if ((boss.boss.hitMask & BossPlayerBit(player.index)) != 0 || !DeepProbeOn()) continue;
            LogPrintf("SONDA jefe: %s: no llega a tragarse a un jugador (a %.1f bloques de su boca; traga a %.1f)",
                      ProbeName(frame), static_cast<double>((SeaChest(player.point) - mouth).Length()),
                      static_cast<double>(gulp));
        }
        NextBossAttackStep(frame, 0.8f);
        return;
    }
    if (frame.stepEnds) EndSeaBossAttack(frame);
}

}  // namespace

bool RunLeviathanScript(SeaBossFrame& frame)
{
    Creature& boss = frame.boss;
    SeaScriptState& state = boss.boss.seaScripts;
    // Runs before HearTheBlow, so a mark given by a blow this frame starts with its full time.
    FollowMark(frame);
    HearTheBlow(frame);
    // Here the flag tells whether a mark is running, not whether an attack is, and leapTarget then
    // mirrors the mark's point.
    boss.attackAnimating = state.markTimer > 0.0f ? 1 : 0;
    if (boss.attackAnimating != 0) boss.leapTarget = state.markPoint;
    if (frame.species.boss.breakRoom) {
        const bool biting = boss.attackId == kAbyssBite && boss.attackStep == 1;
        // Runs in both rest and attack; during the dash the factor rises to 1.3 so the fast body
        // clears a wider way.
        BreakBlocksAlongBody(frame.creatures, boss, frame.species, frame.world, frame.dt, frame.fighting,
                             biting ? 1.3f : 1.0f);
    }
    if (boss.attackId == 0) {
        // Leaving the fight stops new attacks only, since a running one has a nonzero id and goes
        // on to the switch. The 1.5 block margin at home keeps the boss from endlessly correcting
        // its position.
        if (frame.fighting) {
            Choose(frame);
        } else if ((boss.homePoint - boss.position).Length() > 1.5f) {
            SwimToward(frame, boss.homePoint, std::max(0.8f, 0.25f * Speed(frame)), 1.5f);
        } else {
            HoldAt(frame, 2.0f);
        }
        return true;
    }
    // Without an entry there are no numbers to run the attack on, so it ends here instead of being
    // dereferenced below.
    if (frame.entry == nullptr) {
        EndSeaBossAttack(frame);
        return true;
    }
    switch (boss.attackId) {
    case kSonar: RunSonar(frame, *frame.entry); break;
    case kAbyssBite: RunAbyssBite(frame, *frame.entry); break;
    case kShards: RunShards(frame, *frame.entry); break;
    case kSwallow: RunSwallow(frame, *frame.entry); break;
    default: EndSeaBossAttack(frame); break;
    }
    return true;
}

}  // namespace game
