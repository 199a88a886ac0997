// The storm lord's marks and fences: where a lightning step set off, the ring its tesla coils
// stand on, the lightning fence that joins each coil to the one before as it lands on it, the
// scorched ground round its feet while it hops, and where its three javelins will stick.
#include <algorithm>
#include <cmath>

#include "bosses/effects/effect_ground.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/sky_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/target_points.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kLightningStep;
using boss_moves::kTeslaCoils;
using boss_moves::kPlasmaJavelins;

// Two at least, since a fence needs a coil at either end: a count of 0 or 1 becomes 2, and 6
// becomes 4.
constexpr std::uint32_t kFewestCoils = 2;
constexpr std::uint32_t kMostCoils = 4;
constexpr float kShortestFenceSeconds = 1.0f;

constexpr std::int32_t kScorchReach = 2;
// Squared, so about 2.1 blocks. Standing in the middle of a cell he covers 13 columns: the one 2
// over is at 4 and in, the one 2 over and 1 aside is at 5 and out.
constexpr float kScorchRadiusSq = 4.4f;

std::int32_t Floor(float value) { return static_cast<std::int32_t>(std::floor(value)); }

std::uint32_t CoilCount(const BossAttack& entry) { return std::clamp(entry.count, kFewestCoils, kMostCoils); }

void LogFence(const CreatureEffects& effects, std::uint32_t coil, std::uint32_t count, float seconds)
{
    LogPrintf("SONDA jefe: %s cae en la bobina %u/%u: entre ella y la anterior, una valla de rayo %.0f s",
              effects.species.id.c_str(), coil + 1, count, static_cast<double>(seconds));
}

void RaiseFences(const CreatureEffects& effects, const BossAttack& entry)
{
    const Creature& boss = effects.creature;
    creatures::CreatureWorld& creatures = effects.context.creatures;
    auto& fences = creatures.bossEffects.fences;
    const std::uint32_t count = CoilCount(entry);
    // Starts at coil 1 because coil 0 has none before it; four coils give the fences 0-1, 1-2 and
    // 2-3, and the ring stays open. With a delay of 1 s coil 1 is due at 1.7 s, and the window
    // that spans one pass lets a fence be added once though this runs in every pass of the step.
    for (std::uint32_t i = 1; i < count && fences.size() < creatures::kMaxLightningFences; ++i) {
        const float landing = CoilLandingSeconds(entry, static_cast<std::int32_t>(i));
        if (!InBeatWindow(landing, boss.attackElapsed, effects.dt)) continue;
        creatures::LightningFence fence;
        // Both ends use the radius stored in step 0, so neighbouring fences meet at the same coil.
        fence.coilA = QuadPointAroundTarget(boss, boss.boss.attackRadius, static_cast<std::int32_t>(i) - 1);
        fence.coilB = QuadPointAroundTarget(boss, boss.boss.attackRadius, static_cast<std::int32_t>(i));
        fence.remaining = std::max(kShortestFenceSeconds, entry.seconds);
        fence.total = fence.remaining;
        // A client draws its fences but never hurts anyone with them.
        fence.damage = creatures.joinedClient != 0 ? 0.0f : boss.stats.damage * entry.damage;
        fence.sourceLevel = boss.stats.level;
        fence.sourceId = boss.id;
        fences.push_back(fence);
        if (creatures.joinedClient == 0 && IsBossProbeOn()) LogFence(effects, i, count, fence.remaining);
    }
}

void ScorchAroundFeet(const CreatureEffects& effects)
{
    const Creature& boss = effects.creature;
    const Vector3& at = boss.position;
    // The height comes from the strike point, not from his own body, which may be in mid-hop; the
    // search begins one block under it. The caller has already checked that the point is set.
    const std::int32_t fromY = Floor(StrikePoint(boss).y) - 1;
    const std::int32_t cx = Floor(at.x);
    const std::int32_t cz = Floor(at.z);
    for (std::int32_t x = cx - kScorchReach; x <= cx + kScorchReach; ++x) {
        for (std::int32_t z = cz - kScorchReach; z <= cz + kScorchReach; ++z) {
            const float dx = static_cast<float>(x) + 0.5f - at.x;
            const float dz = static_cast<float>(z) + 0.5f - at.z;
            if (dx * dx + dz * dz <= kScorchRadiusSq)
                MarkGroundCell(effects.context.world, effects.context.creatures, x, z, fromY);
        }
    }
}

void TeslaCoils(const CreatureEffects& effects, const BossAttack& entry)
{
    Creature& boss = effects.creature;
    // Fitted once and kept in the boss's state: step 1 reads it for the fences, and fitting it
    // anew in every pass could shift the ring if the blocks around it change.
    if (effects.newStep && boss.attackStep == 0)
        boss.boss.attackRadius = FitRingRadius(boss, entry, effects.context.world);
    if (boss.attackStep == 1) RaiseFences(effects, entry);
    if (boss.attackStep == 1 || boss.attackStep == 2) ScorchAroundFeet(effects);
}

void PlantJavelins(const CreatureEffects& effects, const BossAttack& entry)
{
    Creature& boss = effects.creature;
    auto& points = boss.boss.styleMarks.sky.javelinPoints;
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = TriadPointAroundTarget(boss, entry, effects.context.world, static_cast<std::int32_t>(i));
}

}  // namespace

void ThorkaelHazards(const CreatureEffects& effects)
{
    Creature& boss = effects.creature;
    // Noted before the checks below, so the place he sets off from is kept even when there is no
    // entry or strike point.
    if (boss.attackId == kLightningStep && effects.newStep && boss.attackStep == 0) boss.boss.attackStart = boss.position;
    const BossAttack* entry = FindBossAttack(effects.species.boss, boss.attackId);
    if (entry == nullptr || !StrikePointSet(boss)) return;
    if (boss.attackId == kTeslaCoils) TeslaCoils(effects, *entry);
    // Planted in the first pass of step 1 alone, so the stored points stay put while the step
    // runs.
    if (boss.attackId == kPlasmaJavelins && effects.newStep && boss.attackStep == 1) PlantJavelins(effects, *entry);
}

}  // namespace game
