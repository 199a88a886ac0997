/*
 * Spreads ring-shaped ground waves from a centre and decides for each player whether the front
 * hits, is jumped or never arrives. Every runner rebuilds a ShockWave from the attack's elapsed
 * time, has MeasureWave place the front, and passes the result to ShockWaveTest for each player.
 * Only the marks in the boss's waveMasks carry over between steps, so a wave must keep its index
 * while it runs, and waves alive together need different values of index & 3. The landing burst in
 * FallShockTest stands apart: it resolves everyone in one call and keeps no marks, so each call
 * can hit again.
 */
#include "bosses/ground/shock_waves.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/clearance_ring.h"
#include "bosses/scripts/script_frame.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/boss_section.h"
#include "models/definitions/creature_species.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace game {

namespace {

constexpr float kBellLeastSeconds = 0.2f;
constexpr float kOtherLeastSeconds = 0.3f;
constexpr float kAfterArrival = 0.25f;
constexpr float kHeartbeatStartPerScale = 5.0f;
// Half the thickness of the front: a player this close to its radius, on either side, is being
// passed by it.
constexpr float kTolerance = 0.55f;
// Players with index 1 or above get a band wider by the distance the front covers in 0.1 s. At 10
// blocks per second their tolerance is 0.55 + 1.0 = 1.55.
constexpr float kRemoteToleranceShare = 0.1f;
constexpr float kBelowCentre = 1.5f;
constexpr float kAboveCentre = 1.6f;
constexpr float kWallSlack = 0.4f;
constexpr float kJumpHeight = 0.4f;
constexpr float kMostHeight = 4.0f;
constexpr float kProbeOffset = 0.3f;
constexpr float kFeetSlack = 0.05f;
constexpr std::int32_t kProbeDepth = 4;
constexpr std::uint8_t kBellEffect = 29;
constexpr std::uint8_t kHeartbeatEffect = 48;
const Vector3 kSourceRise{0.0f, 0.3f, 0.0f};

constexpr float kLandingAhead = 3.0f;
constexpr float kLandingBelow = 2.0f;
constexpr float kLandingAbove = 4.0f;
constexpr std::uint8_t kLandingEffect = 31;
constexpr float kNoPlayer = 1e9f;
const Vector3 kLandingSightRise{0.0f, 1.0f, 0.0f};
const Vector3 kLandingSourceRise{0.0f, 0.5f, 0.0f};

// Shapes the wave's front for this step; false while it is not launched or long gone.
bool MeasureWave(const BossStep& step, const BossAttack& entry, float age, float leastSeconds, bool lingers,
                 ShockWave& wave)
{
    // With a start radius of 2, a radius of 12 and 2 s of travel, the speed is 5, the front is at
    // 7 after 1 s, and it stays at 12 from 2 s on. The final radius is at least one block past the
    // start, so the speed is always positive.
    const float travel = std::max(entry.seconds, leastSeconds);
    // A lingering wave outlives its arrival by kAfterArrival, because ShockWaveTest closes the
    // players it could not reach only once the front has arrived. Without lingers the wave is
    // measured for as long as its runner is called.
    if (age < 0.0f || (lingers && age > travel + kAfterArrival)) return false;
    wave.entry = &entry;
    wave.finalRadius = std::max(entry.radius, wave.startRadius + 1.0f);
    wave.speed = (wave.finalRadius - wave.startRadius) / travel;
    wave.front = wave.startRadius + wave.speed * std::min(age, travel);
    wave.arrived = age >= travel;
    // True when the step before was not yet past the launch. It wipes what an earlier wave left in
    // the slot; otherwise players finished by that wave would be skipped by this one.
    if (age - step.dt <= 0.0f) ClearWaveMarks(step.boss, wave.index);
    return true;
}

void TestEveryPlayer(const BossStep& step, const ShockWave& wave)
{
    for (const BossPlayer& player : BossPlayers(step.creatures)) ShockWaveTest(step, wave, player);
}

// "la onda 2", "la onda del latido", "el anillo dorado 4": how the probe names the wave.
void WaveLabel(const ShockWave& wave, char* out, std::size_t size)
{
    if (wave.heartbeat) {
        std::snprintf(out, size, "la onda del latido");
    } else if (wave.name != nullptr) {
        std::snprintf(out, size, "%s %u", wave.name, wave.index + 1);
    } else {
        std::snprintf(out, size, "la onda %u", wave.index + 1);
    }
}

}  // namespace

bool IsGroundEmptyBlock(std::uint16_t id)
{
    return IsBossWalkThroughBlock(id) && !IsLeavesBlock(id) && id != blocks::kGiantFern;
}

