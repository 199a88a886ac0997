// The dwarf king's volleys: a row of shells falling one after another across the red marks,
// and a fan of ground waves that a player clears by jumping as its front passes.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "bosses/geometry/clearance_ring.h"
#include "bosses/ground/dwarf_king_moves.h"
#include "bosses/ground/late_ground_terms.h"
#include "bosses/ground/shock_waves.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/ai/facing.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;

constexpr float kShortestRecover = 0.3f;

// Shrapnel.
constexpr std::uint32_t kMostShells = 12;
constexpr float kAimTurnRate = 2.0f;
// Seconds into the volley step, not into the aim, at which shell 0 falls.
constexpr float kFirstShellAt = 0.7f;
// Keeps the step open past the last shell's time, so that shell is due before the step runs out.
constexpr float kAfterLastShell = 0.2f;
constexpr float kShellBelow = 2.0f;
constexpr float kShellAbove = 3.0f;
constexpr float kShellSourceRise = 0.5f;

// Seismic waves.
constexpr std::uint32_t kMostWaves = 7;
constexpr float kStrikeTurnRate = 2.5f;
// Closer than this the direction to the target means little, so the strike keeps the king's
// present yaw.
constexpr float kShortestAim = 0.1f;
constexpr float kShortestSpread = 0.4f;
constexpr float kFrontsLinger = 0.2f;
constexpr float kFrontsStart = 4.0f;
// Players less than this far along a line are left out of the nearest-miss figure, but they can
// still be hit.
constexpr float kNearBoss = 3.0f;
// Measured to either side, so a lane is 2.4 blocks wide. The depth below works the same way and
// makes a front 1.8 blocks thick.
constexpr float kLineHalfWidth = 1.2f;
constexpr float kFrontHalfDepth = 0.9f;
constexpr float kHeightSlack = 2.5f;
constexpr float kJumpedFeet = 0.4f;
constexpr float kWaveSourceBack = 0.8f;
constexpr float kWaveSourceRise = 0.5f;
constexpr std::uint8_t kWaveEffect = 34;

const char* SpeciesName(const BossStep& step) { return step.species.id.c_str(); }

// --- shrapnel ----------------------------------------------------------------------------------

// One shell lands: every player within its radius (and height band) is hit, as often as shells
// fall on him.
void ShellLands(const BossStep& step, const ScriptTerms& terms, std::uint32_t k, std::uint32_t n)
{
    const Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    // Worked out anew for each shell from the king's position and leapTarget, so both must hold
    // still during the volley for the row to stay straight. ShrapnelVolley moves neither.
    const Vector3 landing = creatures::LineFormationPoint(boss.position, boss.leapTarget, static_cast<std::int32_t>(k),
                                                         static_cast<std::int32_t>(n));
    float nearest = kNoMissYet;
    bool hit = false;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const float d = creatures::DistanceXZ(player.point, landing);
        nearest = std::min(nearest, d);
        if (d > entry.radius) continue;
        // For a landing at height 64, players from 62 to 67 are hit.
        if (player.point.y < landing.y - kShellBelow || player.point.y > landing.y + kShellAbove) continue;
        BossHitPlayer(step, player.point, landing + Vector3{0.0f, kShellSourceRise, 0.0f}, HitDamage(step, terms), 0,
                      0.0f);
        hit = true;
    }
    if (!IsBossProbeOn()) return;
    if (hit) {
        LogPrintf("SONDA jefe: %s: la bala %u/%u de metralla alcanza a un jugador", SpeciesName(step), k + 1, n);
        return;
    }
    LogPrintf("SONDA jefe: %s: la bala %u/%u cae sin pillar a nadie (el jugador más cerca, a %.1f bloques; pega a %.1f)",
              SpeciesName(step), k + 1, n, nearest, entry.radius);
}

// --- seismic waves -----------------------------------------------------------------------------

// The fan's per-wave masks are the boss's fan marks while it runs.
using WaveMasks = PlayerMasks<kMostWaves>;
// The copies below move kMostWaves masks in and out of fanMasks, so raising the limit past that
// array's size must fail to compile instead of running over its end.
static_assert(kMostWaves <= std::tuple_size_v<decltype(creatures::BossState::fanMasks)>);

