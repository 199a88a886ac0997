// The sky lord's four attacks, step by step: the arc's beam from the left hand, the gravity
// circle under a still player, two tornadoes crossing the player's spot, and the meteors
// (which the attack-effects pass drops; here only their probe lines).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bosses/flying/celestial_terms.h"
#include "bosses/flying/flying_boss_moves.h"
#include "bosses/flying/zephyros_steps.h"
#include "bosses/geometry/body_points.h"
#include "bosses/scripts/script_frame.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

constexpr std::uint8_t kArcStatus = 35;
constexpr std::uint8_t kGravityStatus = 36;
constexpr std::uint8_t kTornadoStatus = 37;

constexpr float kArcAimShare = 0.6f;  // the aim follows the player for this share of the wind-up
constexpr float kArcHitWidth = 1.4f;
constexpr float kArcChestRise = 0.9f;
constexpr float kArcFlightSeconds = 0.4f;
constexpr float kLeastRecover = 0.3f;
constexpr float kLeastWellSeconds = 0.5f;
constexpr float kLeastTornadoSeconds = 1.0f;
// Upper bound for the entry's count, applied before the count is used for timing or probe lines.
constexpr std::uint8_t kMostMeteors = 8;

float RecoverSeconds(const BossAttack& entry) { return std::max(kLeastRecover, entry.recover); }

// The strike point stays up, its timer and start afresh, without moving it.
void KeepStrikeFresh(creatures::Creature& boss)
{
    boss.attackAnimating = 1;
    boss.attackAnimTime = 0.0f;
    // The start point follows the boss, which keeps drifting in its hover while the strike is
    // shown.
    boss.leapStart = boss.position;
    boss.boss.flying.strikeAge = 0.0f;
}

// The closing step: the strike point goes out and the attack ends with its time.
void CloseAttack(FlyingBossFrame& frame)
{
    frame.step.boss.attackAnimating = 0;
    // Called on every step of the recovery; the strike point is off from the first of them, but
    // the attack ends only when the step's time is up.
    if (FlyerStepEnds(frame.step.boss)) EndBossAttack(frame.step);
}

// The beam leaves the bow's tip for the frozen aim and stops at the first blocking block; every
// player whose chest stands within 1.4 blocks of it horizontally is struck.
void LooseArcBeam(FlyingBossFrame& frame, const BossAttack& entry)
{
    const BossStep& step = frame.step;
    creatures::Creature& boss = step.boss;
    creatures::FlyingBossState& flying = boss.boss.flying;
    const Vector3 b = LeftHandTipPoint(boss, step.species);
    const Vector3 a = LeftHandBeamEnd(boss, step.species, step.world);
    const float length = (a - b).Length();
    const char* missNote = "";
    bool hit = false;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const Vector3 q = player.point + Vector3{0.0f, kArcChestRise, 0.0f};
        // The distance is flat, so a player far above or below the beam's line is struck as long
        // as he is within 1.4 blocks sideways.
        const float e = creatures::DistanceToSegmentXZ(q, b, a);
        if (e < flying.nearestMiss) {
            flying.nearestMiss = e;
            // The note applies when the chest is more than a block farther from the bow's tip than
            // the beam is long. With a beam of 10 blocks a chest 12 away gets it, one 10.8 away
            // doesn't.
            missNote = (q - b).Length() > length + 1.0f ? " (el rayo para antes en una pared o en el suelo)" : "";
        }
        if (e > kArcHitWidth) continue;
        hit = true;
        // The blow's source is set one block back along the beam from the chest, so it points the
        // way the beam travels and not from the boss's centre. The max keeps a beam of no length
        // from dividing by zero.
        const Vector3 source = q - (a - b) * (1.0f / std::max(length, 0.1f));
        BossHitPlayer(step, player.point, source, EntryDamage(step, entry), kArcStatus, entry.push);
    }
    // Everything below only writes probe lines; the blows have already landed, so turning the
    // probe off changes nothing in the fight.
    if (!IsBossProbeOn()) return;
    if (hit) {
        LogPrintf("SONDA jefe: %s: el rayo del arco celeste alcanza a un jugador (el rayo mide %.1f bloques)",
                  step.species.id.c_str(), static_cast<double>(length));
    } else {
        LogPrintf("SONDA jefe: %s: el rayo del arco celeste no alcanza a nadie (el pecho más cerca, a %.1f bloques "
                  "del rayo; pega a 1,4)%s",
                  step.species.id.c_str(), static_cast<double>(flying.nearestMiss), missNote);
    }
}