float HeightAboveGround(const BossStep& step, const Vector3& point)
{
    // The smallest gap of the five columns wins, so a player whose centre hangs over an edge still
    // counts as standing if one probe finds the block beside it.
    const Vector3 probes[5] = {point, point + Vector3{kProbeOffset, 0.0f, 0.0f},
                               point - Vector3{kProbeOffset, 0.0f, 0.0f}, point + Vector3{0.0f, 0.0f, kProbeOffset},
                               point - Vector3{0.0f, 0.0f, kProbeOffset}};
    float lowest = kMostHeight;
    // With feet at 65.02 the scan starts at floor(64.97) = 64, the block stood on, and the gap to
    // its top is 0.02. A column with no ground down to kProbeDepth blocks below the feet leaves
    // the result at kMostHeight.
    const auto top = static_cast<std::int32_t>(std::floor(point.y - kFeetSlack));
    const std::int32_t bottom = static_cast<std::int32_t>(std::floor(point.y)) - kProbeDepth;
    for (const Vector3& p : probes) {
        const auto x = static_cast<std::int32_t>(std::floor(p.x));
        const auto z = static_cast<std::int32_t>(std::floor(p.z));
        for (std::int32_t j = top; j >= bottom; --j) {
            if (IsGroundEmptyBlock(step.world.GetBlock(x, j, z))) continue;
            lowest = std::min(lowest, point.y - static_cast<float>(j + 1));
            break;
        }
    }
    return std::max(lowest, 0.0f);
}

void ClearWaveMarks(creatures::Creature& boss, std::uint32_t index)
{
    // There are four slots, so waves 1 and 5 share one.
    boss.boss.waveMasks[index & 3u] = creatures::WaveMask{};
}

void ShockWaveTest(const BossStep& step, const ShockWave& wave, const BossPlayer& player)
{
    // For each player, finished means the wave is settled, touched that the front has been seen
    // passing, and airborne that the player was off the ground for it.
    creatures::WaveMask& marks = step.boss.boss.waveMasks[wave.index & 3u];
    const std::uint32_t bit = BossPlayerBit(player.index);
    if ((marks.finished & bit) != 0) return;
    const float dx = player.point.x - wave.centre.x;
    const float dz = player.point.z - wave.centre.z;
    float dist = std::hypot(dx, dz);
    // Treats a player inside the start ring as standing on it, so the front still has to pass and
    // can be jumped. Without this, a player near the centre would already be behind the front and
    // be settled in the first step.
    if (wave.raiseToStart) dist = std::max(dist, wave.startRadius);
    const float tolerance = kTolerance + (player.index >= 1 ? kRemoteToleranceShare * wave.speed : 0.0f);
    const float reach = ClampToClearance(step.boss, std::atan2(dx, dz), wave.finalRadius);
    const bool sameHeight =
        player.point.y > wave.centre.y - kBelowCentre && player.point.y < wave.centre.y + kAboveCentre;
    const bool wall = dist > reach + kWallSlack;
    const bool probe = IsBossProbeOn();
    char label[96];
    if (probe) WaveLabel(wave, label, sizeof label);
    const char* id = step.species.id.c_str();
    if (wall || dist > wave.finalRadius + tolerance || !sameHeight) {
        // Being out of reach is not final while the front still moves: a player who steps back
        // into range or changes height can yet be tested.
        if (!wave.arrived) return;
        marks.finished |= bit;
        if (probe) {
            const char* why = wall ? "; una pared en medio" : (!sameHeight ? "; a otra altura" : "");
            LogPrintf("SONDA jefe: %s: %s no llega a un jugador (a %.1f bloques; llega a %.1f%s)", id, label,
                      static_cast<double>(dist), static_cast<double>(reach), why);
        }
        return;
    }
    if (dist > wave.front + tolerance) return;
    const float feet = HeightAboveGround(step, player.point);
    // While the band is over the player nothing is settled, and one step with the feet above
    // kJumpHeight is enough to be spared. Once the front has arrived it stops, so a player near
    // the final radius is settled at once instead of waiting for a band that will never move on.
    if (dist >= wave.front - tolerance && !wave.arrived) {
        marks.touched |= bit;
        if (feet > kJumpHeight) marks.airborne |= bit;
        return;
    }
    marks.finished |= bit;
    // A fast front can jump over the player between two steps: at 40 blocks per second and 0.05 s
    // it moves 2 blocks, more than the 1.1 of the band. Only then does the present height decide;
    // after a touch, a late jump no longer helps.
    if ((marks.touched & bit) == 0 && feet > kJumpHeight) marks.airborne |= bit;
    if ((marks.airborne & bit) != 0) {
        if (probe) {
            LogPrintf("SONDA jefe: %s: %s pasa por debajo de un jugador: saltó a tiempo (a %.1f bloques)", id, label,
                      static_cast<double>(dist));
        }
        return;
    }
    if (probe) {
        LogPrintf("SONDA jefe: %s: %s pilla a un jugador con los pies en el suelo (a %.1f bloques; los pies a %.2f "
                  "del suelo: se salta con más de %.1f)",
                  id, label, static_cast<double>(dist), static_cast<double>(feet), static_cast<double>(kJumpHeight));
    }
    BossHitPlayer(step, player.point, wave.centre + kSourceRise, EntryDamage(step, *wave.entry), wave.effectKind,
                  wave.effectAmount);
}