// Returns a working copy: marks taken in it are lost unless StoreWaveMasks writes them back.
WaveMasks LoadWaveMasks(const Creature& boss)
{
    WaveMasks masks;
    std::copy_n(boss.boss.fanMasks.begin(), kMostWaves, masks.masks.begin());
    return masks;
}

void StoreWaveMasks(Creature& boss, const WaveMasks& masks)
{
    std::copy_n(masks.masks.begin(), kMostWaves, boss.boss.fanMasks.begin());
}

// SeismicStrike sizes its next step with this and SeismicFronts divides by it, so both agree on
// the spread time and the divisor is at least 0.4.
float SpreadSeconds(const BossAttack& entry) { return std::max(kShortestSpread, entry.seconds); }

// One front against every player: each wave meets each player once; on the ground he is hit,
// in the air the wave passes under him.
void FrontTest(const BossStep& step, const ScriptTerms& terms, WaveMasks& masks, std::uint32_t i, std::uint32_t n,
               const Vector3& front, const Vector3& direction)
{
    Creature& boss = step.boss;
    // How far the front has run from the king, to compare with the player's own distance along the
    // line.
    const float reach = creatures::DistanceXZ(boss.position, front);
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const Vector3 offset{player.point.x - boss.position.x, 0.0f, player.point.z - boss.position.z};
        // The dot product gives the distance along the line and the cross product the distance off
        // it. With direction +z and a player 1 block in x and 10 in z away, along is 10 and
        // lateral 1, inside the lane. A front at 9.5 is 0.5 away and meets him, while one at 8 is
        // not there yet.
        const float along = offset.x * direction.x + offset.z * direction.z;
        const float lateral = std::fabs(offset.x * direction.z - offset.z * direction.x);
        const float behind = std::fabs(along - reach);
        if (along > kNearBoss && lateral <= kLineHalfWidth) boss.boss.attackTally = std::min(boss.boss.attackTally, behind);
        if (behind > kFrontHalfDepth || lateral > kLineHalfWidth) continue;
        if (std::fabs(player.point.y - boss.position.y) > kHeightSlack) continue;
        // The pair of wave and player is spent before the jump is judged, so a player who clears
        // the front is not hit by that wave when he lands in it a moment later.
        if (!masks.Take(i, player.index)) continue;
        // Set for jumpers too: here the mask means that a wave met the player, not that it hurt
        // him.
        boss.boss.hitMask |= BossPlayerBit(player.index);
        // Measured from the ground under the player, not from the king's height, so standing on a
        // step does not count as a jump.
        const float feet = HeightAboveGround(step, player.point);
        if (feet > kJumpedFeet) {
            if (IsBossProbeOn()) {
                LogPrintf("SONDA jefe: %s: la onda %u/%u pasa por debajo de un jugador: saltó a tiempo (los pies a %.2f "
                          "del suelo)",
                          SpeciesName(step), i + 1, n, feet);
            }
            continue;
        }
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: la onda %u/%u pilla a un jugador con los pies en el suelo (a %.1f bloques de él; "
                      "se salta con más de %.1f)",
                      SpeciesName(step), i + 1, n, along, kJumpedFeet);
        }
        // The source sits 0.8 blocks behind the front, on the king's side, so the blow points
        // outward along the wave.
        const Vector3 source = front - direction * kWaveSourceBack + Vector3{0.0f, kWaveSourceRise, 0.0f};
        BossHitPlayer(step, player.point, source, HitDamage(step, terms), kWaveEffect, terms.entry->stun);
    }
}

}  // namespace

// A count of 0 gives 1 shell and 20 gives 12. The aim and the volley both go through here, so the
// step's length matches the shells that fall, and n - 1 is never negative.
std::uint32_t ShrapnelShells(std::uint32_t count) { return std::clamp(count, 1u, kMostShells); }

std::uint32_t SeismicWaves(std::uint32_t count) { return std::clamp(count, 1u, kMostWaves); }

