// The six wings: up to six rings of stars leave the ground under the boss one after another,
// each along its own heading in a fan, and sweep outward. A player jumps a ring as it passes
// under him or is struck; each wave keeps its own players (bit min(index, 31)) in the air and
// settled, so every player is resolved once per wave whatever his index.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "bosses/flying/aethelgard_steps.h"
#include "bosses/flying/flying_boss_moves.h"
#include "bosses/scripts/script_frame.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace game {

namespace {

constexpr std::uint8_t kWaveStatus = 55;
constexpr std::uint32_t kMostWaves = 6;
constexpr std::array<float, kMostWaves> kWaveTurns{0.0f, -0.7f, 0.7f, -0.35f, 0.35f, 0.0f};
constexpr float kLeastGap = 0.3f;
constexpr float kLeastTravel = 0.3f;
constexpr float kStartRadius = 2.0f;
constexpr float kLinger = 0.25f;   // a wave stays live this long after it arrived
constexpr float kTolerance = 0.55f;
constexpr float kRemoteTolerancePerSpeed = 0.1f;
constexpr float kJumpedGap = 0.4f;
constexpr float kProbeOffset = 0.3f;
constexpr std::int32_t kProbeDepth = 4;
constexpr float kWallSlack = 0.4f;
constexpr float kHover = 3.0f;

struct StarWaves {
    std::uint32_t count = 1;
    float gap = kLeastGap;
    float travel = kLeastTravel;
    float halfFan = 0.0f;  // radians
    float reach = 3.0f;
    float speed = 0.0f;    // blocks per second
};

StarWaves MeasureWaves(const BossAttack& entry)
{
    StarWaves w;
    w.count = std::clamp<std::uint32_t>(entry.count, 1u, kMostWaves);
    w.gap = std::max(kLeastGap, entry.delay);
    w.travel = std::max(kLeastTravel, entry.seconds);
    w.halfFan = std::clamp(entry.angle, 10.0f, 120.0f) * 0.5f * kRadiansPerDegree;
    w.reach = std::max(3.0f, entry.radius);
    w.speed = (w.reach - kStartRadius) / w.travel;
    return w;
}

// How high the feet are over the first solid block within 4 below, the least of five probes
// (the feet and 0.3 off them on each axis); 4 when none is found.
float FeetGap(const World& world, const Vector3& feet)
{
    const std::array<Vector3, 5> probes{feet, feet + Vector3{kProbeOffset, 0.0f, 0.0f},
                                        feet - Vector3{kProbeOffset, 0.0f, 0.0f},
                                        feet + Vector3{0.0f, 0.0f, kProbeOffset},
                                        feet - Vector3{0.0f, 0.0f, kProbeOffset}};
    float least = static_cast<float>(kProbeDepth);
    const auto top = static_cast<std::int32_t>(std::floor(feet.y));
    for (const Vector3& p : probes) {
        const auto x = static_cast<std::int32_t>(std::floor(p.x));
        const auto z = static_cast<std::int32_t>(std::floor(p.z));
        for (std::int32_t y = top; y >= top - kProbeDepth; --y) {
            if (IsPassableBlock(world.GetBlock(x, y, z))) continue;
            least = std::min(least, std::max(0.0f, feet.y - static_cast<float>(y + 1)));
            break;
        }
    }
    return least;
}

float AngleOff(float bearing, float heading)
{
    const float turn = std::fmod(bearing - heading + kPi, 2.0f * kPi);
    return std::fabs((turn < 0.0f ? turn + 2.0f * kPi : turn) - kPi);
}

void StrikeGrounded(const BossStep& step, const BossAttack& entry, const BossPlayer& player, std::uint32_t wave,
                    float distance)
{
    creatures::Creature& boss = step.boss;
    boss.boss.hitMask |= 1u;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: la onda %u de sus alas pilla a un jugador con los pies en el suelo (a %.1f bloques)",
                  step.species.id.c_str(), wave + 1, static_cast<double>(distance));
    }
    BossHitPlayer(step, player.point, boss.leapTarget + Vector3{0.0f, 0.3f, 0.0f}, EntryDamage(step, entry),
                  kWaveStatus, entry.push);
}