// Strikes once, for everyone in the circle around leapTarget, which must therefore be in place
// before the wind-up ends.
void CloseGravityWell(FlyingBossFrame& frame, const BossAttack& entry)
{
    const BossStep& step = frame.step;
    creatures::Creature& boss = step.boss;
    creatures::FlyingBossState& flying = boss.boss.flying;
    const Vector3 centre = boss.leapTarget;
    bool caught = false;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const float d = FlatDistance(player.point, centre);
        // The nearest distance is noted before the height test, so a player inside the circle but
        // too high still shows in the probe as near the centre.
        flying.nearestMiss = std::min(flying.nearestMiss, d);
        // The well is a flat cylinder: with its centre at height 64, players from 62.5 to 67 are
        // caught, and one exactly on the radius counts as inside.
        if (d > entry.radius || player.point.y < centre.y - 1.5f || player.point.y > centre.y + 3.0f) continue;
        caught = true;
        BossHitPlayer(step, player.point, centre + Vector3{0.0f, 0.3f, 0.0f}, EntryDamage(step, entry),
                      kGravityStatus, entry.height);
    }
    if (!IsBossProbeOn()) return;
    if (caught) {
        LogPrintf("SONDA jefe: %s: la gravedad suelta a un jugador dentro del círculo (sube %.0f bloques)",
                  step.species.id.c_str(), static_cast<double>(entry.height));
    } else {
        LogPrintf("SONDA jefe: %s: el círculo de gravedad se cierra sin nadie dentro (el jugador más cerca del "
                  "centro, a %.1f bloques; el círculo, %.1f)",
                  step.species.id.c_str(), static_cast<double>(flying.nearestMiss),
                  static_cast<double>(entry.radius));
    }
}

// Each tornado keeps its own players: one tornado hits a player once per attack, the other
// may hit him once more.
void SweepTornadoes(FlyingBossFrame& frame, const BossAttack& entry)
{
    const BossStep& step = frame.step;
    creatures::Creature& boss = step.boss;
    creatures::FlyingBossState& flying = boss.boss.flying;
    for (std::int32_t i = 0; i < 2; ++i) {
        Vector3 centre;
        // A tornado with no point at this moment is skipped, while the other is still tested.
        if (!SweepLinePoint(boss, entry, step.world, i, boss.attackElapsed, centre)) continue;
        // Held by reference so that the bits set below stay in the boss state for the following
        // steps; a copy would let the tornado hit the same player on every step.
        std::uint32_t& mask = flying.tornadoHitMasks[static_cast<std::size_t>(i)];
        for (const BossPlayer& player : BossPlayers(step.creatures)) {
            const std::uint32_t bit = BossPlayerBit(player.index);
            const float d = FlatDistance(player.point, centre);
            flying.nearestMiss = std::min(flying.nearestMiss, d);
            // The column reaches from 1.5 below the centre to 10 above it, much taller than the
            // gravity well, so a jump doesn't clear it. A player already marked is passed over,
            // but his distance has been counted by then.
            if ((mask & bit) != 0 || d > entry.radius || player.point.y < centre.y - 1.5f ||
                player.point.y > centre.y + 10.0f) {
                continue;
            }
            mask |= bit;
            if (IsBossProbeOn()) {
                LogPrintf("SONDA jefe: %s: el tornado %u pilla a un jugador (a %.1f bloques de su centro)",
                          step.species.id.c_str(), static_cast<unsigned>(i + 1), static_cast<double>(d));
            }
            BossHitPlayer(step, player.point, centre + Vector3{0.0f, 1.0f, 0.0f}, EntryDamage(step, entry),
                          kTornadoStatus, entry.height);
        }
    }
}