ScriptEnd ShrapnelAim(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // The king turns to the stored marker, not to the live target, so the row does not follow a
    // player who walks away.
    TurnBossToward(step, boss.leapTarget, kAimTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    boss.boss.attackCount = 0;
    const auto n = static_cast<float>(ShrapnelShells(terms.entry->count));
    // Five shells with a delay of 0.2 give 0.8 + 0.7 + 0.2 = 1.7 s, and the last one falls at 1.5
    // s.
    NextBossStep(step, (n - 1.0f) * terms.entry->delay + kFirstShellAt + kAfterLastShell);
    return ScriptEnd::kHandled;
}

ScriptEnd ShrapnelVolley(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const std::uint32_t n = ShrapnelShells(terms.entry->count);
    // Shell k is due at 0.7 s plus k delays. A loop and not a single test, so a long frame drops
    // all the shells that came due in it, and a delay of zero drops the whole row at once.
    while (boss.boss.attackCount < n &&
           boss.attackElapsed >= kFirstShellAt + static_cast<float>(boss.boss.attackCount) * terms.entry->delay) {
        const std::uint32_t k = boss.boss.attackCount;
        ++boss.boss.attackCount;
        ShellLands(step, terms, k, n);
    }
    // Checked after the loop, so shells due on the step's last call still land.
    if (StepTimeUp(boss)) NextBossStep(step, std::max(kShortestRecover, terms.entry->recover));
    return ScriptEnd::kHandled;
}

ScriptEnd SeismicStrike(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    TurnBossToward(step, terms.target, kStrikeTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // Yaw 0 looks along +z, hence x before z. A target straight along +x gives a quarter turn, and
    // the sine and cosine below then put the marker at +x.
    const float a = terms.dist > kShortestAim ? std::atan2(terms.toTarget.x, terms.toTarget.z) : boss.Yaw();
    // Both yaws snap to the aim, so the king faces the middle of his fan however far the slow turn
    // had come.
    boss.targetYaw = a;
    boss.view.yaw = a;
    SetAttackMarker(boss, boss.position + Vector3{std::sin(a), 0.0f, std::cos(a)} * entry.radius);
    // Comes after the yaw and the marker, so the scan sees the boss with this strike's aim.
    ScanAttackFanClearance(boss, step.world, entry);
    boss.boss.hitMask = 0;
    boss.boss.attackTally = kNoMissYet;
    // Marks left from an earlier fan would make its players count as already met, and the new
    // waves would pass them without effect.
    StoreWaveMasks(boss, WaveMasks{});
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s golpea el suelo: %u ondas sísmicas en abanico de %.0f grados, hasta %.0f bloques en "
                  "%.1f s (un jugador a %.1f)",
                  SpeciesName(step), SeismicWaves(entry.count), entry.angle, entry.radius, entry.seconds, terms.dist);
    }
    // With 1.5 s of spread the step lasts 1.7 s, and the fronts stand at full reach for the final
    // 0.2.
    NextBossStep(step, SpreadSeconds(entry) + kFrontsLinger);
    return ScriptEnd::kHandled;
}

ScriptEnd SeismicFronts(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    const std::uint32_t n = SeismicWaves(entry.count);
    // Share of the spread that has run, held at 1 during the linger. At 0.75 s of 1.5 it is 0.5.
    const float p = std::clamp(boss.attackElapsed / SpreadSeconds(entry), 0.0f, 1.0f);
    WaveMasks masks = LoadWaveMasks(boss);
    for (std::uint32_t i = 0; i < n; ++i) {
        Vector3 front;
        Vector3 direction;
        if (!AttackFanRay(boss, entry, static_cast<std::int32_t>(i), p, kFrontsStart, front, direction)) continue;
        FrontTest(step, terms, masks, i, n, front, direction);
    }
    // Written back before the early return below, or the next call would let the same wave meet
    // the same player again.
    StoreWaveMasks(boss, masks);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // Jumpers set the mask too, so this line is for a fan that met nobody at all.
    if (boss.boss.hitMask == 0 && IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: las ondas sísmicas no pasan por nadie (el jugador más cerca de un frente en su línea, "
                  "a %.1f bloques; fuera de las líneas, nada)",
                  SpeciesName(step), boss.boss.attackTally);
    }
    NextBossStep(step, std::max(kShortestRecover, entry.recover));
    return ScriptEnd::kHandled;
}

}  // namespace game
