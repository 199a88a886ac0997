// What the dungeon boss script tests look for after a run: the probe's log lines, the hits a
// player took and the shots an attack threw.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "bosses/scripts/script_steps.h"
#include "core/log.h"
#include "probe_lines.h"

namespace scripts_testing {

// The probe lines are read once per process: switch it on before any boss runs.
inline void SwitchBossProbeOn() { setenv("VELK_SONDA_JEFE", "1", 1); }

// The hits that landed within a block of the player's feet (a hit lands at the chest, pulled
// toward its source).
inline std::vector<creatures::PlayerHitEvent> HitsOn(const BossScene& scene, const Vector3& feet)
{
    std::vector<creatures::PlayerHitEvent> hits;
    for (const creatures::PlayerHitEvent& hit : scene.creatures.playerHits) {
        const Vector3 chest = feet + Vector3{0.0f, 0.9f, 0.0f};
        if ((hit.point - chest).Length() <= 0.6f) hits.push_back(hit);
    }
    return hits;
}

// Runs the attack to its end and gathers every landing point it threw at (a throw resets the
// attack's clock in the step it leaves).
inline std::vector<Vector3> ThrowsUntilEnd(BossScene& scene, creatures::Creature& boss, const Vector3& target)
{
    std::vector<Vector3> landings;
    for (int i = 0; i < 3000 && boss.attackId != 0; ++i) {
        StepAttack(scene, boss, target);
        if (boss.attackId != 0 && boss.attackAnimating != 0 && boss.boss.attackClock == 0.0f) {
            landings.push_back(boss.leapTarget);
        }
    }
    return landings;
}

}  // namespace scripts_testing