// Reports each meteor on the one step in which its moment falls and changes no state. The first
// falls at 1 second, the others follow at the entry's delay.
void LogMeteorFalls(FlyingBossFrame& frame, const BossAttack& entry, std::uint32_t meteors)
{
    const BossStep& step = frame.step;
    const creatures::Creature& boss = step.boss;
    const float now = boss.attackElapsed;
    for (std::uint32_t i = 0; i < meteors; ++i) {
        const float moment = 1.0f + static_cast<float>(i) * entry.delay;
        // The window is open at its start and closed at its end, so neighbouring steps don't
        // report one meteor twice. With a moment of 2.0 and steps of 0.05, the step at 2.03
        // reports it since 1.98 < 2.0, and the one at 2.08 doesn't.
        if (!(now >= moment && moment > now - step.dt)) continue;
        // The point is worked out from the target, the boss id and the meteor's index, so nothing
        // about single meteors has to be stored between steps.
        const Vector3 fall =
            creatures::ScatterPointGolden(boss.leapTarget, static_cast<std::uint32_t>(boss.id), static_cast<std::int32_t>(i));
        // With no players this large start value remains, and the line reports the meteor as
        // reaching nobody.
        float nearest = 1e9f;
        for (const BossPlayer& player : BossPlayers(step.creatures)) {
            nearest = std::min(nearest, FlatDistance(fall, player.point));
        }
        LogPrintf("SONDA jefe: %s: el meteorito %u/%u cae a %.1f bloques del jugador más cerca (pega a %.1f)%s",
                  step.species.id.c_str(), i + 1, meteors, static_cast<double>(nearest),
                  static_cast<double>(entry.radius), nearest > entry.radius ? ": no le alcanza" : "");
    }
}

}  // namespace

// Aims and looses in step 0, waits out the beam's flight in step 1, then recovers. The damage
// falls once, on the step that ends the wind-up; the 0.4 seconds after it strike nobody.
void RunCelestialArc(CelestialStep& call, const BossAttack& entry)
{
    FlyingBossFrame& frame = call.frame;
    creatures::Creature& boss = frame.step.boss;
    HallHold(call, 0.2f * frame.flightSpeed, 3.0f);
    // Must come before the switch: it turns the strike point on in every step, and the closing
    // step then turns it off again.
    KeepStrikeFresh(boss);
    switch (boss.attackStep) {
    case 0:
        // With a wind-up of 1.5 seconds the aim follows the player for 0.9 and then stays frozen
        // for 0.6, the time left to step out of the line. The anchor is a block above the target
        // point.
        if (boss.attackElapsed < kArcAimShare * boss.attackDuration) {
            TurnTowardPoint(frame, frame.target, 3.0f);
            boss.boss.flying.anchorPoint = frame.target + Vector3{0.0f, 1.0f, 0.0f};
        }
        // Copied on every wind-up step, also after the aim has frozen, so the strike point stays
        // on the kept anchor.
        boss.leapTarget = boss.boss.flying.anchorPoint;
        if (!FlyerStepEnds(boss)) return;
        LooseArcBeam(frame, entry);
        NextBossAttackStep(frame, kArcFlightSeconds);
        return;
    case 1:
        if (FlyerStepEnds(boss)) NextBossAttackStep(frame, RecoverSeconds(entry));
        return;
    default: CloseAttack(frame); return;
    }
}

// The blow comes at the end of the wind-up, not during the entry's seconds; those only hold the
// boss in step 1 afterwards, for at least half a second.
void RunGravityWell(CelestialStep& call, const BossAttack& entry)
{
    FlyingBossFrame& frame = call.frame;
    creatures::Creature& boss = frame.step.boss;
    HallCircle(call, 0.2f);
    // Set before the switch for the same reason as in the arc: the closing step has to have the
    // last word on the strike point.
    boss.attackAnimating = 1;
    boss.boss.flying.strikeAge = 0.0f;
    switch (boss.attackStep) {
    case 0:
        if (!FlyerStepEnds(boss)) return;
        CloseGravityWell(frame, entry);
        NextBossAttackStep(frame, std::max(kLeastWellSeconds, entry.seconds));
        return;
    case 1:
        if (FlyerStepEnds(boss)) NextBossAttackStep(frame, RecoverSeconds(entry));
        return;
    default: CloseAttack(frame); return;
    }
}