void TestWave(const BossStep& step, const BossAttack& entry, const StarWaves& w, std::uint32_t i,
              const BossPlayer& player)
{
    creatures::Creature& boss = step.boss;
    creatures::FlyingBossState& flying = boss.boss.flying;
    const std::uint32_t bit = BossPlayerBit(player.index);
    std::uint32_t& air = flying.waveAirMasks[i];
    std::uint32_t& settled = flying.waveSettledMasks[i];
    if ((settled & bit) != 0) return;
    const float age = boss.attackElapsed - w.gap * static_cast<float>(i);
    const bool done = age >= w.travel;
    const float ring = kStartRadius + w.speed * std::min(age, w.travel);
    const Vector3& centre = boss.leapTarget;
    const Vector3& p = player.point;
    const float d = std::max(FlatDistance(p, centre), kStartRadius);
    const float heading = boss.Yaw() + kWaveTurns[i];
    const float off = AngleOff(std::atan2(p.x - centre.x, p.z - centre.z), heading);
    const float e = kTolerance + (player.index > 0 ? kRemoteTolerancePerSpeed * w.speed : 0.0f);
    const bool inBand = p.y > centre.y - 1.5f && p.y < centre.y + 1.6f;
    const bool inPath = off <= w.halfFan && d <= WaveClearReach(boss, i, w.reach) + kWallSlack && d <= w.reach + e &&
                        inBand;
    if (!inPath) {
        if (done) settled |= bit;
        return;
    }
    if (d > ring + e) return;  // the ring has not reached him yet
    const bool airborne = FeetGap(step.world, p) > kJumpedGap;
    const bool passed = d < ring - e;
    if (!passed && !done) {
        if (airborne) air |= bit;
        return;
    }
    if (airborne) air |= bit;
    settled |= bit;
    if ((air & bit) != 0) {
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: la onda %u de sus alas pasa por debajo de un jugador: saltó a tiempo",
                      step.species.id.c_str(), i + 1);
        }
        return;
    }
    StrikeGrounded(step, entry, player, i, d);
}

void RunWaves(const BossStep& step, const BossAttack& entry, const StarWaves& w)
{
    const creatures::Creature& boss = step.boss;
    for (std::uint32_t i = 0; i < w.count; ++i) {
        const float age = boss.attackElapsed - w.gap * static_cast<float>(i);
        if (age < 0.0f || age > w.travel + kLinger) continue;
        for (const BossPlayer& player : BossPlayers(step.creatures)) TestWave(step, entry, w, i, player);
    }
}

}  // namespace

// The attack-effects pass writes, into the wave's byte, the free distance along its heading in
// quarter blocks as the waves' step starts; a byte of 0 (never measured) leaves the full reach.
float WaveClearReach(const creatures::Creature& boss, std::uint32_t wave, float reach)
{
    const std::uint8_t quarters = boss.boss.clearanceRing[wave % boss.boss.clearanceRing.size()];
    return quarters != 0 ? std::min(reach, static_cast<float>(quarters) / 4.0f) : reach;
}

void RunSixWings(CelestialStep& call, const BossAttack& entry)
{
    FlyingBossFrame& frame = call.frame;
    creatures::Creature& boss = frame.step.boss;
    creatures::FlyingBossState& flying = boss.boss.flying;
    const StarWaves w = MeasureWaves(entry);
    const Vector3 above = flying.originPoint + Vector3{0.0f, kHover, 0.0f};
    const bool ends = FlyerStepEnds(boss);
    switch (boss.attackStep) {
    case 0:
        WingedFlyToward(call, above, 0.4f * frame.flightSpeed, 2.0f);
        if (!ends) return;
        flying.waveAirMasks = {};
        flying.waveSettledMasks = {};
        NextBossAttackStep(frame, std::max(0.05f, w.gap * static_cast<float>(w.count - 1) + w.travel + 0.3f));
        return;
    case 1:
        WingedHold(call, above);
        RunWaves(frame.step, entry, w);
        if (!ends) return;
        if (IsBossProbeOn() && boss.boss.hitMask == 0) {
            LogPrintf("SONDA jefe: %s: ninguna de sus %u ondas pilla a nadie (saltadas, esquivadas por el hueco o tras "
                      "una pared)",
                      frame.step.species.id.c_str(), w.count);
        }
        NextBossAttackStep(frame, std::max(0.3f, entry.recover));
        return;
    default:
        if (ends) EndBossAttack(frame.step);
        return;
    }
}

}  // namespace game