void RunShockWave(const BossStep& step, const BossAttack& entry, std::uint32_t index, float launchDelay)
{
    ShockWave wave;
    wave.index = index;
    wave.centre = step.boss.position;
    // The ring starts at the edge of the body, half the scaled width from its centre.
    wave.startRadius = step.species.width * step.boss.scale * 0.5f;
    wave.effectKind = kBellEffect;
    if (!MeasureWave(step, entry, step.boss.attackElapsed - launchDelay, kBellLeastSeconds, true, wave)) return;
    TestEveryPlayer(step, wave);
}

void RunHeartbeatWave(const BossStep& step, const BossAttack& entry)
{
    ShockWave wave;
    wave.centre = step.boss.position;
    wave.startRadius = kHeartbeatStartPerScale * step.boss.scale;
    wave.raiseToStart = true;
    wave.effectKind = kHeartbeatEffect;
    wave.heartbeat = true;
    // Passing false for lingers keeps this wave measurable after arrival; the finished marks stop
    // it from hitting a player twice.
    if (!MeasureWave(step, entry, step.boss.attackElapsed, kOtherLeastSeconds, false, wave)) return;
    TestEveryPlayer(step, wave);
}

void RunNamedWave(const BossStep& step, const BossAttack& entry, std::uint32_t index, float launchDelay,
                  const Vector3& centre, float startRadius, std::uint8_t effectKind, float effectAmount,
                  const char* name)
{
    ShockWave wave;
    wave.index = index;
    wave.centre = centre;
    wave.startRadius = startRadius;
    wave.raiseToStart = true;
    wave.effectKind = effectKind;
    wave.effectAmount = effectAmount;
    // WaveLabel would print the same words for a null name; the step number follows them either
    // way.
    wave.name = name != nullptr ? name : "la onda";
    if (!MeasureWave(step, entry, step.boss.attackElapsed - launchDelay, kOtherLeastSeconds, true, wave)) return;
    TestEveryPlayer(step, wave);
}

bool FallShockTest(const BossStep& step, const BossAttack& entry, const char* blowName)
{
    const creatures::Creature& boss = step.boss;
    // The leap target counts only while attackAnimating is set, so a caller that clears the flag
    // first moves the burst to 3 blocks ahead of the boss.
    const Vector3 landing =
        boss.attackAnimating != 0 ? boss.leapTarget : boss.position + FacingDirection(boss.Yaw()) * kLandingAhead;
    float nearest = kNoPlayer;
    const char* note = "";
    bool hit = false;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const float d = HorizontalDistance(player.point, landing);
        // Measured before any test, so the nearest player may be one spared by height or a wall,
        // while note holds the reason of the last player spared that way.
        nearest = std::min(nearest, d);
        if (d > entry.radius) continue;
        if (player.point.y < landing.y - kLandingBelow || player.point.y > landing.y + kLandingAbove) {
            note = " (a otra altura)";
            continue;
        }
        // Both ends are raised one block so that the line does not run along the floor.
        if (!creatures::HasLineOfSight(step.world, landing + kLandingSightRise, player.point + kLandingSightRise)) {
            note = " (una pared en medio)";
            continue;
        }
        hit = true;
        BossHitPlayer(step, player.point, landing + kLandingSourceRise, EntryDamage(step, entry), kLandingEffect,
                      entry.push);
    }
    if (IsBossProbeOn()) {
        const char* id = step.species.id.c_str();
        if (hit) {
            LogPrintf("SONDA jefe: %s: %s cae y la onda alcanza a un jugador", id, blowName);
        } else {
            LogPrintf("SONDA jefe: %s: %s no llega (el jugador más cerca, a %.1f bloques de donde cae; la onda llega "
                      "a %.1f)%s",
                      id, blowName, static_cast<double>(nearest), static_cast<double>(entry.radius), note);
        }
    }
    return hit;
}

}  // namespace game