// Picks the crossing point when the wind-up ends, sweeps both tornadoes through step 1, then
// recovers. A player who moves after the wind-up doesn't drag the crossing along.
void RunTwinTornadoes(CelestialStep& call, const BossAttack& entry)
{
    FlyingBossFrame& frame = call.frame;
    const BossStep& step = frame.step;
    creatures::Creature& boss = step.boss;
    creatures::FlyingBossState& flying = boss.boss.flying;
    switch (boss.attackStep) {
    case 0: {
        HallHold(call, 0.3f * frame.flightSpeed, 3.0f);
        TurnTowardPoint(frame, frame.target, 2.0f);
        if (!FlyerStepEnds(boss)) return;
        const Vector3 crossing = FlyerGroundPoint(step.world, frame.target);
        ShowStrikePoint(frame, crossing);
        boss.boss.hitMask = 0;
        // Both masks are cleared here, before the first sweep; marks from an earlier cast would
        // otherwise shield those players. The nearest distance starts high so that the first
        // measured one replaces it.
        flying.tornadoHitMasks = {};
        flying.nearestMiss = 1e9f;
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s invoca dos tornados que cruzan por (%.0f, %.0f, %.0f) (%.0f s; arrastran %.1f "
                      "bloques/s)",
                      step.species.id.c_str(), static_cast<double>(crossing.x), static_cast<double>(crossing.y),
                      static_cast<double>(crossing.z), static_cast<double>(entry.seconds),
                      static_cast<double>(entry.pull));
        }
        NextBossAttackStep(frame, std::max(kLeastTornadoSeconds, entry.seconds));
        return;
    }
    case 1:
        HallHold(call, 0.2f * frame.flightSpeed, 3.0f);
        boss.attackAnimating = 1;
        flying.strikeAge = 0.0f;
        // The sweep runs before the end test, so the last step of the attack still hits.
        SweepTornadoes(frame, entry);
        if (!FlyerStepEnds(boss)) return;
        // Both masks at zero mean that neither tornado marked a player in the whole sweep, which
        // is the only case for the miss line.
        if (IsBossProbeOn() && flying.tornadoHitMasks[0] == 0 && flying.tornadoHitMasks[1] == 0) {
            LogPrintf("SONDA jefe: %s: los tornados no tocan a nadie (el jugador más cerca de uno, a %.1f bloques; "
                      "tocan a %.1f)",
                      step.species.id.c_str(), static_cast<double>(flying.nearestMiss),
                      static_cast<double>(entry.radius));
        }
        NextBossAttackStep(frame, RecoverSeconds(entry));
        return;
    default:
        HallHold(call, 0.3f * frame.flightSpeed, 2.0f);
        CloseAttack(frame);
        return;
    }
}

// Marks the ground under the target when the wind-up ends and stays in step 1 until the last
// meteor has had its moment.
void RunMeteorRain(CelestialStep& call, const BossAttack& entry)
{
    FlyingBossFrame& frame = call.frame;
    const BossStep& step = frame.step;
    creatures::Creature& boss = step.boss;
    // An entry with 0 meteors still gives one, and 20 give 8. The lower bound also matters for the
    // duration below, where meteors - 1 is unsigned and would wrap round from zero.
    const std::uint32_t meteors = std::clamp<std::uint32_t>(entry.count, 1u, kMostMeteors);
    HallHold(call, 0.25f * frame.flightSpeed, 2.0f);
    switch (boss.attackStep) {
    case 0: {
        TurnTowardPoint(frame, frame.target, 2.0f);
        if (!FlyerStepEnds(boss)) return;
        const Vector3 centre = FlyerGroundPoint(step.world, frame.target);
        ShowStrikePoint(frame, centre);
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: %u meteoritos alrededor de (%.0f, %.0f, %.0f), uno cada %.1f s (un jugador a "
                      "%.1f bloques)",
                      step.species.id.c_str(), meteors, static_cast<double>(centre.x), static_cast<double>(centre.y),
                      static_cast<double>(centre.z), static_cast<double>(entry.delay),
                      static_cast<double>(frame.targetDistance));
        }
        // Lasts to the final fall plus 0.3 seconds: 5 meteors at a delay of 0.4 give 1 + 1.6 + 0.3
        // = 2.9, with the last one at 2.6. The first second and the delay must agree with the
        // moments in LogMeteorFalls, or the late lines would be cut off.
        NextBossAttackStep(frame, 1.0f + static_cast<float>(meteors - 1) * entry.delay + 0.3f);
        return;
    }
    case 1:
        boss.attackAnimating = 1;
        boss.boss.flying.strikeAge = 0.0f;
        // The boss now turns slowly toward the marked centre and no longer toward the player.
        TurnTowardPoint(frame, boss.leapTarget, 1.0f);
        if (IsBossProbeOn()) LogMeteorFalls(frame, entry, meteors);
        if (FlyerStepEnds(boss)) NextBossAttackStep(frame, RecoverSeconds(entry));
        return;
    default: CloseAttack(frame); return;
    }
}

}  // namespace game
